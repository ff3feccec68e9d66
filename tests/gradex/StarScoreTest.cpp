/*
 * Checks the star score of a shell and the score for how its layers go together. GetStarScore
 * picks one star per layer in a kind 32 body, or the first five distinct stars in the other kinds
 * tested, writes stars and weights to two arrays of five, and returns the weighted mean of the
 * star values. The layer tests skip that picking and hand star pointers straight to
 * GetLayerCombinationScore. Both groups share the fixture's stars, so changing a stage record can
 * move expected numbers in several tests.
 */
#include <gtest/gtest.h>

#include <array>

#include "gradex/Gradex.hpp"
#include "tests/gradex/ShowTree.hpp"

using namespace gradex_test;

namespace {

// Stars whose values in a round 8号 body (size code 5) the cases below rely on.
class StarScoreTest : public ::testing::Test {
  protected:
    // Must stay the first member: the stars below call it in their initialisers, which run in
    // declaration order.
    ShowTree tree;

    // Steady plain star: five red stages of one level; worth 12.
    Hoshibako* steady = tree.Star(9, {Flame(0, 5, 0, 5), Flame(0, 5, 0, 5), Flame(0, 5, 0, 5),
                                      Flame(0, 5, 0, 5), Flame(0, 5, 0, 5)});
    // Plain star that fades from white to dark orange; worth -22.
    Hoshibako* fading = tree.Star(9, {Flame(5, 9, 9, 9), Flame(1, 5, 4, 5), Spark(1, 3, 0, 2),
                                      Spark(0, 2, 0, 0), Spark(0, 0, 0, 0)});
    // Kowari star, blue flame then silver spark; worth -6, weighs 2.
    Hoshibako* kowari = tree.Star(13, {Flame(3, 5, 0, 8), Spark(3, 5, 0, 1)});
    // Hachi star, one green stage; worth 13, weighs 2.
    Hoshibako* hachi = tree.Star(2, {Flame(2, 6, 3, 7)});

    struct Result {
        int32_t score;
        std::array<Hoshibako*, 5> stars;
        std::array<int32_t, 5> weights;
    };

