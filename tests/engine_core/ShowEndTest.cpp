#include <functional>

#include "tests/engine_core/EngineFixture.hpp"

namespace engine::test {
namespace {

// A show of kind 8 without music at FrameNum 30 (33 ms frames) and without a display.
class ShowEndTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        e().simulation = &sim;
        Values().ShowKind = 8;
        e().ChangeScene(scene::kShow);
    }
    // Runs frames until the scene changes or `limit` frames ran; returns the frames run. `before`
    // runs before each frame with the frame's number.
    int RunUntilSceneChanges(int limit, const std::function<void(int)>& before = {}) {
        for (int frame = 0; frame < limit; ++frame) {
            if (before) before(frame);
            e().FrameStep();
            if (e().scene != scene::kShow) return frame + 1;
        }
        return limit;
    }
};

// Frame k starts at 33 k ms. The rule first holds in frame 61 (2013 ms > 2000 ms); the result
// screen opens 16 frames later, in frame 77.
TEST_F(ShowEndTest, EmptyShowEndsSixteenFramesAfterTwoSecondsPassed) {
    int flagFrame = -1;
    const int frames = RunUntilSceneChanges(200, [&](int frame) {
        if (flagFrame < 0 && e().showEnded != 0) flagFrame = frame - 1;
    });
    EXPECT_EQ(flagFrame, 61);
    EXPECT_EQ(frames, 78);  // frames 0-77
    EXPECT_EQ(e().scene, scene::kControlPanel);
    EXPECT_EQ(e().previousScene, scene::kShow);
}

TEST_F(ShowEndTest, StarAliveInBetweenDelaysTheEndUntilItIsGone) {
    // Alive during frames 70-89: the rule fails there and holds again in frame 90, which is more
    // than 16 frames after the flag, so the scene changes at once.
    const int frames =
        RunUntilSceneChanges(300, [&](int frame) { sim.starsAlive = frame >= 70 && frame < 90; });
    EXPECT_EQ(frames, 91);
    EXPECT_EQ(e().scene, scene::kControlPanel);
}

TEST_F(ShowEndTest, StarAliveAtTheTwoSecondMarkMovesTheFlag) {
    const int frames = RunUntilSceneChanges(300, [&](int frame) { sim.starsAlive = frame < 100; });
    EXPECT_EQ(frames, 100 + 17);  // flag set in frame 100, change in frame 116
}

// A launch still to come or a burst sound still waiting keeps the show open whatever the time; the
// show ends 16 frames after the last of them is gone.
TEST_F(ShowEndTest, PendingLaunchOrSoundKeepsTheShowOpen) {
    EXPECT_EQ(sim.launcherStarts, 0);  // a show without a request starts no list
    struct Case {
        const char* what;
        bool StubSimulation::*flag;
    };
    for (const Case c : {Case{"launch", &StubSimulation::launchesLeft},
                         Case{"sound", &StubSimulation::soundsPending}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const int frames =
            RunUntilSceneChanges(400, [&](int frame) { sim.*(c.flag) = frame < 200; });
        EXPECT_EQ(frames, 200 + 17);
    }
}

TEST_F(ShowEndTest, RunningLampKeepsTheShowOpen) {
    ASSERT_NE(Palettes().AddLamp(0, 5, 100000, 1, 4, 10, 20, 0), kNoLampSlot);
    EXPECT_EQ(RunUntilSceneChanges(300), 300);
    EXPECT_EQ(e().scene, scene::kShow);
    EXPECT_EQ(e().showEnded, 0);
}

TEST_F(ShowEndTest, RandomAndKeyLaunchesNeverEndByThemselves) {
    for (const int32_t kind : {11, 12}) {
        SCOPED_TRACE(kind);
        Values().ShowKind = kind;
        e().ChangeScene(scene::kShow);
        EXPECT_EQ(RunUntilSceneChanges(300), 300);
        EXPECT_EQ(e().showEnded, 0);
    }
}

TEST_F(ShowEndTest, KeyGamesRunModeHasNoSceneTiming) {
    Values().RunMode = 8;
    EXPECT_EQ(RunUntilSceneChanges(300), 300);
    EXPECT_EQ(e().showEnded, 0);
}

}  // namespace
}  // namespace engine::test
