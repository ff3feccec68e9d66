/*
 * Checks the 1024-scaled sine table, its cosine read-ahead and the wrapping of angles, where 256
 * steps make a full turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/math/SineTable.hpp"

using namespace engine;

TEST(SineTable, RoundedSineExceptTheTwoKeptEntries) {
    for (int i = 0; i < 256; ++i) {
        const double exact = 1024.0 * std::sin(2.0 * std::numbers::pi * i / 256.0);
        long expected = std::lround(exact);
        // Plain rounding would give 1013 here, from 1012.9; the table holds 1012, and its mirror
        // entry 198 holds -1012.
        if (i == 70) expected = 1012;
        if (i == 198) expected = -1012;
        EXPECT_EQ(SineTable[i], expected) << "entry " << i;
    }
}

TEST(SineTable, TailRepeatsFirstQuarterSoCosineReadsAhead) {
    ASSERT_EQ(SineTable.size(), 320u);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(SineTable[256 + i], SineTable[i]) << i;
    EXPECT_EQ(SineTable[0], 0);
    EXPECT_EQ(SineTable[64], 1024);
    EXPECT_EQ(SineTable[128], 0);
    EXPECT_EQ(SineTable[192], -1024);
    // The kept entries show through the cosine as well.
    EXPECT_EQ(Cos(6), 1012);
    EXPECT_EQ(Cos(134), -1012);
}

TEST(SineTable, AnglesWrapByAnd255) {
    struct Case {
        int32_t angle, same;
    };
    // Masking also handles negative angles: -70 & 255 is 186.
    for (const Case c : {Case{256, 0}, Case{-1, 255}, Case{-256, 0}, Case{-70, 186},
                         Case{512 + 70, 70}, Case{INT32_MIN, 0}, Case{INT32_MAX, 255}}) {
        EXPECT_EQ(Sin(c.angle), Sin(c.same)) << c.angle;
        EXPECT_EQ(Cos(c.angle), Cos(c.same)) << c.angle;
    }
    // The largest wrapped angle reads entry 319, the last of the 320.
    EXPECT_EQ(Cos(255), SineTable[255 + 64]);
    EXPECT_EQ(Cos(-1), Cos(255));
}
