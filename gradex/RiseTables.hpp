// The rise model of a shell: how long it climbs and how fast it leaves the mortar. Shared by the
// evaluation library and the engine's launcher, so both always hold the same numbers.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace gradex {

// clang-format off

// Frames (15 per second) from launch to burst, by size code 0-12 (row) and fuse charge 0-9
// (column). Size code 12 repeats row 10.
constexpr std::array<std::array<int32_t, 10>, 13> RiseFrameTable{{
    {15, 19, 23, 29, 35, 43, 53, 65, 80, 98},
    {18, 22, 27, 33, 41, 50, 61, 75, 93, 114},
    {19, 24, 29, 36, 44, 54, 66, 81, 100, 123},
    {20, 25, 31, 38, 46, 57, 70, 86, 105, 130},
    {21, 26, 32, 39, 48, 59, 72, 89, 109, 134},
    {22, 27, 33, 40, 50, 61, 75, 92, 113, 139},
    {23, 28, 34, 42, 51, 63, 77, 95, 117, 143},
    {23, 28, 35, 42, 52, 64, 79, 96, 118, 145},
    {24, 30, 37, 45, 55, 68, 83, 102, 126, 154},
    {25, 31, 38, 47, 58, 71, 87, 107, 131, 161},
    {27, 33, 40, 49, 60, 74, 91, 112, 137, 168},
    {27, 33, 41, 50, 62, 76, 93, 115, 141, 173},
    {27, 33, 40, 49, 60, 74, 91, 112, 137, 168}
}};

// Upward launch speed by row 0-9 and lift charge 0-9 (column);
// 4800 + 100 × row + 300 × column. Only row 5 is in use.
constexpr std::array<std::array<int32_t, 10>, 10> LaunchSpeedTable{{
    {4800, 5100, 5400, 5700, 6000, 6300, 6600, 6900, 7200, 7500},
    {4900, 5200, 5500, 5800, 6100, 6400, 6700, 7000, 7300, 7600},
    {5000, 5300, 5600, 5900, 6200, 6500, 6800, 7100, 7400, 7700},
    {5100, 5400, 5700, 6000, 6300, 6600, 6900, 7200, 7500, 7800},
    {5200, 5500, 5800, 6100, 6400, 6700, 7000, 7300, 7600, 7900},
    {5300, 5600, 5900, 6200, 6500, 6800, 7100, 7400, 7700, 8000},
    {5400, 5700, 6000, 6300, 6600, 6900, 7200, 7500, 7800, 8100},
    {5500, 5800, 6100, 6400, 6700, 7000, 7300, 7600, 7900, 8200},
    {5600, 5900, 6200, 6500, 6800, 7100, 7400, 7700, 8000, 8300},
    {5700, 6000, 6300, 6600, 6900, 7200, 7500, 7800, 8100, 8400}
}};

// Percent of the launch speed a shell keeps, by size code 0-12.
constexpr std::array<int32_t, 13> SizeSpeedPercent{30, 46, 57, 68, 77, 86, 91, 100, 120, 140, 163, 177, 140};

// clang-format on

// The row every caller reads from the launch-speed table.
constexpr int32_t kLaunchSpeedRow = 5;

// Lookups that stay inside the tables. A size code or fuse charge outside its range is clamped
// to the nearest row or column; a lift charge outside 0-9 takes 5, as the launcher does.
[[nodiscard]] constexpr int32_t RiseFrames(int32_t sizeCode, int32_t doukasen) {
    return RiseFrameTable[std::clamp(sizeCode, 0, 12)][std::clamp(doukasen, 0, 9)];
}

[[nodiscard]] constexpr int32_t LaunchSpeed(int32_t row, int32_t ageyaku) {
    const int32_t column = (ageyaku < 0 || ageyaku > 9) ? 5 : ageyaku;
    return LaunchSpeedTable[std::clamp(row, 0, 9)][column];
}

[[nodiscard]] constexpr int32_t SizeSpeed(int32_t sizeCode) {
    return SizeSpeedPercent[std::clamp(sizeCode, 0, 12)];
}

}  // namespace gradex
