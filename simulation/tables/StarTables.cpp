/*
 * Holds the look-up data that the star code indexes by size class, slider, random pick or frame
 * base. The trail length and slope tables are expanded by FromRanges from short range lists; the
 * others are written out. The included header's extern declarations give these const definitions
 * external linkage; without them each would be local to this unit. Rows need not rise with size
 * class: in BurnTable class 12 repeats class 10, so its last column is 370 against 375 for class
 * 11.
 */
#include "simulation/tables/StarTables.hpp"

#include <cstddef>

namespace simulation {

// clang-format off
const std::array<std::array<int32_t, 10>, 13> BurnTable{{
    {22, 27, 32, 38, 43, 77, 112, 146, 181, 215},  // size class 0
    {25, 31, 38, 44, 50, 90, 130, 170, 210, 250},  // size class 1
    {27, 34, 41, 47, 54, 97, 140, 184, 227, 270},  // size class 2
    {29, 36, 43, 50, 57, 103, 148, 194, 239, 285},  // size class 3
    {30, 37, 44, 52, 59, 106, 153, 201, 248, 295},  // size class 4
    {31, 38, 46, 53, 61, 110, 159, 207, 256, 305},  // size class 5
    {32, 39, 47, 55, 63, 113, 164, 214, 265, 315},  // size class 6
    {32, 40, 48, 56, 64, 115, 166, 218, 269, 320},  // size class 7
    {34, 43, 51, 60, 68, 122, 177, 231, 286, 340},  // size class 8
    {36, 44, 53, 62, 71, 128, 185, 241, 298, 355},  // size class 9
    {37, 46, 56, 65, 74, 133, 192, 252, 311, 370},  // size class 10
    {38, 47, 56, 66, 75, 135, 195, 255, 315, 375},  // size class 11
    {37, 46, 56, 65, 74, 133, 192, 252, 311, 370},  // size class 12
}};

const std::array<int32_t, kSizeClassCount> SplitStarLife{16, 20, 24, 28, 32, 36, 40,
                                                         44, 48, 52, 56, 60, 64};

// The divisor grows with the class, so larger stars feel less drag: by 1 per class up to 10 at
// class 7, then in wider steps to 50 at class 12. No entry may be zero. If kSizeClassCount grows,
// add entries here too, because std::array fills missing ones with zero.
const std::array<int32_t, kSizeClassCount> DragDivisor{3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50};

// Each hex digit is one field, with field 0 in the lowest. Band 0, casing 0, charge 0 is 0x0521:
// dud flag 1, skew weight 2, 5 of 16 stars left out, speed noise 0. An entry of 0 is a burst
// without any of these defects. In band 0 such entries lie at charge 2 for casing 2 and at charges
// 5 to 7 for casing 6, so a heavier casing row needs more charge. Charge 0 sets the dud flag in
// every row.
const std::array<std::array<std::array<uint32_t, 10>, 10>, 4> BurstQualityTable{{
    {{  // band 0
        {0x0521, 0x0520, 0x0530, 0x0740, 0x0950, 0x0b60, 0x1c80, 0x2ea0, 0x4fc0, 0x9fc0},
        {0x0211, 0x0210, 0x0200, 0x0310, 0x0520, 0x0730, 0x1850, 0x2960, 0x4c80, 0x9f80},
        {0x0051, 0x0050, 0x0000, 0x0100, 0x0100, 0x0220, 0x0420, 0x1730, 0x5a40, 0xac40},
        {0x0071, 0x0070, 0x0000, 0x0000, 0x0000, 0x0110, 0x0220, 0x1530, 0x6730, 0xab20},
        {0x0091, 0x0090, 0x0030, 0x0000, 0x0000, 0x0000, 0x0110, 0x0230, 0x7440, 0xb840},
        {0x00b1, 0x00b0, 0x0060, 0x0020, 0x0000, 0x0000, 0x0000, 0x0110, 0x5350, 0xb660},
        {0x00e1, 0x00e0, 0x00c0, 0x0090, 0x1040, 0x0000, 0x0000, 0x0000, 0x3160, 0xc470},
        {0x00f1, 0x00e1, 0x00f0, 0x00a0, 0x2080, 0x2070, 0x2040, 0x3020, 0x4170, 0xd290},
        {0x00f1, 0x00f1, 0x00f1, 0x10e0, 0x20c0, 0x20b0, 0x3090, 0x5060, 0xa180, 0xe1a0},
        {0x00f1, 0x00f1, 0x00f1, 0x10f1, 0x10d1, 0x40d1, 0x70a0, 0xa090, 0xd0a0, 0xf0b0},
    }},
    {{  // band 1
        {0x0741, 0x0740, 0x0750, 0x0960, 0x0b70, 0x0d80, 0x1ea0, 0x2fc0, 0x4fe0, 0x9fe0},
        {0x0331, 0x0330, 0x0320, 0x0430, 0x0640, 0x0850, 0x1970, 0x2a80, 0x4da0, 0x9fa0},
        {0x0061, 0x0060, 0x0010, 0x0110, 0x0110, 0x0230, 0x0430, 0x1740, 0x5a50, 0xac50},
        {0x0081, 0x0080, 0x0010, 0x0000, 0x0000, 0x0120, 0x0230, 0x1540, 0x6740, 0xab30},
        {0x00a1, 0x00a0, 0x0040, 0x0010, 0x0000, 0x0000, 0x0120, 0x0240, 0x7450, 0xb850},
        {0x00c1, 0x00c0, 0x0070, 0x0030, 0x0010, 0x0000, 0x0000, 0x0120, 0x5360, 0xb670},
        {0x00f1, 0x00f0, 0x00d0, 0x00a0, 0x1050, 0x0010, 0x0010, 0x0010, 0x3170, 0xc480},
        {0x00f1, 0x00f1, 0x00f0, 0x00b0, 0x2090, 0x2080, 0x2050, 0x3030, 0x4180, 0xd2a0},
        {0x00f1, 0x00f1, 0x00f1, 0x10f0, 0x20d0, 0x20c0, 0x30a0, 0x5070, 0xa190, 0xe1b0},
        {0x00f1, 0x00f1, 0x00f1, 0x10f1, 0x10f1, 0x40f1, 0x70c0, 0xa0b0, 0xd0c0, 0xf0d0},
    }},
    {{  // band 2
        {0x0841, 0x0840, 0x0850, 0x0a60, 0x0c70, 0x0e80, 0x1fa0, 0x2fc0, 0x4fe0, 0x9fe0},
        {0x0331, 0x0330, 0x0320, 0x0430, 0x0640, 0x0850, 0x1970, 0x2a80, 0x4da0, 0x9fa0},
        {0x0171, 0x0170, 0x0000, 0x0220, 0x0220, 0x0340, 0x0540, 0x1850, 0x5b60, 0xad60},
        {0x0181, 0x0180, 0x0110, 0x0000, 0x0000, 0x0220, 0x0330, 0x1640, 0x6840, 0xac30},
        {0x01a1, 0x01a0, 0x0140, 0x0110, 0x0110, 0x0110, 0x0220, 0x0340, 0x7550, 0xb950},
        {0x01d1, 0x01d0, 0x0180, 0x0140, 0x0120, 0x0120, 0x0120, 0x0230, 0x5470, 0xb780},
        {0x01f1, 0x01f0, 0x01e0, 0x01b0, 0x1160, 0x0120, 0x0120, 0x0120, 0x3280, 0xc590},
        {0x01f1, 0x01f1, 0x01f0, 0x01c0, 0x21a0, 0x2190, 0x2160, 0x3140, 0x4290, 0xd3b0},
        {0x01f1, 0x01f1, 0x01f1, 0x11f0, 0x21f0, 0x21e0, 0x31c0, 0x5190, 0xa2b0, 0xe2d0},
        {0x11f1, 0x11f1, 0x11f1, 0x21f1, 0x21f1, 0x51f1, 0x81d0, 0xb1c0, 0xe1d0, 0xf1e0},
    }},
    {{  // band 3
        {0x0951, 0x0950, 0x0960, 0x0b70, 0x0d80, 0x0f90, 0x1fb0, 0x2fd0, 0x4ff0, 0x9ff0},
        {0x0431, 0x0430, 0x0420, 0x0530, 0x0740, 0x0950, 0x1a70, 0x2b80, 0x4ea0, 0x9fa0},
        {0x0161, 0x0160, 0x0110, 0x0210, 0x0210, 0x0330, 0x0530, 0x1840, 0x5b50, 0xad50},
        {0x0181, 0x0180, 0x0110, 0x0000, 0x0110, 0x0220, 0x0330, 0x1640, 0x6840, 0xac30},
        {0x01b1, 0x01b0, 0x0150, 0x0120, 0x0120, 0x0120, 0x0230, 0x0350, 0x7560, 0xb960},
        {0x11e1, 0x11e0, 0x1190, 0x1150, 0x1130, 0x1130, 0x1130, 0x1240, 0x6480, 0xc790},
        {0x11f1, 0x11f0, 0x11f0, 0x11d0, 0x2180, 0x1140, 0x1140, 0x1140, 0x42a0, 0xd5b0},
        {0x11f1, 0x11f1, 0x11f0, 0x11e0, 0x31c0, 0x31b0, 0x3180, 0x4160, 0x52b0, 0xe3d0},
        {0x21f1, 0x21f1, 0x21f1, 0x31f0, 0x41f0, 0x41f0, 0x51e0, 0x71b0, 0xc2d0, 0xf2f0},
        {0x21f1, 0x21f1, 0x21f1, 0x31f1, 0x31f1, 0x61f1, 0x91f0, 0xc1e0, 0xf1f0, 0xf1f0},
    }},
}};
// Repeated values weight the random pick: with equally likely picks, a value's count in its row is
// its chance in eighths. Slider 3 gives sprite row 2 for seven picks and row 1 for one; slider 9
// gives row 1 only for pick 0. Values must stay within sprite rows 0-3.
const std::array<std::array<int8_t, 8>, 10> BrightTable{{
    {3, 3, 3, 3, 3, 3, 2, 2},
    {3, 3, 3, 3, 3, 2, 2, 2},
    {3, 3, 3, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2, 1},
    {2, 2, 2, 2, 2, 2, 1, 1},
    {2, 2, 2, 2, 1, 1, 1, 1},
    {2, 2, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 0},
    {1, 1, 1, 1, 1, 0, 0, 0},
    {1, 0, 0, 0, 0, 0, 0, 0},
}};
// Never reaches sprite row 3. Slider 0 gives row 2 and slider 9 gives row 0 whatever the pick; the
// sliders between mix two neighbouring rows.
const std::array<std::array<int8_t, 8>, 10> BrightTableBee{{
    {2, 2, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 1, 1},
    {2, 2, 2, 2, 1, 1, 1, 1},
    {2, 2, 1, 1, 1, 1, 1, 1},
    {2, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 0},
    {1, 1, 1, 1, 1, 1, 0, 0},
    {1, 1, 1, 1, 0, 0, 0, 0},
    {1, 1, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
}};
// Uses sprite rows 1 and 2 only, so the slider has a weak effect here: even at slider 9, three of
// the eight picks still give row 2.
const std::array<std::array<int8_t, 8>, 10> BrightTableSpark{{
    {2, 2, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2, 1},
    {2, 2, 2, 2, 2, 2, 2, 1},
    {2, 2, 2, 2, 2, 2, 1, 1},
    {2, 2, 2, 2, 2, 2, 1, 1},
    {2, 2, 2, 2, 2, 1, 1, 1},
    {2, 2, 2, 2, 2, 1, 1, 1},
    {2, 2, 2, 2, 1, 1, 1, 1},
    {2, 2, 2, 1, 1, 1, 1, 1},
}};
const std::array<std::array<int16_t, 18>, 4> WideGlowOffsets{{
    {0, 8, 20, 36, 58, 84, 120, 156, 192, 228, 264, 300, 336, 372, 402, 424, 442, 452},
    {0, 10, 24, 42, 66, 96, 136, 176, 216, 256, 296, 336, 376, 416, 450, 476, 498, 508},
    {0, 10, 24, 44, 70, 102, 146, 190, 234, 278, 322, 366, 410, 454, 492, 520, 544, 554},
    {0, 12, 28, 50, 78, 116, 164, 212, 260, 308, 356, 404, 452, 500, 540, 570, 596, 606},
}};
const std::array<std::array<int16_t, 18>, 4> WideGlowWidths{{
    {8, 12, 16, 22, 26, 36, 36, 36, 36, 36, 36, 36, 36, 30, 22, 18, 10, 6},
    {10, 14, 18, 24, 30, 40, 40, 40, 40, 40, 40, 40, 40, 34, 26, 22, 10, 6},
    {10, 14, 20, 26, 32, 44, 44, 44, 44, 44, 44, 44, 44, 38, 28, 24, 10, 8},
    {12, 16, 22, 28, 38, 48, 48, 48, 48, 48, 48, 48, 48, 40, 30, 26, 10, 8},
}};

// Twelve entries cover parent frame bases 0-23, since the index is halved. A parent at base 13 has
// index 6 and gives its tip base 5; base 23 has index 11 and gives 7.
const std::array<int8_t, 12> TipFrameTable{1, 1, 1, 3, 3, 3, 5, 5, 5, 7, 7, 7};
// Indexed by the parent's frame base itself, not by half of it: bases 0-2 give 0, bases 3 and 4
// give 1.
const std::array<int8_t, 5> TipSparkFrameTable{0, 0, 0, 1, 1};

// Covers frame bases 0-23, two to an entry: bases 6 and 7 share index 3 and the step 11.
const std::array<int8_t, 12> SizeStep{3, 5, 9, 11, 13, 17, 19, 21, 23, 25, 27, 29};
const std::array<int8_t, 15> FlameCell{2, 2, 2, 4, 4, 4, 6, 6, 8, 8, 8, 10, 10, 12, 12};
const std::array<int8_t, 12> TrailCell{15, 15, 15, 15, 20, 30, 40, 4, 8, 12, 16, 32};
const std::array<int8_t, 4> BeeCell{8, 12, 16, 32};
const std::array<int8_t, 5> BeeTrailCell{4, 8, 12, 16, 32};
// clang-format on

namespace {

// One run of equal table values. A run starts just after the previous entry's last index, so only
// its end is stored and no gap can arise between runs.
struct RangeValue {
    int32_t last;  // the value holds up to and including this index
    int8_t value;
};

// Trail length: index ranges of 8 × (dx² + dy²) and their lengths.
constexpr std::array<RangeValue, 16> kTrailLengthRanges{{
    {1, 1},
    {3, 2},
    {9, 3},
    {16, 4},
    {25, 5},
    {36, 6},
    {49, 7},
    {64, 8},
    {81, 9},
    {100, 10},
    {121, 11},
    {144, 12},
    {169, 13},
    {196, 14},
    {225, 15},
    {255, 16},
}};

// Slope ranges of dy × 10 / dx and their direction rows.
constexpr std::array<RangeValue, 15> kSlopeRanges{{
    {-33, 1},
    {-19, 2},
    {-13, 3},
    {-9, 4},
    {-6, 5},
    {-3, 6},
    {-1, 7},
    {0, 8},
    {2, 9},
    {5, 10},
    {8, 11},
    {12, 12},
    {18, 13},
    {32, 14},
    {kSlopeLimit, 15},
}};

// Expands a range list into a table of N entries, where entry i holds the value for index i +
// firstIndex. The ranges must be sorted by rising last, and the final last must be at least
// firstIndex + N - 1; otherwise the search runs past the end of the list.
template <size_t N, size_t R>
constexpr std::array<int8_t, N> FromRanges(const std::array<RangeValue, R>& ranges,
                                           int32_t firstIndex) {
    std::array<int8_t, N> out{};
    // Kept across the outer loop: indices only rise, so a range once passed is never needed again.
    size_t r = 0;
    for (size_t i = 0; i < N; ++i) {
        // Signed, because the slope table starts at -101.
        const int32_t index = static_cast<int32_t>(i) + firstIndex;
        while (index > ranges[r].last) ++r;
        // Here r is the first range whose last is not below index. For trail index 8, the ranges
        // ending at 1 and 3 are skipped and the one ending at 9 gives 3.
        out[i] = ranges[r].value;
    }
    return out;
}

}  // namespace

// A step of dx 3, dy 4 has index 8 × 25 = 200, falls in the range ending at 225 and gives length
// 15. A step with dx² + dy² of 32 or more has an index of at least 256, past the table, so it must
// be handled before the look-up.
const std::array<int8_t, 256> TrailLength = FromRanges<256>(kTrailLengthRanges, 0);
// Opposite slopes mirror around row 8, which holds slope 0 alone: if s gives row r, -s gives 16 -
// r. For dx 2, dy -1 the slope is -5, at index 96, and gives row 6; slope 5 gives row 10. Keep
// both halves of the range list symmetric when changing a bound.
const std::array<int8_t, 2 * kSlopeLimit + 1> SlopeDirection =
    FromRanges<2 * kSlopeLimit + 1>(kSlopeRanges, -kSlopeLimit);

}  // namespace simulation
