/*
 * Checks conversion from double to a 32-bit integer, with ties going to the even neighbour, so 2.5
 * gives 2 and 3.5 gives 4.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Rounding.hpp"

using platform::RoundHalfEven;

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double in;
        int32_t out;
    } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0}, {-1.5, -2},
                 {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7},  {0.0, 0}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

// A value of 1e12 is far beyond the 32-bit range, so it stops at the limit.
TEST(RoundHalfEven, OutOfRangeSaturatesAndNanIsZero) {
    EXPECT_EQ(RoundHalfEven(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(RoundHalfEven(-1e12), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}
