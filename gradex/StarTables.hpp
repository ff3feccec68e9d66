// Star tables of the evaluation library: what a star's kind and gunpowder stages are worth.
#pragma once

#include <array>
#include <cstdint>

namespace gradex {

// clang-format off

// Row of KayakuValueTable by star-kind row r 0-7 and column: 0 flame brightness, 2 flame burn,
// 3 spark brightness, 5 spark burn (columns 1 and 4 are unused).
constexpr std::array<std::array<int32_t, 6>, 8> KayakuRowMap{{
    {2, 1, 3, 2, 1, 4},
    {2, 1, 5, 2, 1, 5},
    {2, 1, 6, 1, 1, 7},
    {2, 1, 5, 2, 1, 5},
    {2, 1, 6, 2, 1, 7},
    {2, 1, 8, 2, 1, 8},
    {2, 1, 9, 1, 1, 9},
    {1, 1, 1, 2, 1, 4}
}};

// Value of a stage slider 0-9 by value row 1-9; row r is KayakuValueTable[r - 1].
constexpr std::array<std::array<int32_t, 10>, 9> KayakuValueTable{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
    {0, 0, 1, 2, 3, 4, 5, 6, 5, 4},
    {0, 1, 6, 3, 2, 2, 4, 6, 4, 3},
    {2, 2, 2, 2, 2, 2, 3, 4, 6, 5},
    {2, 2, 3, 3, 6, 4, 3, 3, 2, 2},
    {0, 0, 1, 2, 3, 4, 5, 6, 5, 4},
    {6, 5, 5, 4, 3, 3, 2, 2, 0, 0},
    {5, 5, 6, 4, 3, 3, 2, 1, 1, 0}
}};

// Level of a gunpowder stage by colour: flame colours 0-5, spark colours as 6 + spark code,
// 10 for a missing stage.
constexpr std::array<int16_t, 12> LevelByColour{12, 12, 11, 11, 11, 13, 1, 1, 2, 2, 0, 0};
// Level added by the brightness slider (akarusa) and the blink slider (tenmetu).
constexpr std::array<int16_t, 12> LevelByBrightness{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0};
constexpr std::array<int16_t, 12> LevelByBlink{0, 2, 2, 4, 7, 7, 7, 10, 10, 10, 0, 0};
// Size steps a star kind adds between layers, by kind column.
constexpr std::array<int16_t, 12> KindStepTable{2, 3, 0, 0, 1, 1, 1, 2, 1, 0, 0, 0};

// Kind score by body code 32-35 (row 0-3) and kind column 0-9.
constexpr std::array<std::array<int32_t, 10>, 4> KindScoreTable{{
    {5, 5, 5, 5, 5, 3, 0, 1, 0, 2},
    {5, 5, 0, 5, 4, 5, 5, 1, 0, 3},
    {5, 5, 1, 1, 1, 0, 0, 1, 0, 0},
    {5, 5, 2, 5, 4, 4, 0, 5, 0, 0}
}};

// Kind column of a star code 0-22; 22 stands for a split-ahead star. Every other code is 0.
constexpr std::array<int32_t, 23> KindColumn{0, 0, 5, 0, 0, 0, 2, 6, 0, 0, 0, 0, 7, 3, 9, 8, 0, 0, 0, 4, 0, 0, 1};

// Variety score of a five-stage star by body size class 0-3 and number of stage changes 0-4.
constexpr std::array<std::array<int32_t, 5>, 4> VarietyTable{{
    {5, 1, 0, 0, 0},
    {2, 5, 1, 0, 0},
    {1, 4, 5, 1, 0},
    {1, 2, 5, 5, 1}
}};

// clang-format on

}  // namespace gradex