    // Scores `shell`, starting from outputs full of garbage to see every entry written.
    Result Score(Sorbeldama* shell) {
        Result r{};
        // A non-null star and a negative weight cannot be mistaken for a cleared entry.
        r.stars.fill(steady);
        r.weights.fill(-7);
        r.score = GetStarScore(r.stars.data(), r.weights.data(), tree.LaunchOf(shell));
        return r;
    }
};

TEST_F(StarScoreTest, OneLayerScoresItsStarValue) {
    const Result r = Score(tree.Shell(tree.Body(32, {{steady, 20, 1}}), 1));
    EXPECT_EQ(r.score, 12);
    EXPECT_EQ(r.stars[0], steady);
    // 20 placements x weight 1. With a single layer the mean is that star's own value, 12.
    EXPECT_EQ(r.weights[0], 20);
}

TEST_F(StarScoreTest, NegativeMeanIsTruncatedTowardZero) {
    // (-22 x 12 + -6 x 14) / 26 = -13.4: -13, where floor division would give -14.
    const Result r = Score(tree.Shell(tree.Body(32, {{fading, 12, 1}, {kowari, 7, 2}}), 2));
    EXPECT_EQ(r.score, -13);
    EXPECT_EQ(r.stars[0], fading);
    EXPECT_EQ(r.stars[1], kowari);
    EXPECT_EQ(r.weights[1], 14);
}

TEST_F(StarScoreTest, NegativeGradientIsHalvedTowardZero) {
    // Stage levels 14, 17, 15, 15, 15 give a gradient sum of -1: halved to 0, not -1.
    Hoshibako* wobbly = tree.Star(9, {Flame(0, 5, 0, 2), Flame(0, 5, 0, 5), Flame(0, 5, 0, 3),
                                      Flame(0, 5, 0, 3), Flame(0, 5, 0, 3)});
    EXPECT_EQ(Score(tree.Shell(tree.Body(32, {{wobbly, 10, 1}}), 1)).score, 12);
}

TEST_F(StarScoreTest, LayerWinnersAndThresholds) {
    // Weight is summed per star within a layer, and the heaviest star is picked if it reaches 10.
    // Layer 1 stops at 9 and stays empty; in layer 2 both stars reach 5 x 2 = 10 and the one
    // placed first is kept.
    Hoshibako* body = tree.Body(32, {
                                        {steady, 9, 1},  // weight 9: layer 1 stays empty
                                        {kowari, 5, 2},  // 10
                                        {hachi, 5, 2},   // 10, a tie: the earlier star wins
                                        {steady, 4, 3},  // 4
                                        {kowari, 6, 3},  // 12, strictly larger: wins
                                        {hachi, 10, 6},  // no layer 6
                                        {hachi, 10, 0},  // no layer 0
                                    });
    const Result r = Score(tree.Shell(body, 5));
    EXPECT_EQ(r.stars, (std::array<Hoshibako*, 5>{nullptr, kowari, kowari, nullptr, nullptr}));
    EXPECT_EQ(r.weights, (std::array<int32_t, 5>{0, 10, 12, 0, 0}));
    // Both filled layers hold the same star: (-6 x 10 + -6 x 12) / 22 = -6.
    EXPECT_EQ(r.score, -6);
}

TEST_F(StarScoreTest, RootLayerCountBoundsTheLayersRead) {
    Hoshibako* body = tree.Body(32, {{steady, 20, 2}});
    const Result one = Score(tree.Shell(body, 1));
    EXPECT_EQ(one.stars[1], steady);  // picked, but outside the shell's one layer
    // Layer 1, the only one read, holds no star, so there is nothing to average.
    EXPECT_EQ(one.score, 0);
    EXPECT_EQ(Score(tree.Shell(body, 9)).score, 12);  // more than five layers reads five
}

TEST_F(StarScoreTest, OtherBodiesScoreTheirFirstFiveDistinctStars) {
    Hoshibako* uchi = tree.Star(6, {Flame(4, 3, 1, 5)});
    Hoshibako* yoraku = tree.Star(7, {Spark(2, 7, 0, 3)});
    Hoshibako* ryu = tree.Star(12, {Spark(1, 4, 2, 6)});
    Hoshibako* bunpo = tree.Star(19, {Flame(0, 5, 0, 6), Flame(1, 4, 3, 5), Spark(3, 8, 0, 4)});
    // In this kind a single layer can fill all five slots, and a weight of 2 is enough. hachi is
    // placed twice, 2 x 2 = 4, and bunpo is the sixth distinct star, so it is left out.
    Hoshibako* body = tree.Body(33,
                                {{hachi, 1, 1},
                                 {uchi, 1, 1},
                                 {yoraku, 1, 1},
                                 {ryu, 1, 1},
                                 {kowari, 1, 1},
                                 {bunpo, 1, 1},
                                 {hachi, 1, 1}},
                                {7, 5, 5, 5});
    const Result r = Score(tree.Shell(body, 1));
    EXPECT_EQ(r.stars, (std::array<Hoshibako*, 5>{hachi, uchi, yoraku, ryu, kowari}));
    EXPECT_EQ(r.weights, (std::array<int32_t, 5>{4, 2, 2, 2, 2}));
    EXPECT_EQ(r.score, 8);
}

TEST_F(StarScoreTest, LanceAndWaterfallKindsScoreInTheCommonColumn) {
    const auto score = [&](int32_t kind) {
        Hoshibako* star =
            tree.Star(kind, {Flame(4, 6, 2, 7), Flame(1, 5, 0, 5), Flame(0, 5, 0, 5)});
        return Score(tree.Shell(tree.Body(35, {{star, 3, 1}}, {9, 5, 5, 5}), 1)).score;
    };
    // Only the kind changes between these calls, so equal scores show that 1040 and 1041 are rated
    // like kind 0.
    EXPECT_EQ(score(1040), 16);
    EXPECT_EQ(score(1041), 16);
    EXPECT_EQ(score(0), 16);
}

TEST_F(StarScoreTest, EmptyShellScoresZeroAndClearsTheOutputs) {
    const Result none = Score(nullptr);
    EXPECT_EQ(none.score, 0);
    EXPECT_EQ(none.stars, (std::array<Hoshibako*, 5>{}));
    EXPECT_EQ(none.weights, (std::array<int32_t, 5>{}));

    Sorbeldama* noRoot = tree.Shell(nullptr);
    // Shell() always links a root, so it is cut here to get a shell record without one.
    noRoot->pSorbeldama = nullptr;
    EXPECT_EQ(Score(noRoot).score, 0);
    EXPECT_EQ(Score(tree.Shell(tree.Body(32, {}), 3)).score, 0);
    EXPECT_EQ(GetStarScore(nullptr, nullptr, nullptr), 0);
}

TEST_F(StarScoreTest, StarsWithoutStageRecordsHaveNoStages) {
    Hoshibako* bare = tree.Star(13);
    Hoshibako* missing = tree.Star(13);
    // Star() without stages still writes five records marked kNoStage; a null pointer has to score
    // the same as those.
    missing->kayaku = nullptr;
    EXPECT_EQ(Score(tree.Shell(tree.Body(32, {{missing, 10, 1}}), 1)).score,
              Score(tree.Shell(tree.Body(32, {{bare, 10, 1}}), 1)).score);
}

// Score in this class hides the base fixture's Score, so these tests reach the layer version.
class LayerCombinationTest : public StarScoreTest {
  protected:
    Hoshibako* Sized(const Hoshibako* star, int32_t size, int32_t sakiwari = 0) {
        // The fresh record is overwritten whole and so shares the original's stage records. Only
        // size and bSakiwari are then changed, and the original star stays as it was.
        Hoshibako* copy = tree.Star(star->syurui);
        *copy = *star;
        copy->size = size;
        copy->bSakiwari = sakiwari;
        return copy;
    }

