/*
 * Pins the integer helpers of the engine's maths, a square-root table, an approximate root built
 * on digit pairs and an integer power, to exact values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/math/EngineMath.hpp"

using namespace engine;

TEST(SqrtTable, RoundedRootsTimes1024) {
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(SqrtTable[i], std::lround(std::sqrt(i) * 1024.0)) << i;
    }
    EXPECT_EQ(SqrtTable[2], 1448);
    EXPECT_EQ(SqrtTable[99], 10189);
}

TEST(ApproxSqrt, DigitPairSums) {
    struct Case {
        int32_t v, expected;
    };
    // A root is summed over decimal digit pairs, each scaled by its place and truncated. INT32_MAX
    // splits into 21, 47, 48, 36, 47 and gives 45830 + 6855 + 692 + 60 + 6 = 53443.
    const Case cases[] = {
        {2, 1},
        {10000, 100},
        {150, 17},  // 7 + 10, not 12
        {1, 1},
        {100, 10},
        {99, 9},
        {9999, 108},  // 9 + 99: rough, not 99
        {1000000, 1000},
        {0, 0},
        {-1, 0},
        {INT32_MIN, 0},
        {INT32_MAX, 53443},  // five pairs; every term fits, nothing overflows
    };
    for (const Case& c : cases) EXPECT_EQ(ApproxSqrt(c.v), c.expected) << c.v;
}

TEST(IntPower, RepeatedMultiplicationWrapsUnsigned) {
    struct Case {
        int32_t base, n;
        uint32_t expected;
    };
    // Exponents of 0 or below give 1. Products are kept modulo 2^32: 3^21 is 10460353203, less 2 ×
    // 4294967296 leaves 1870418611.
    const Case cases[] = {
        {3, 0, 1u},           {7, -5, 1u},          {2, 31, 2147483648u}, {2, 32, 0u},
        {10, 9, 1000000000u}, {3, 21, 1870418611u}, {-2, 3, 0xFFFFFFF8u}, {0, 0, 1u},
        {0, 3, 0u},           {-1, 7, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntPower(c.base, c.n), c.expected) << c.base << "^" << c.n;
    }
}
