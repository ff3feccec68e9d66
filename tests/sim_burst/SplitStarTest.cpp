// Split stars burst again at the end of their life into the sub-star sets that the first burst
// wrote into their star boxes.
#include "tests/sim_burst/BurstFixture.hpp"

using simulation::StarParticle;

namespace {

// A round shell with one star of `star`, straight ahead.
struct OneStarShell {
    explicit OneStarShell(Hoshibako& star) {
        place[0] = {{0, 0, 1000}, 1000, 1, &star};
        body = {0, 5, 2, 32, &kBodyStage, 0, 1, place.data(), 0, hiki.data(), 5, 5};
    }
    std::array<Sorbelhoshi, 1> place{};
    std::array<int32_t, 1> hiki{-1};
    Hoshibako body{};
};

}  // namespace

class SplitStarTest : public BurstTest {
  protected:
    // Bursts the shell, then runs frames until records of generation 3 appear; their indices.
    std::vector<int32_t> RunUntilSecondBurst(OneStarShell& shell, Hoshibako& star,
                                             int32_t maxFrames = 200) {
        const int32_t r = SpawnShell(shell.body, &star);
        const Hoshibako* ember = hooks->burst().boxes().emberBox;
        for (int32_t frame = 0; frame < maxFrames; ++frame) {
            Frame();
            std::vector<int32_t> third;
            for (int32_t i = 0; i < simulation::StarPool::kRecordCount; ++i) {
                const StarParticle& s = pool->record(i);
                // Trail sparks and embers (the ember box) are not sub-stars.
                if (!s.IsFree() && s.generation == 3 && s.box != ember) third.push_back(i);
            }
            if (!third.empty()) return third;
        }
        (void)r;
        return {};
    }
};

TEST_F(SplitStarTest, ASmallSplitStarBurstsIntoTheSubStarsOfTheQuality) {
    struct Case {
        int32_t quality;
        size_t count;
    };
    for (const Case c : {Case{0, 13}, Case{1, 9}, Case{2, 5}, Case{3, 5}}) {
        SCOPED_TRACE(c.quality);
        pool->KillAll();
        pool->context().scene.fireworksQuality = c.quality;
        std::array<Kayaku, 5> stages = FiveStages({Flame(0), Flame(3)});
        Hoshibako star{0, 2, 2, 13, stages.data()};
        OneStarShell shell(star);
        const std::vector<int32_t> subs = RunUntilSecondBurst(shell, star);
        EXPECT_EQ(subs.size(), c.count);
        for (int32_t i : subs) {
            const StarParticle& s = pool->record(i);
            EXPECT_EQ(s.kind, 20);
            EXPECT_EQ(s.stages, stages.data() + 1);  // the parent's second stage on
            EXPECT_EQ(s.box, hooks->burst().boxes().kowariSubBox);
        }
        // The burst wrote the sub-star set into the star box, pointing into the burst's tables.
        EXPECT_EQ(star.numberHoshi, static_cast<int32_t>(c.count));
        EXPECT_TRUE(hooks->burst().boxes().Owns(star.pSorbelhoshi));
        EXPECT_TRUE(hooks->burst().boxes().Owns(star.HikiNo));
        EXPECT_EQ(star.numberHiki, 0);
    }
}

TEST_F(SplitStarTest, ASplitTipStarBurstsIntoThreeTips) {
    std::array<Kayaku, 5> stages =
        FiveStages({Flame(0, 9), Flame(1, 9), Flame(2, 9), Flame(3, 9), Flame(4, 9)});
    Hoshibako star{0, 2, 2, 9, stages.data(), 1};
    OneStarShell shell(star);
    const std::vector<int32_t> tips = RunUntilSecondBurst(shell, star, 400);
    ASSERT_EQ(tips.size(), 3u);
    for (int32_t i : tips) {
        const StarParticle& s = pool->record(i);
        EXPECT_EQ(s.kind, 22);  // the parent burst in a flame stage
        EXPECT_EQ(s.box, hooks->burst().boxes().tipBox);
    }
}

TEST_F(SplitStarTest, ASplitStarWhoseSecondStageIsEmptyDoesNotBurst) {
    std::array<Kayaku, 5> stages = FiveStages({Flame(0, 9), NoStage(), Flame(2), Flame(3)});
    Hoshibako star{0, 2, 2, 9, stages.data(), 1};
    OneStarShell shell(star);
    EXPECT_TRUE(RunUntilSecondBurst(shell, star, 300).empty());
    EXPECT_EQ(star.numberHoshi, 3);  // written at the first burst, but never used
}

TEST_F(SplitStarTest, ASplitStarBurstsIntoTwoSubStarsWithItsLaterStages) {
    std::array<Kayaku, 5> stages = FiveStages({Flame(0), Flame(1), Flame(2)});
    Hoshibako star{0, 2, 2, 19, stages.data()};
    OneStarShell shell(star);
    const std::vector<int32_t> subs = RunUntilSecondBurst(shell, star);
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_EQ(pool->record(subs[0]).stages, stages.data() + 1);
    EXPECT_EQ(pool->record(subs[1]).stages, stages.data() + 2);
    EXPECT_EQ(pool->record(subs[0]).kind, 5);
}
