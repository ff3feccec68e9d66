#include "tests/engine_core/EngineFixture.hpp"

namespace engine::test {
namespace {

using platform::display::Rgb;

class SceneChangeTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        OpenWindow();
        e().simulation = &sim;
    }
    static int32_t StartLamp() { return Palettes().AddLamp(0, 5, 100, 1, 4, 10, 20, 0); }
    // The shown palette and the engine's copy, which a background load writes to the display.
    static void FillShownPalette(Rgb colour) {
        Palette p;
        p.fill(colour);
        e().display->SetPalette(p);
        e().paletteEntries = p;
    }
};

TEST_F(SceneChangeTest, EnteringTheShowStartsItAfresh) {
    e().ChangeScene(scene::kControlPanel);
    Globals().cursorSprite.Show();
    e().framesInShow = 500;
    e().showEnded = 1;
    e().workSurface->view().Fill(4);
    sim.starsAlive = true;
    platform::clock::Advance(1234);

    e().ChangeScene(scene::kShow);
    EXPECT_EQ(e().previousScene, scene::kControlPanel);
    EXPECT_EQ(e().scene, scene::kShow);
    EXPECT_FALSE(Globals().cursorSprite.visible());
    EXPECT_EQ(e().framesInShow, 0);
    EXPECT_EQ(e().showEnded, 0);
    EXPECT_TRUE(sim.StarsEmpty());
    EXPECT_EQ(e().backBuffer()->view().at(320, 240), kClearIndex);
    EXPECT_EQ(e().workSurface->view().at(320, 240), 0);
    EXPECT_EQ(Settings().Int("bProgram"), 1);
    EXPECT_EQ(Values().PaletteAnimationEnabled, 1);
    EXPECT_EQ(e().sceneStartTime, EngineElapsed());
}

TEST_F(SceneChangeTest, ControlPanelResetsTheShowAndItsExitBlanksTheSceneEntries) {
    sim.setPieces = true;
    e().ChangeScene(scene::kShow);
    const int32_t slot = StartLamp();
    ASSERT_NE(slot, kNoLampSlot);
    e().frameLog = &log;

    e().ChangeScene(scene::kControlPanel);
    EXPECT_EQ(LoggedSteps(),
              (std::vector<std::string>{"ExitScene", "EnterScene", "KillAllStars",
                                        "ClearScheduledSounds", "ResetLamps", "ResetSkyFlash"}));
    EXPECT_TRUE(Globals().cursorSprite.visible());
    EXPECT_EQ(Palettes().SlotState(slot), LampState::Free);
    EXPECT_EQ(Settings().Int("bProgram"), 0);
    EXPECT_EQ(Values().PaletteAnimationEnabled, 0);
    EXPECT_FALSE(sim.setPiecesActive);  // the set pieces pause while the panel is open

    e().paletteEntries.fill(Rgb{1, 2, 3});
    e().ReturnToPreviousScene();
    EXPECT_EQ(e().scene, scene::kShow);
    EXPECT_TRUE(sim.setPiecesActive);
    EXPECT_EQ(e().paletteEntries[15], (Rgb{1, 2, 3}));
    EXPECT_EQ(e().paletteEntries[16], Rgb{});
    EXPECT_EQ(e().paletteEntries[126], Rgb{});
    EXPECT_EQ(e().paletteEntries[127], (Rgb{1, 2, 3}));
}

// Every entry but 118-126 goes black; the lamp reset that follows, still over 19 slots, blackens
// the lamp entries up to 123 as well, and only then the slot count becomes 18.
TEST_F(SceneChangeTest, StaffRollBlackensThePaletteAndUsesEighteenLamps) {
    FillShownPalette(Rgb{200, 100, 50});
    e().ChangeScene(scene::kStaffRoll);
    const Palette& shown = e().display->palette();
    EXPECT_EQ(shown[0], Rgb{});
    EXPECT_EQ(shown[117], Rgb{});
    EXPECT_EQ(shown[123], Rgb{});
    EXPECT_EQ(shown[124], (Rgb{200, 100, 50}));
    EXPECT_EQ(shown[126], (Rgb{200, 100, 50}));
    EXPECT_EQ(shown[127], Rgb{});
    EXPECT_EQ(Palettes().SlotCount(), 18);
    EXPECT_EQ(Values().RunMode, 0);
    EXPECT_EQ(Values().BackgroundIndex, 6);
    EXPECT_EQ(Values().PaletteAnimationEnabled, 0);
    EXPECT_EQ(Settings().Int("bProgram"), 1);
}

