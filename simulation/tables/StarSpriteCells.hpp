// Cell sizes of the star sprite sheets in pixels: where the star pool cuts its cells, and so how
// large the asset generator draws them. Header-only, so the generator reads the same table
// without linking the simulation.
#pragma once

#include <array>
#include <cstdint>

namespace simulation {

// clang-format off
// Flame cell by even frame base 0, 2, … 28 (index frame base / 2): one sheet row each.
inline constexpr std::array<int8_t, 15> FlameCell{2, 2, 2, 4, 4, 4, 6, 6, 8, 8, 8, 10, 10, 12, 12};
// Trail cell by frame base 0-11; frame bases 0-6 have a trail sheet each.
inline constexpr std::array<int8_t, 12> TrailCell{15, 15, 15, 15, 20, 30, 40, 4, 8, 12, 16, 32};
// Bee cell by frame base 0-3; bee-trail cell by frame base 0-4.
inline constexpr std::array<int8_t, 4> BeeCell{8, 12, 16, 32};
inline constexpr std::array<int8_t, 5> BeeTrailCell{4, 8, 12, 16, 32};

// Glow cells of frame bases 16-23: row frame base / 2 - 8, column flame column 0-17.
inline constexpr std::array<std::array<int16_t, 18>, 4> WideGlowOffsets{{
    {0, 8, 20, 36, 58, 84, 120, 156, 192, 228, 264, 300, 336, 372, 402, 424, 442, 452},
    {0, 10, 24, 42, 66, 96, 136, 176, 216, 256, 296, 336, 376, 416, 450, 476, 498, 508},
    {0, 10, 24, 44, 70, 102, 146, 190, 234, 278, 322, 366, 410, 454, 492, 520, 544, 554},
    {0, 12, 28, 50, 78, 116, 164, 212, 260, 308, 356, 404, 452, 500, 540, 570, 596, 606},
}};
inline constexpr std::array<std::array<int16_t, 18>, 4> WideGlowWidths{{
    {8, 12, 16, 22, 26, 36, 36, 36, 36, 36, 36, 36, 36, 30, 22, 18, 10, 6},
    {10, 14, 18, 24, 30, 40, 40, 40, 40, 40, 40, 40, 40, 34, 26, 22, 10, 6},
    {10, 14, 20, 26, 32, 44, 44, 44, 44, 44, 44, 44, 44, 38, 28, 24, 10, 8},
    {12, 16, 22, 28, 38, 48, 48, 48, 48, 48, 48, 48, 48, 40, 30, 26, 10, 8},
}};
// clang-format on

}  // namespace simulation
