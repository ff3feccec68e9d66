// The saver's rotation and message in the engine's frames: the list from the saver's settings
// (checked, shortened to the shorter list), a change every change count + 32 frames through a
// fade, carrying on across the wrap of the 16-bit frames-in-scene counter, the letters spelt
// over the sky, and a programme that loops.
#include "platform/core/Registry.hpp"
#include "showscreens/saver/SaverSettings.hpp"
#include "tests/support/ScreensFixture.hpp"
#include "tests/support/ShowProgrammes.hpp"

namespace showscreens::test {
namespace {

namespace reg = platform::registry;

class SaverRotationTest : public ScreensFixture {
  protected:
    void TearDown() override {
        for (const char* name : {"background", "fmnlist", "ChangeCount"}) {
            (void)reg::DeleteValue(SaverKey(), name);
        }
        ScreensFixture::TearDown();
    }
    static void SetList(std::vector<uint8_t> scenes, std::vector<uint8_t> levels) {
        ASSERT_TRUE(reg::SetBinary(SaverKey(), "background", scenes));
        ASSERT_TRUE(reg::SetBinary(SaverKey(), "fmnlist", levels));
    }
    // The saver start of run mode 18, with the frame counter where the test wants it.
    void StartSaver(ShowRequest* request, uint16_t frameCounter) {
        Start(18, request);
        e().ChangeScene(engine::scene::kShow);
        e().simulation->SetLauncherLooping(true);
        e().framesInScene = frameCounter;
        e().screens->StartSaverRotation(0);
        e().screens->CreateSaverMessage();
        e().screens->StartSaverMessage();
    }
};

TEST_F(SaverRotationTest, TheListComesFromTheSettingsChecked) {
    SaverRotation rotation;
    rotation.LoadFromRegistry();  // no key: the built-in list
    EXPECT_EQ(rotation.scenes(), (std::vector<uint8_t>{10, 11, 12, 13}));
    EXPECT_EQ(rotation.skyLevels(), (std::vector<uint8_t>{1, 1, 1, 1}));
    EXPECT_EQ(rotation.changeCount(), 150);

    struct Case {
        std::vector<uint8_t> scenes, levels;
        std::vector<uint8_t> wantScenes, wantLevels;
    };
    const Case cases[] = {
        // A shorter sky-level list shortens the rotation; an unknown scene is left out.
        {{6, 7, 99, 8}, {0, 1, 1}, {6, 7}, {0, 1}},
        // A longer sky-level list does not fit: the built-in list.
        {{6, 7}, {0, 1, 2}, {10, 11, 12, 13}, {1, 1, 1, 1}},
        // A sky level out of range leaves its scene out; nothing left: the built-in list.
        {{6}, {3}, {10, 11, 12, 13}, {1, 1, 1, 1}},
        {{}, {}, {10, 11, 12, 13}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SetList(c.scenes, c.levels);
        rotation.LoadFromRegistry();
        EXPECT_EQ(rotation.scenes(), c.wantScenes);
        EXPECT_EQ(rotation.skyLevels(), c.wantLevels);
    }
    ASSERT_TRUE(reg::SetDword(SaverKey(), "ChangeCount", 40));
    rotation.LoadFromRegistry();
    EXPECT_EQ(rotation.changeCount(), 40);
}

TEST_F(SaverRotationTest, ScenesRotateAcrossTheFrameCounterWrapAndTheMessageIsSpelt) {
    SetList({10, 11, 6}, {1, 0, 1});
    ASSERT_TRUE(reg::SetDword(SaverKey(), "ChangeCount", 20));
    StartSaver(nullptr, 65500);
    // A change every 20 + 32 frames, the first at once: the scene is set 16 frames into it.
    std::vector<std::pair<int, int32_t>> changes;
    int32_t scene = engine::Values().BackgroundIndex;
    int starsSeen = 0;
    for (int frame = 0; frame < 330; ++frame) {
        Frame();
        if (engine::Values().BackgroundIndex != scene) {
            scene = engine::Values().BackgroundIndex;
            changes.emplace_back(frame, scene);
        }
        starsSeen = std::max(
            starsSeen, static_cast<int>(simulation::glue::Simulation().pool.IsEmpty() ? 0 : 1));
    }
    ASSERT_GE(changes.size(), 6u);
    const int32_t cycle[3] = {10, 11, 6};
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(changes[i].first, 16 + static_cast<int>(i) * 52);
        EXPECT_EQ(changes[i].second, cycle[i % 3]);
    }
    EXPECT_LT(e().framesInScene, 1000);  // the counter has wrapped meanwhile
    EXPECT_TRUE(glue::Screens().saverRotation.running());
    // The letters of "VELMARA" and "SORBEL" went up (nothing else is launched without a list).
    EXPECT_EQ(starsSeen, 1);
    EXPECT_EQ(glue::Screens().saverMessage->length(), 16);
}

TEST_F(SaverRotationTest, OneSceneFadesInOnceAndStays) {
    SetList({12}, {0});
    StartSaver(nullptr, 0);
    RunUntil([] { return !glue::Screens().saverRotation.running(); }, 100);
    EXPECT_FALSE(glue::Screens().saverRotation.running());
    EXPECT_EQ(engine::Values().BackgroundIndex, 12);
    EXPECT_EQ(engine::Values().SkyLevel, 0);
    EXPECT_EQ(engine::Values().PaletteAnimationEnabled, 1);
}

TEST_F(SaverRotationTest, TheProgrammeLoops) {
    ShowProgrammes programme(8, {{2, "", "", 0}});
    StartSaver(programme.request(), 0);
    int restarts = 0;
    int32_t last = 0;
    for (int frame = 0; frame < 500; ++frame) {
        Frame();
        const int32_t next = simulation::glue::Simulation().launcher.nextItem();
        if (next < last) ++restarts;
        last = next;
    }
    EXPECT_GE(restarts, 2);
    EXPECT_EQ(e().scene, engine::scene::kShow);
}

}  // namespace
}  // namespace showscreens::test