TEST_F(SceneChangeTest, DemoAndStoryTakeTheirSkyAndBackground) {
    e().ChangeScene(scene::kDemo);
    EXPECT_EQ(Values().RunMode, 1);
    EXPECT_EQ(Values().ShowKind, 8);
    EXPECT_EQ(Values().SkyLevel, 1);
    EXPECT_EQ(Values().BackgroundIndex, 9);
    EXPECT_EQ(Settings().Int("bPosRandom"), 1);
    EXPECT_EQ(Values().PaletteAnimationEnabled, 0);

    e().paletteEntries.fill(Rgb{9, 9, 9});
    e().ChangeScene(scene::kStoryMessage);
    EXPECT_EQ(e().paletteEntries[16], Rgb{});  // the demo's exit
    EXPECT_EQ(Values().BackgroundIndex, 24);
    EXPECT_EQ(e().framesInScene, 0);

    e().ChangeScene(scene::kShow);  // the story's exit shows a white-index screen
    EXPECT_EQ(e().display->screen().view().at(10, 10), 255);
}

// The event scenes load their night scenes and play their tracks; the show queues the track the
// start selected, and the scene change's own music tick starts it.
TEST_F(SceneChangeTest, EventScenesTakeTheirNightSceneAndTrack) {
    struct Case {
        int32_t scene;
        int32_t background;  // -1: the scene loads none
        int32_t track;       // -1: the scene leaves the music alone
    };
    const Case cases[] = {{scene::kStoryMessage, kStoryBackground, 10},
                          {scene::kEnding, -1, 12},
                          {scene::kDemo, 9, -1},
                          {scene::kStaffRoll, 6, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        e().ChangeScene(c.scene);
        EXPECT_EQ(e().scene, c.scene) << "a picture of the scene did not load";
        if (c.background >= 0) {
            EXPECT_EQ(TheScenery().background(), c.background);
        }
        if (c.track >= 0) {
            EXPECT_EQ(Music().CurrentTrack(), c.track);
        }
    }
    // The demo loads background 9 at sky level 1: its one back layer.
    e().ChangeScene(scene::kDemo);
    EXPECT_EQ(TheScenery().backLayerCount(), 1);

    Values().ShowKind = 8;
    Music().SelectTrack(7);
    e().ChangeScene(scene::kShow);
    EXPECT_EQ(Music().Mode(), BgmMode::ReplaySelected);
    EXPECT_EQ(Music().SelectedTrack(), 7);
    EXPECT_FALSE(Music().HasPendingStart());
}

TEST_F(SceneChangeTest, KeyMenusDisableTheSkyFlash) {
    StartLamp();
    e().ChangeScene(scene::kKeyMenus);
    EXPECT_TRUE(sim.skyDisabled);
    EXPECT_EQ(sim.skyResets, 1);
    EXPECT_EQ(Palettes().HasActiveLamps(), 0);
}

TEST_F(SceneChangeTest, QuitScenePostsCloseAndTheWindowGoesThroughTheTeardown) {
    e().ChangeScene(scene::kShow);
    e().ChangeScene(scene::kQuit);
    EXPECT_TRUE(platform::input::IsWindow(hwnd));  // posted, not yet delivered
    quitSeen = false;
    Pump();
    EXPECT_FALSE(platform::input::IsWindow(hwnd));
    EXPECT_EQ(e().display, nullptr);
    EXPECT_TRUE(quitSeen);
}

}  // namespace
}  // namespace engine::test
