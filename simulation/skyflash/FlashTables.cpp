/*
 * Defines the numbers that SkyFlash and BurstGlow look up, mostly by sky level row and size
 * column; both clamp these indices first.
 */
#include "simulation/skyflash/FlashTables.hpp"

namespace simulation {

// The first pair covers entries 140 to 143; the last two adjoin, covering 234 to 245.
const std::array<FlashRange, 8> FlashRanges{
    {{140, 4}, {156, 4}, {172, 4}, {188, 4}, {204, 4}, {218, 6}, {234, 6}, {240, 6}}};

const std::array<std::array<int32_t, kSizeClasses>, kSkyLevelRows> FlashIntensity{{
    {59, 102, 132, 161, 183, 204, 219, 234, 293, 351, 402, 453, 489},
    {95, 168, 216, 263, 300, 335, 358, 382, 479, 574, 658, 742, 801},
    {209, 365, 470, 574, 652, 730, 783, 835, 1043, 1252, 1435, 1617, 1748},
}};

const std::array<int32_t, 4> SparkToFlame{0, 1, 1, 5};

const std::array<std::array<int32_t, kSizeClasses>, kSkyLevelRows> GlowFramesShell{{
    {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2},
    {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4},
    {1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4, 4, 4},
}};

// Differs from the shell table only in the row of sky level 0.
const std::array<std::array<int32_t, kSizeClasses>, kSkyLevelRows> GlowFramesStar{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
    {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4},
    {1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4, 4, 4},
}};

}  // namespace simulation