    int32_t Score(std::array<const Hoshibako*, 5> layers, int32_t count) {
        return GetLayerCombinationScore(round, layers.data(), count);
    }

    // The base fixture, and tree with it, is built before this member, so the call is valid here.
    Hoshibako* round = tree.Body(32, {});
};

TEST_F(LayerCombinationTest, SizeStepsAndLevelSteps) {
    // Mean stage levels: steady 17, kowari 11, hachi 22.
    const Hoshibako* a = Sized(steady, 8);
    const Hoshibako* b = Sized(kowari, 6);
    const Hoshibako* c = Sized(hachi, 3);
    // Size and level steps are not added together. Sizes give (10 - 6) + (6 - 4) = 6 here. In the
    // next line levels climb from 11 to 22 and give 5, although the sizes also come to (6 - 10) +
    // (10 - 4) = 2.
    EXPECT_EQ(Score({a, b, c}, 3), 6);  // shrinking sizes 10, 6, 4
    EXPECT_EQ(Score({b, a, c}, 3), 5);  // rising levels: 11 / 2, truncated
    EXPECT_EQ(Score({c, a, b}, 3), 0);  // negative sums count as 0
    EXPECT_EQ(Score({Sized(steady, 3), Sized(steady, 8)}, 2), 0);  // growing layers
}

TEST_F(LayerCombinationTest, SplitAheadStarStepsByItsOwnColumn) {
    // The same star and size twice: bSakiwari on the first is the sole difference and brings the
    // 1.
    EXPECT_EQ(Score({Sized(steady, 5, 1), Sized(steady, 5)}, 2), 1);
    EXPECT_EQ(Score({Sized(steady, 5), Sized(steady, 5)}, 2), 0);
}

TEST_F(LayerCombinationTest, CappedAtTenAndAtFiveLayers) {
    const std::array<const Hoshibako*, 5> layers{
        Sized(steady, 12), Sized(hachi, 9), Sized(kowari, 7), Sized(steady, 4), Sized(hachi, 0)};
    EXPECT_EQ(Score(layers, 4), 8);
    EXPECT_EQ(Score(layers, 5), 10);  // 13 size steps, capped
    EXPECT_EQ(Score(layers, 7), 10);  // only five layers exist
}

TEST_F(LayerCombinationTest, NothingToCombine) {
    const std::array<const Hoshibako*, 5> layers{Sized(steady, 8), Sized(kowari, 6)};
    // A single layer has no neighbour to step to, and a count of 0 or below gives the same 0.
    EXPECT_EQ(Score(layers, 1), 0);
    EXPECT_EQ(Score(layers, 0), 0);
    EXPECT_EQ(Score(layers, -3), 0);
    EXPECT_EQ(GetLayerCombinationScore(tree.Body(33, {}), layers.data(), 2), 0);
    EXPECT_EQ(GetLayerCombinationScore(nullptr, layers.data(), 2), 0);
    EXPECT_EQ(GetLayerCombinationScore(round, nullptr, 2), 0);
    EXPECT_EQ(Score({nullptr, nullptr}, 2), 0);
}

}  // namespace
