/*
 * Checks the scores that look at an entry as a whole: repeated shells, launch timing and star
 * cost. Launches are first queued in the tree, and the next Entry() call takes the queue and
 * empties it, so one test can run many independent cases in a row. Expected numbers sit on both
 * sides of the scoring limits, and null entries must give 0.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "gradex/Gradex.hpp"
#include "tests/gradex/ShowTree.hpp"

using namespace gradex_test;

namespace {

class EntryScoreTest : public ::testing::Test {
  protected:
    ShowTree tree;
    // Its body is shared by the other shells built in these tests, so they are separate records
    // around the same content.
    Sorbeldama* shell = tree.Shell(tree.Body(32, {{tree.Star(9), 60, 1}}), 1);

    // An entry of launches at these times (1/100 s), each with its own copy of the shell.
    ShowEntry* Timed(std::initializer_list<int32_t> times, int32_t music = 0) {
        for (int32_t time : times) tree.Launch(tree.Shell(shell->pSorbeldama->pHoshibako), time);
        return tree.Entry(music);
    }
};

TEST_F(EntryScoreTest, FireworksCombinationCountsRepeatedShellRecords) {
    Sorbeldama* other = tree.Shell(shell->pSorbeldama->pHoshibako);
    // A pair is two launches that point at the same shell record. The address decides: other has
    // the same body as shell, yet the two make no pair.
    const struct {
        const char* what;
        std::vector<Sorbeldama*> shells;
        int32_t score;
    } cases[] = {
        {"one launch", {shell}, 4},
        {"two of one record", {shell, shell}, 14},
        {"three of one record: 3 pairs", {shell, shell, shell}, 20},
        {"one pair in three: 10.67", {shell, other, shell}, 10},
        {"same shell, separate records", {shell, other}, 4},
        {"launches without a shell record are no pair", {nullptr, nullptr}, 4},
    };
    for (const auto& c : cases) {
        for (Sorbeldama* s : c.shells) tree.Launch(s);
        EXPECT_EQ(GetFireworksCombinationScore(tree.Entry()), c.score) << c.what;
    }
    EXPECT_EQ(GetFireworksCombinationScore(tree.Entry()), 0);  // no launches
    EXPECT_EQ(GetFireworksCombinationScore(nullptr), 0);
}

struct TimingCase {
    const char* what;
    std::initializer_list<int32_t> times;
    int32_t mode;
    int32_t music;
    int32_t score;
};

TEST_F(EntryScoreTest, ShootingTiming) {
    // In mode 2, launches that are not late bring (0 + 0.7) x 10 = 7, as the single launch shows.
    // Short gaps add to that: 10 up to 400, 8 from 401 to 799 and 7 at 800, so {0, 401} gives 7 +
    // 8 = 15. Long waits make the gap part negative, and the total stops at 0.
    const TimingCase cases[] = {
        {"gaps within 4 s, nothing late", {100, 200}, 2, 0, 17},
        {"a gap of exactly 4 s", {0, 400}, 2, 0, 17},
        {"4.01 s", {0, 401}, 2, 0, 15},
        {"7.99 s", {0, 799}, 2, 0, 15},
        {"8 s", {0, 800}, 2, 0, 14},
        {"first gap from the start, before it", {-500, 0}, 2, 0, 15},
        {"a single launch has no gap score", {100}, 2, 0, 7},
        {"a long wait drives the sum below 0", {0, 100000}, 2, 0, 0},
        // Late 3 of 5: (0.6 + 0.7) x 10 is 12.999... in double, 12; gaps -11.
        {"late share in double precision", {8201, 8601, 9001, 9002, 9003}, 2, 0, 1},
        {"90 s is not late", {8201, 8601, 9000, 9001, 9002}, 2, 0, 0},
        {"mode 1", {100, 200}, 1, 0, 0},
        {"mode 4", {100, 200}, 4, 0, 0},
        // Track 2 beats: 1 + 3 + 1 launches in its first three windows, 5 x 10 / 50 = 1.
        {"on the beat of track 2", {850, 900, 1000}, 3, 2, 37},
        {"no beats without a track", {850, 900, 1000}, 3, 0, 7},
        {"no beats on track 7", {850, 900, 1000}, 3, 7, 7},
        {"track 3, every beat", {256, 442, 628, 814, 1000}, 3, 3, 40},
        {"track 3's reversed windows never count", {1700, 1800}, 3, 3, 5},
    };
    for (const TimingCase& c : cases)
        EXPECT_EQ(GetShootingTimingScore(Timed(c.times, c.music), c.mode), c.score) << c.what;
}

TEST_F(EntryScoreTest, ShootingTimingOfNoLaunchesIsZero) {
    EXPECT_EQ(GetShootingTimingScore(tree.Entry(2), 2), 0);
    EXPECT_EQ(GetShootingTimingScore(tree.Entry(2), 3), 0);
    EXPECT_EQ(GetShootingTimingScore(nullptr, 2), 0);
}

TEST_F(EntryScoreTest, StarPriceAgainstTheBudget) {
    // The budget argument is an index into the budget table, not an amount: 0 selects 60000 and 3
    // selects 2400000.
    const auto price = [&](std::initializer_list<int32_t> values, int32_t budget) {
        for (int32_t value : values)
            tree.Launch(tree.Shell(shell->pSorbeldama->pHoshibako, 1, 5, nullptr, value));
        return GetStarPriceScore(tree.Entry(), budget);
    };
    // Budget 60000: steps at 18000, 24000, ... 72000.
    EXPECT_EQ(price({17999}, 0), 0);
    // The steps run from 30% to 120% of the budget in tenths: 18000 / 60000 = 0.3 earns the first
    // point and 72000 / 60000 = 1.2 the tenth.
    EXPECT_EQ(price({18000}, 0), 1);
    EXPECT_EQ(price({10000, 8000}, 0), 1);  // the costs of all launches add up
    EXPECT_EQ(price({71999}, 0), 9);
    EXPECT_EQ(price({72000}, 0), 10);
    EXPECT_EQ(price({299999}, 3), 0);  // 2400000: first step at 720000
    EXPECT_EQ(price({720000}, 3), 1);
    // No budget (entries 4 and 5, and indices outside the table).
    EXPECT_EQ(price({0}, 4), 10);
    EXPECT_EQ(price({0}, 5), 10);
    EXPECT_EQ(price({0}, 6), 10);
    EXPECT_EQ(price({0}, -1), 10);
    // A launch without a shell record costs nothing.
    tree.Launch(nullptr);
    // Index 0 has a budget, so a cost of 0 earns nothing here, while without a budget it earns 10.
    EXPECT_EQ(GetStarPriceScore(tree.Entry(), 0), 0);
    EXPECT_EQ(GetStarPriceScore(nullptr, 0), 0);
}

TEST(Evaluater, AlwaysZero) {
    ShowEntry entry{};
    EXPECT_EQ(Evaluater(&entry), 0);
    EXPECT_EQ(Evaluater(nullptr), 0);
}

}  // namespace
