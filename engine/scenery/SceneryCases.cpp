/*
 * Holds the fixed table of what each background loads and searches it from the top. The first
 * matching row is returned as a copy, so a row for every sky level would hide later rows of the
 * same background. The array size is written out and must follow the number of rows: spare
 * elements would be zeroed and match background 0 at level 0.
 */
#include "engine/scenery/SceneryCases.hpp"

#include <array>

namespace engine {
namespace {

// Backgrounds 6-15 at sky levels 0 and 1; 5, 16 and 17 at every level. Background 5 only sets
// the picture palette. Flash palette entries 20, 21, 26 and 35 belong to no case.
constexpr std::array<SceneryCase, 23> kCases{{
    {5, kAnySkyLevel, "newhaikei10", 0, 0, 0, kNoFlashPalette, kNoFlashPalette},
    {6, 0, "newhaikei10", 0, 2, 0, 0, 1},
    {6, 1, "newhaikei11", 1, 2, 5, 2, 3},
    {7, 0, "newhaikei20", 0, 2, 0, 4, 5},
    {7, 1, "newhaikei21", 0, 2, 0, 6, 7},
    {8, 0, "newhaikei30", 0, 1, 5, 8, 9},
    {8, 1, "newhaikei31", 0, 1, 15, 10, 11},
    {9, 0, "newhaikei40", 0, 1, 0, 12, 13},
    {9, 1, "newhaikei41", 0, 1, 0, 14, 15},
    {10, 0, "newhaikei50", 0, 2, 0, 16, 17},
    {10, 1, "newhaikei51", 0, 1, 5, 18, 19},
    {11, 0, "newhaikei60", 0, 2, 0, 22, 23},
    {11, 1, "newhaikei61", 0, 2, 0, 24, 25},
    {12, 0, "newhaikei70", 0, 2, 0, 27, 28},
    {12, 1, "newhaikei71", 0, 2, 0, 29, 30},
    {13, 0, "newhaikei80", 0, 1, 0, 31, 32},
    {13, 1, "newhaikei81", 0, 2, 0, 33, 34},
    {14, 0, "newhaikei90", 0, 2, 0, 36, 37},
    {14, 1, "newhaikei91", 0, 1, 0, 38, 39},
    {15, 0, "newhaikeia0", 0, 2, 0, 40, 41},
    {15, 1, "newhaikeia1", 0, 2, 0, 42, 43},
    {16, kAnySkyLevel, "newhaikei10", 0, 0, 0, 0, 1},
    {17, kAnySkyLevel, "newhaikei10", 0, 0, 0, 0, 1},
}};

}  // namespace

std::optional<SceneryCase> FindSceneryCase(int32_t background, int32_t skyLevel) {
    for (const SceneryCase& c : kCases) {
        // Background 16 at level 3 matches through kAnySkyLevel, while background 6 at level 2
        // matches neither of its rows and ends in nullopt.
        if (c.background == background && (c.skyLevel == kAnySkyLevel || c.skyLevel == skyLevel))
            return c;
    }
    return std::nullopt;
}

}  // namespace engine
