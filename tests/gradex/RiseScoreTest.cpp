/*
 * Pins the rise and burst model: climb time, the burst score with its base and closeness parts,
 * the points lost for too few stars, and the comment number given to a shell. Plain numbers go
 * straight into GetExplosionTime and GetScore, while the star count and comment tests build record
 * trees. The comment cases rest on the base and closeness that GetScore reports, so a change in
 * that model can shift both tables.
 */
#include <gtest/gtest.h>

#include "gradex/Gradex.hpp"
#include "tests/gradex/ShowTree.hpp"

using namespace gradex_test;

namespace {

TEST(GetExplosionTime, FramesAtFifteenPerSecondInMilliseconds) {
    // 61 x 1000 / 15 = 4066.67, truncated to whole milliseconds.
    EXPECT_EQ(GetExplosionTime(5, 5), 4066);    // 61 frames
    EXPECT_EQ(GetExplosionTime(0, 0), 1000);    // 15 frames
    EXPECT_EQ(GetExplosionTime(9, 11), 11533);  // 173 frames, the longest climb
}

TEST(GetExplosionTime, LargestSizeClimbsLikeSizeCodeTen) {
    for (int32_t fuse = 0; fuse <= 9; ++fuse)
        EXPECT_EQ(GetExplosionTime(fuse, 12), GetExplosionTime(fuse, 10)) << fuse;
    // Climb time does not keep growing with the size code: at fuse 9, size 12 climbs for less time
    // than 11.
    EXPECT_LT(GetExplosionTime(9, 12), GetExplosionTime(9, 11));
}

TEST(GetExplosionTime, ArgumentsOutsideTheTableAreClamped) {
    // The first argument is held to 0-9 and the second to 0-12.
    EXPECT_EQ(GetExplosionTime(12, 5), GetExplosionTime(9, 5));
    EXPECT_EQ(GetExplosionTime(-1, 5), GetExplosionTime(0, 5));
    EXPECT_EQ(GetExplosionTime(5, 13), GetExplosionTime(5, 12));
    EXPECT_EQ(GetExplosionTime(5, -3), GetExplosionTime(5, 0));
}

struct ScoreCase {
    const char* what;
    int32_t wariyaku, tamakawa, ageyaku, doukasen, size, syurui;
    int32_t result, base, closeness;
};

TEST(GetScore, RiseModelCases) {
    // The result is base plus closeness without its sign: 47 + 40 = 87 and 60 + 16 = 76. Closeness
    // is negative for a shell that still rises and positive for one that falls. It is 0 when the
    // shell rises too fast, when a split-open shell falls, or when there is no burst charge.
    const ScoreCase cases[] = {
        {"still rising: closeness negated, result uses it unsigned", 5, 5, 5, 5, 5, 32, 87, 47,
         -40},
        {"no burst charge: no score and no closeness", 0, 5, 5, 5, 5, 32, 0, 0, 0},
        // Falling at 125: floor division in the drag step would give 123 and closeness 36.
        {"falling, drag truncated toward zero", 1, 0, 4, 5, 0, 32, 70, 35, 35},
        {"split-open shell falling: no closeness", 1, 0, 4, 5, 0, 33, 35, 35, 0},
        {"split-open shell's own table and window", 5, 5, 5, 5, 5, 33, 56, 54, -2},
        {"rising too fast to be close", 1, 0, 6, 0, 0, 32, 35, 35, 0},
        // Floor division would give 77 and closeness 17 for the three largest sizes.
        {"largest size", 3, 3, 9, 9, 12, 32, 76, 60, 16},
        {"size code 10", 3, 3, 9, 9, 10, 32, 76, 60, 16},
        {"shaped shell scores on the common table", 3, 3, 5, 9, 11, 35, 76, 60, 16},
        {"smallest shell on its weakest lift", 5, 5, 0, 0, 0, 32, 71, 57, -14},
    };
    for (const ScoreCase& c : cases) {
        // Start values that no case expects, so an output left unwritten fails even where 0 is the
        // right answer.
        int32_t base = -99;
        int32_t closeness = -99;
        EXPECT_EQ(GetScore(&base, &closeness, c.wariyaku, c.tamakawa, c.ageyaku, c.doukasen, 5,
                           c.size, c.syurui),
                  c.result)
            << c.what;
        EXPECT_EQ(base, c.base) << c.what;
        EXPECT_EQ(closeness, c.closeness) << c.what;
    }
}

TEST(GetScore, OutOfRangeChargesFollowTheLauncher) {
    const auto score = [](int32_t w, int32_t t, int32_t a, int32_t d, int32_t row, int32_t size) {
        int32_t base = 0;
        int32_t closeness = 0;
        const int32_t result = GetScore(&base, &closeness, w, t, a, d, row, size, 32);
        return std::tuple(result, base, closeness);
    };
    // A lift charge outside 0-9 lifts like 5, as in the show.
    EXPECT_EQ(score(5, 5, 12, 5, 5, 5), score(5, 5, 5, 5, 5, 5));
    // Clamping would turn -1 into 0 and 12 into 9; the lift charge falls back to 5 instead.
    EXPECT_EQ(score(5, 5, -1, 5, 5, 5), score(5, 5, 5, 5, 5, 5));
    // Other charges, the row and the size are clamped to their tables.
    EXPECT_EQ(score(10, 11, 3, 15, 5, 5), score(9, 9, 3, 9, 5, 5));
    EXPECT_EQ(score(-2, -2, 3, -2, 5, 5), score(0, 0, 3, 0, 5, 5));
    EXPECT_EQ(score(4, 4, 3, 4, 5, 14), score(4, 4, 3, 4, 5, 12));
    EXPECT_EQ(score(4, 4, 3, 4, 12, 7), score(4, 4, 3, 4, 9, 7));
}

TEST(GetScore, NullOutputsAreSkipped) {
    EXPECT_EQ(GetScore(nullptr, nullptr, 5, 5, 5, 5, 5, 5, 32), 87);
}

TEST(GetStarNumberScore, FewerThanFiftyPlacementsCostPoints) {
    ShowTree tree;
    Hoshibako* star = tree.Star(9);
    const auto score = [&](int placements) {
        return GetStarNumberScore(
            tree.LaunchOf(tree.Shell(tree.Body(32, {{star, placements, 1}}))));
    };
    // One point is lost per placement short of 50: 49 - 50 = -1. Nothing is gained above 50.
    EXPECT_EQ(score(49), -1);
    EXPECT_EQ(score(50), 0);
    EXPECT_EQ(score(51), 0);
    EXPECT_EQ(score(0), -50);
    EXPECT_EQ(GetStarNumberScore(tree.LaunchOf(nullptr)), -50);  // empty shell
    EXPECT_EQ(GetStarNumberScore(nullptr), -50);
}

// The charges stand in another order than in ScoreCase, so rows cannot be copied across by
// position.
struct CommentCase {
    const char* what;
    int32_t size, doukasen, ageyaku, tamakawa, wariyaku;
    int32_t comment;
};

// Each case names the base and signed closeness that GetScore gives for it.
TEST(GetCommentNumber, EveryComment) {
    // Base plus unsigned closeness decides first: 100 gives 17, and 80 to 99 gives 16. Below 80
    // the two are compared: when 3 x closeness is less than 2 x base, as in 33 < 34, closeness
    // picks the comment; on a tie such as 42 = 42 the casing does. The sign then matters: 0 to -9
    // gives 11, -10 to -29 gives 12, 19 and 20 give 15, 21 and 29 give 14, while 30 and 31 give 13
    // either way.
    const CommentCase cases[] = {
        {"base 60 + 40 = 100", 0, 4, 1, 6, 7, 17},
        {"base 60 + 39 = 99", 0, 4, 0, 6, 7, 16},
        {"base 54 + 26 = 80", 0, 2, 1, 2, 2, 16},
        {"base 58 + 21 = 79: by closeness -21", 0, 1, 0, 5, 6, 12},
        {"3 x 14 = 2 x 21: the casing's comment", 0, 0, 0, 5, 8, 9},
        {"3 x 11 < 2 x 17: by closeness -11", 0, 0, 1, 4, 8, 12},
        {"no burst charge: the casing's comment", 0, 0, 0, 0, 0, 1},
        {"closeness 0 (rising fast)", 0, 0, 6, 0, 1, 11},
        {"closeness -1", 1, 0, 0, 0, 1, 11},
        {"closeness -9", 0, 0, 2, 0, 1, 11},
        {"closeness -10", 0, 1, 6, 0, 1, 12},
        {"closeness -29", 0, 3, 5, 1, 2, 12},
        {"closeness -30", 1, 3, 0, 1, 2, 13},
        {"closeness -31", 0, 3, 4, 2, 3, 13},
        {"closeness 19", 0, 8, 0, 0, 1, 15},
        {"closeness 20", 0, 8, 1, 0, 1, 15},
        {"closeness 21", 0, 8, 7, 0, 1, 14},
        {"closeness 29", 0, 6, 4, 1, 2, 14},
        {"closeness 30", 0, 6, 6, 1, 2, 13},
        {"closeness 31", 0, 6, 8, 2, 3, 13},
    };
    ShowTree tree;
    Hoshibako* star = tree.Star(9);
    for (const CommentCase& c : cases) {
        // Charges takes wariyaku before tamakawa, the reverse of CommentCase. Fifty placements are
        // just enough to keep comment 18 away.
        Hoshibako* body =
            tree.Body(32, {{star, 50, 1}}, {c.size, c.doukasen, c.wariyaku, c.tamakawa});
        tree.Launch(tree.Shell(body, 1, c.ageyaku));
        EXPECT_EQ(GetCommentNumber(tree.Request(tree.Entry())), c.comment) << c.what;
    }
}

TEST(GetCommentNumber, FewerThanFiftyStarsWhateverTheBurst) {
    ShowTree tree;
    Hoshibako* star = tree.Star(9);
    // These charges give 17 with 50 stars; with one star fewer the count overrides the burst.
    tree.Launch(tree.Shell(tree.Body(32, {{star, 49, 1}}, {0, 4, 7, 6}), 1, 1));
    EXPECT_EQ(GetCommentNumber(tree.Request(tree.Entry())), 18);
}

TEST(GetCommentNumber, OnlyTheFirstLaunchOfTheFirstEntryIsAppraised) {
    ShowTree tree;
    Hoshibako* star = tree.Star(9);
    tree.Launch(tree.Shell(tree.Body(32, {{star, 50, 1}}, {0, 4, 7, 6}), 1, 1));
    // A launch without a shell would give 18 on its own, so 17 shows that this one is not looked
    // at.
    tree.Launch(nullptr);
    EXPECT_EQ(GetCommentNumber(tree.Request(tree.Entry())), 17);
}

TEST(GetCommentNumber, NothingToAppraiseIsAnEmptyShell) {
    ShowTree tree;
    tree.Launch(nullptr);
    EXPECT_EQ(GetCommentNumber(tree.Request(tree.Entry())), 18);
    EXPECT_EQ(GetCommentNumber(tree.Request(tree.Entry())), 18);  // an entry without launches
    ShowRequest noEntries{};
    EXPECT_EQ(GetCommentNumber(&noEntries), 18);
    EXPECT_EQ(GetCommentNumber(nullptr), 18);
}

}  // namespace
