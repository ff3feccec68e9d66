/*
 * Pins the number codes that shell and star properties turn into in the show records. The
 * conversions are plain functions, checked against tables or single calls that include unknown
 * values and a set high bit.
 */
#include <gtest/gtest.h>

#include "model/records/RecordCodes.hpp"
#include "model/records/ShowRecords.hpp"

using namespace records;

TEST(SizeCode, MapsEverySizeAndFoldsUnknownToZero) {
    const struct {
        int gou;
        int code;
    } cases[] = {{3, 0},  {4, 1},  {5, 2},   {6, 3},   {7, 4},   {8, 5},  {9, 6}, {10, 7},
                 {15, 8}, {20, 9}, {30, 10}, {40, 11}, {50, 12}, {12, 0}, {0, 0}, {-4, 0}};
    for (const auto& c : cases) EXPECT_EQ(SizeCode(c.gou), c.code) << c.gou;
}

TEST(ShellKindCode, UsesLowSevenBits) {
    EXPECT_EQ(ShellKindCode(0), 32);
    EXPECT_EQ(ShellKindCode(1), 33);
    // Kinds 2 and 3 are crossed, so the code is not simply 32 plus the kind.
    EXPECT_EQ(ShellKindCode(2), 35);
    EXPECT_EQ(ShellKindCode(3), 34);
    EXPECT_EQ(ShellKindCode(5), 32);
    EXPECT_EQ(ShellKindCode(0x81), 33);  // high bit ignored
}

TEST(StarKindCode, EveryKindAndTheCatchAll) {
    const int expected[] = {9, 9, 9, 6, 13, 2, 12, 19, 7, 14, 15, 1041, 1040, 9, 9};
    for (int t = 0; t < 15; ++t) EXPECT_EQ(StarKindCode(static_cast<uint8_t>(t)), expected[t]) << t;
    // 0x84 keeps 4 in its low seven bits and gives the code of kind 4.
    EXPECT_EQ(StarKindCode(0x80 | 4), 13);
}

TEST(StageColour, FlameSparkAndNone) {
    // Colours 1 to 5 run up from code 0 to 4 with kind 1, and 6 to 9 run down from 3 to 0 with
    // kind 0.
    const struct {
        uint8_t colour;
        int32_t code, kind;
    } cases[] = {{0, 5, 1}, {1, 0, 1}, {2, 1, 1}, {3, 2, 1}, {4, 3, 1},      {5, 4, 1},
                 {6, 3, 0}, {7, 2, 0}, {8, 1, 0}, {9, 0, 0}, {10, 999, 999}, {200, 999, 999}};
    for (const auto& c : cases) {
        EXPECT_EQ(StageColour(c.colour).color, c.code) << int(c.colour);
        EXPECT_EQ(StageColour(c.colour).syurui, c.kind) << int(c.colour);
    }
}

TEST(StagesUsed, ByStarCode) {
    EXPECT_EQ(StagesUsed(9), 5);
    EXPECT_EQ(StagesUsed(13), 2);
    EXPECT_EQ(StagesUsed(19), 3);
    EXPECT_EQ(StagesUsed(1041), 3);
    EXPECT_EQ(StagesUsed(1040), 1);
    EXPECT_EQ(StagesUsed(6), 1);
}

TEST(ShowRecords, FreshRecordsAreZeroFilled) {
    // Declared without braces, so the zeros must come from the types themselves.
    ShowRequest request;
    EXPECT_EQ(request.numberEntry, 0);
    EXPECT_EQ(request.pEntry, nullptr);
    Sorbeldama shell;
    EXPECT_EQ(shell.angle, 0);
    EXPECT_EQ(shell.pMainHoshi, nullptr);
}
