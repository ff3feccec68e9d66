// The constant tables: corners and telling entries, and the range-built lookup tables.
#include <gtest/gtest.h>

#include "simulation/tables/StarTables.hpp"

using namespace simulation;

// BurnTable is indexed by size class, then by a column that runs against the slider.
// StarPropertiesTest gets 22 / 5 frames for slider 9 at size 0, so an entry changed here also
// moves the burn times expected there.
TEST(StarTables, BurnAndQualityCorners) {
    EXPECT_EQ(BurnTable[0][0], 22);
    EXPECT_EQ(BurnTable[0][9], 215);
    EXPECT_EQ(BurnTable[11][9], 375);
    EXPECT_EQ(BurnTable[12][5], 133);
    // An entry packs four values of four bits, and NibbleTableLookup picks one by its first
    // argument. From 0xf1f0, argument 1 gives 0xf, 2 gives 1 and 3 gives 0xf.
    EXPECT_EQ(BurstQualityTable[0][0][0], 0x0521u);
    EXPECT_EQ(BurstQualityTable[1][6][9], 0xc480u);
    EXPECT_EQ(BurstQualityTable[2][9][0], 0x11f1u);
    EXPECT_EQ(BurstQualityTable[3][9][9], 0xf1f0u);
    EXPECT_EQ(SplitStarLife[12], 64);
    EXPECT_EQ(DragDivisor[8], 15);
}

TEST(StarTables, BrightnessAndGlowRows) {
    EXPECT_EQ(BrightTable[0][6], 2);
    EXPECT_EQ(BrightTable[9][0], 1);
    EXPECT_EQ(BrightTableBee[5][7], 0);
    EXPECT_EQ(BrightTableSpark[9][3], 1);
    EXPECT_EQ(WideGlowOffsets[3][17], 606);
    EXPECT_EQ(WideGlowWidths[2][5], 44);
    // Each glow cell starts where the one before it ends.
    for (size_t row = 0; row < 4; ++row) {
        // Column 0 has no cell before it, so the walk starts at 1. A width changed without moving
        // the later offsets of its row fails here.
        for (size_t col = 1; col < 18; ++col) {
            EXPECT_EQ(WideGlowOffsets[row][col],
                      WideGlowOffsets[row][col - 1] + WideGlowWidths[row][col - 1]);
        }
    }
}

TEST(StarTables, FrameBaseTellingRowsAndRanges) {
    using G = FrameBaseGroup;
    // Fixes the second index at 0, so the rows compared below come from one block only; the loop
    // over the groups walks the other blocks for range alone.
    auto row = [](G g, int size) {
        return FrameBaseTables[static_cast<size_t>(g)][0][static_cast<size_t>(size)];
    };
    EXPECT_EQ(row(G::Default, 0), (std::array<int8_t, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(row(G::Default, 6), (std::array<int8_t, 8>{1, 1, 1, 3, 5, 5, 5, 7}));
    EXPECT_EQ(row(G::Default, 12), (std::array<int8_t, 8>{5, 7, 9, 11, 13, 15, 15, 17}));
    EXPECT_EQ(row(G::Spark, 6), (std::array<int8_t, 8>{0, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(row(G::Spark, 12), (std::array<int8_t, 8>{0, 1, 1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(row(G::EmberShedder, 6), (std::array<int8_t, 8>{1, 1, 1, 1, 1, 1, 2, 2}));
    EXPECT_EQ(row(G::EmberShedder, 12), (std::array<int8_t, 8>{2, 2, 2, 2, 3, 3, 3, 3}));
    for (size_t g = 0; g < FrameBaseTables.size(); ++g) {
        for (const auto& sky : FrameBaseTables[g]) {
            for (const auto& sizeRow : sky) {
                for (int8_t v : sizeRow) {
                    // Group 0 has to be Default: its rows reach 17, which the 0 to 5 branch would
                    // reject.
                    if (g == 0) {
                        EXPECT_TRUE(v >= 1 && v <= 23 && v % 2 == 1) << int(v);
                    } else {
                        EXPECT_TRUE(v >= 0 && v <= 5) << int(v);
                    }
                    // Bee and bee-trail frame bases pick one of four sheets per colour.
                    if (g == 2 || g == 3) {
                        EXPECT_LE(v, 3);
                    }
                }
            }
        }
    }
}

TEST(StarTables, TrailLengthAndSlopeRanges) {
    struct Case {
        int index;
        int value;
    };
    // The samples fit a square root rounded up, with 1 as the least value: 9 gives 3, 10 gives 4,
    // 225 gives 15 and 226 gives 16.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{9, 3}, Case{10, 4}, Case{100, 10},
                         Case{101, 11}, Case{225, 15}, Case{226, 16}, Case{255, 16}}) {
        EXPECT_EQ(TrailLength[c.index], c.value) << c.index;
    }
    // Slope 0 sits at 8 and the two sides mirror each other, so a slope and its negative add up to
    // 16: 32 gives 14 and -32 gives 2.
    for (const Case c : {Case{-101, 1}, Case{-33, 1}, Case{-32, 2}, Case{-13, 3}, Case{-12, 4},
                         Case{-1, 7}, Case{0, 8}, Case{1, 9}, Case{2, 9}, Case{3, 10}, Case{32, 14},
                         Case{33, 15}, Case{101, 15}}) {
        // Slopes are signed, so kSlopeLimit shifts them to an index that is not negative.
        EXPECT_EQ(SlopeDirection[c.index + kSlopeLimit], c.value) << c.index;
    }
}
