/*
 * Pins down the random generator and the order tables filled from it, because a given seed must
 * replay the same shuffles. The first two tests draw from the generator alone and check known
 * values and the range. The last runs two generators from the default seed through the same fill
 * and compares the resulting tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "opening/OpeningRandom.hpp"

namespace {

using opening::OpeningRandom;
using opening::OrderTable;

TEST(OpeningRandomTest, FollowsItsRecurrenceFromSeedZero) {
    OpeningRandom random;
    // seed 4977, 29862, 154287 (>> 16 = 2), 776412 (>> 16 = 11)
    EXPECT_EQ(random(99), 0);
    EXPECT_EQ(random(99), 0);
    EXPECT_EQ(random(99), 2);
    EXPECT_EQ(random(99), 11);
    EXPECT_EQ(random.seed(), 776412u);
    // Only the low 16 bits of the limit count: 0x10005 draws like 5.
    OpeningRandom a(123456789u), b(123456789u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a(0x10005), b(5));
}

TEST(OpeningRandomTest, StaysWithinItsLimit) {
    // The limit is inclusive: 99 allows 0 to 99. The many draws make it practically certain that
    // the top value itself turns up.
    for (const int limit : {99, 127}) {
        OpeningRandom random;
        int highest = 0;
        for (int i = 0; i < 200000; ++i) {
            const int value = random(limit);
            ASSERT_GE(value, 0);
            ASSERT_LE(value, limit);
            highest = std::max(highest, value);
        }
        EXPECT_EQ(highest, limit);
    }
}

// Each filled row is a shuffled permutation of its values, and the same seed gives the same table.
TEST(OpeningRandomTest, OrderRowsArePermutations) {
    struct Case {
        int rows, values, swaps, limit;
    };
    for (const Case c : {Case{250, 100, 200, 99}, Case{145, 128, 256, 127}}) {
        OpeningRandom random, again;
        OrderTable table, same;
        // Filling advances the generator passed in, so equal end seeds below show that both fills
        // left their generators in the same state.
        table.Fill(random, c.rows, c.values, c.swaps, c.limit);
        same.Fill(again, c.rows, c.values, c.swaps, c.limit);
        int unshuffled = 0;
        for (int r = 0; r < c.rows; ++r) {
            std::vector<int> row;
            for (int i = 0; i < c.values; ++i) {
                row.push_back(table.at(r, i));
                ASSERT_EQ(table.at(r, i), same.at(r, i));
            }
            // This has to look at the row before the sort below, which would make it appear
            // unshuffled.
            if (std::is_sorted(row.begin(), row.end())) ++unshuffled;
            std::sort(row.begin(), row.end());
            // A duplicate or a gap shifts the sorted row off its index, so 0, 1, 1 fails at index
            // 2.
            for (int i = 0; i < c.values; ++i) ASSERT_EQ(row[static_cast<size_t>(i)], i);
        }
        EXPECT_EQ(unshuffled, 0);
        EXPECT_EQ(random.seed(), again.seed());
    }
}

}  // namespace
