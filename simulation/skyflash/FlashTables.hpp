// The constant tables of the sky flash and the burst glow.
#pragma once

#include <array>
#include <cstdint>

namespace simulation {

inline constexpr int32_t kSizeClasses = 13;  // size codes 0-12
inline constexpr int32_t kSkyLevelRows = 3;  // sky levels 0-2

// Palette entries of the background blended by the sky flash: first entry and count.
struct FlashRange {
    int32_t first;
    int32_t count;
};
extern const std::array<FlashRange, 8> FlashRanges;

// Light of one burst in per mille of the strongest (1748), by sky level and size class.
extern const std::array<std::array<int32_t, kSizeClasses>, kSkyLevelRows> FlashIntensity;
inline constexpr int32_t kFlashIntensityMax = 1748;

// Flame colour (0-5) that lights the sky for a spark colour (0-3).
extern const std::array<int32_t, 4> SparkToFlame;

// Glow sprite frame (0-4) by sky level and size class: for shells (generation below 2) and for
// the bursts of stars.
extern const std::array<std::array<int32_t, kSizeClasses>, kSkyLevelRows> GlowFramesShell;
extern const std::array<std::array<int32_t, kSizeClasses>, kSkyLevelRows> GlowFramesStar;

// Sky level as a row of the three-row tables: sky level 3, which the show keys reach, reads the
// row of level 2 (the clearest sky of the tables).
[[nodiscard]] constexpr int32_t SkyLevelRow(int32_t skyLevel) {
    return skyLevel < 0 ? 0 : skyLevel >= kSkyLevelRows ? kSkyLevelRows - 1 : skyLevel;
}

// A size code held to the tables' thirteen columns.
[[nodiscard]] constexpr int32_t SizeColumn(int32_t sizeClass) {
    return sizeClass < 0 ? 0 : sizeClass >= kSizeClasses ? kSizeClasses - 1 : sizeClass;
}

}  // namespace simulation
