/*
 * Checks the order of work inside one engine frame and the picture that frame leaves on the
 * screen. The fixture opens a window, enters the show and attaches a step log; a test then runs
 * FrameStep and compares the logged names with a list joined from update, drawing and closing
 * parts. The variants change one condition, such as the scene, the clear mode or a running fade,
 * and spell out how the list differs. The later tests read pixels instead, telling the back buffer
 * from the screen, which takes over its contents when a frame is presented.
 */
#include <algorithm>

#include "tests/engine_core/EngineFixture.hpp"

namespace engine::test {
namespace {

using Steps = std::vector<std::string>;

// Steps of the frame whose parts have not joined the engine yet; none of them may appear in the
// log until its part exists and takes its place in the order.
const Steps kAbsentSteps = {
    "KeyModeManagerMove", "SaverMessageUpdate", "SaverRotationUpdate", "SceneOverlay",
    "KeyModeManagerDraw", "ScorePanel",         "EventScenesDraw",     "PresentStaffStrip",
};

const Steps kUpdates = {"ResetProbeBudget",  "LauncherUpdate",  "StarsUpdate",   "SkyFlashUpdate",
                        "FadeStep",          "LampsUpdate",     "LatchLampFlag", "LetterCursorTick",
                        "SceneryCountFrame", "SoundManagerTick"};
// These steps close the frame in every variant below, even with drawing suspended. The limiter
// logs an erase step for each millisecond it waits, but LoggedSteps gives such a run of equal
// names once, so the list does not depend on the length of the wait.
const Steps kEnd = {"LimitFrameRate", "LimiterEraseStep", "CursorDraw",
                    "Present",        "BgmPlayerTick",    "CountFrame"};

Steps Join(std::initializer_list<Steps> parts) {
    Steps all;
    for (const Steps& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

class FrameStepTest : public EngineFixture {
  protected:
    // The log is attached last, so the steps of entering the show are not recorded. The window has
    // to be open before the scene change, and simulation must point at the stub before any case
    // casts it back to StubSimulation.
    void SetUp() override {
        EngineFixture::SetUp();
        OpenWindow();
        e().simulation = &sim;
        e().ChangeScene(scene::kShow);
        Values().ShowKind = 8;
        e().frameLog = &log;
    }
    Steps OneFrame() {
        log.Clear();
        e().FrameStep();
        return LoggedSteps();
    }
};

TEST_F(FrameStepTest, ShowFrameRunsUpdatesThenDrawingInOrder) {
    const Steps drawing = {"Clear",
                           "SceneryDrawBackLayer",
                           "StarsDraw",
                           "DrawLampImages",
                           "BlitQueueFlush",
                           "FrontBlitQueueFlush",
                           "BurstGlowDraw",
                           "EraseStep",
                           "ApplyLamps",
                           "SkyFlashApplyPalette",
                           "SceneryDrawFrontLayers"};
    const Steps expected =
        Join({{"RestoreSurfaces", "UpdateSceneTiming"}, kUpdates, drawing, kEnd});
    EXPECT_EQ(OneFrame(), expected);
    // Every later frame runs the same steps.
    EXPECT_EQ(OneFrame(), expected);
    // The comparisons above already tie the log to this list, so searching the list is enough to
    // show that no absent step was logged.
    for (const std::string& absent : kAbsentSteps) {
        EXPECT_EQ(std::find(expected.begin(), expected.end(), absent), expected.end()) << absent;
    }
}

TEST_F(FrameStepTest, VariantsOfTheFrameFollowSceneAndFlags) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture anything; they reach the
        // state they change through the engine argument or the global accessors.
        void (*setup)(Engine&);
        Steps expected;
    };
    const Steps head = {"RestoreSurfaces", "UpdateSceneTiming"};
    const std::vector<Case> cases = {
        {"drawing suspended: updates only", [](Engine& en) { en.drawSuspended = 1; },
         Join({head, kUpdates, kEnd})},
        {"clear mode 1 keeps the last picture", [](Engine& en) { en.ClearMode = 1; },
         Join({head,
               kUpdates,
               {"SceneryDrawBackLayer", "StarsDraw", "DrawLampImages", "BlitQueueFlush",
                "FrontBlitQueueFlush", "BurstGlowDraw", "EraseStep", "ApplyLamps",
                "SkyFlashApplyPalette", "SceneryDrawFrontLayers"},
               kEnd})},
        {"a running palette fade replaces lamps and sky flash",
         [](Engine&) {
             // The range is packed into one number, 10 in the low 16 bits and 20 in the high 16
             // bits. The fade must still be running in the second frame after the set-up, because
             // that is the frame compared.
             Palettes().StartRangeFade(FadeDirection::PaletteToLevel, 0, 10u | (20u << 16), 8,
                                       Palette{});
         },
         Join({head,
               kUpdates,
               {"Clear", "SceneryDrawBackLayer", "StarsDraw", "DrawLampImages", "BlitQueueFlush",
                "FrontBlitQueueFlush", "BurstGlowDraw", "EraseStep", "ApplyFade",
                "SceneryDrawFrontLayers"},
               kEnd})},
        {"the ending only steps a running fade",
         [](Engine& en) {
             en.ChangeScene(scene::kEnding);
             Palettes().StartRangeFade(FadeDirection::PaletteToLevel, 0, 10u | (20u << 16), 8,
                                       Palette{});
         },
         Join({head, {"FadeStep", "ApplyFade"}, kEnd})},
        {"the key-launch menus without their manager draw nothing",
         [](Engine& en) { en.ChangeScene(scene::kKeyMenus); }, Join({head, kEnd})},
        {"a set-piece show steps after the scenery count and draws before the front layers",
         [](Engine& en) { static_cast<StubSimulation*>(en.simulation)->setPieces = true; },
         Join({head,
               {"ResetProbeBudget", "LauncherUpdate", "StarsUpdate", "SkyFlashUpdate", "FadeStep",
                "LampsUpdate", "LatchLampFlag", "LetterCursorTick", "SceneryCountFrame",
                "SetPieceShowUpdate", "SoundManagerTick"},
               {"Clear", "SceneryDrawBackLayer", "StarsDraw", "DrawLampImages", "BlitQueueFlush",
                "FrontBlitQueueFlush", "BurstGlowDraw", "EraseStep", "ApplyLamps",
                "SkyFlashApplyPalette", "SetPieceShowDraw", "SceneryDrawFrontLayers"},
               kEnd})},
        {"no simulation: no star, flash or glow steps", [](Engine& en) { en.simulation = nullptr; },
         Join({head,
               {"FadeStep", "LampsUpdate", "LatchLampFlag", "SceneryCountFrame"},
               {"Clear", "SceneryDrawBackLayer", "DrawLampImages", "BlitQueueFlush",
                "FrontBlitQueueFlush", "EraseStep", "ApplyLamps", "SceneryDrawFrontLayers"},
               kEnd})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the fixture so that no fade, scene or flag of the previous case remains.
        // Keeping the calls in this order leaves one live set-up at the end of the loop, which the
        // framework's own TearDown then takes down. The case's set-up must come after SetUp, which
        // would otherwise overwrite it.
        TearDown();
        SetUp();
        c.setup(e());
        (void)OneFrame();  // the first frame after the set-up; the next one is the steady state
        EXPECT_EQ(OneFrame(), c.expected);
    }
}

TEST_F(FrameStepTest, FrameDrawsQueuedSpritesOverTheClearedPictureAndCounts) {
    Surface sprite(4, 4);
    sprite.view().Fill(9);
    // The sprite is queued by address, so it has to outlive the FrameStep that draws it. Being 4
    // pixels wide at x 100, it covers columns 100 to 103; column 104 is the first that must show
    // the clear colour.
    Globals().blitQueue.Push(100, 50, &sprite, {0, 0, 4, 4});
    e().framesInScene = 0xFFFF;
    const int32_t showFrames = e().framesInShow;
    e().FrameStep();
    const Surface& shown = e().display->screen();
    EXPECT_EQ(shown.view().at(100, 50), 9);
    EXPECT_EQ(shown.view().at(104, 50), kClearIndex);
    EXPECT_EQ(Globals().blitQueue.count(), 0u);
    EXPECT_EQ(e().framesInScene, 0);  // 16 bits, wrapping
    EXPECT_EQ(e().framesInShow, showFrames + 1);
}

TEST_F(FrameStepTest, PresentingInAWindowShowsTheWholeBackBufferOnlyThen) {
    Surface* back = e().backBuffer();
    back->view().Fill(3);
    e().PresentWindowed();
    // Changing the back buffer after presenting must leave the screen at 3 until the next present.
    // The two corners, (0, 0) and (639, 479), stand for the whole 640 × 480 picture.
    back->view().Fill(4);
    const auto screen = e().display->screen().view();
    EXPECT_EQ(screen.at(0, 0), 3);
    EXPECT_EQ(screen.at(639, 479), 3);
    e().PresentWindowed();
    EXPECT_EQ(e().display->screen().view().at(0, 0), 4);
    EXPECT_EQ(e().display->screen().view().at(639, 479), 4);
}

TEST_F(FrameStepTest, StaffRollPresentsOnlyItsStrip) {
    Values().SkyLevel = 2;  // its night scene then has no layer that would cover the picture
    e().ChangeScene(scene::kStaffRoll);
    e().FrameStep();  // the whole screen shows what the scene's entry presented
    const uint8_t earlier = e().display->screen().view().at(457, 0);
    Surface* back = e().backBuffer();
    back->view().Fill(3);
    // With clear mode 1 the frame does not clear the back buffer first, so the 3s filled in above
    // survive until the strip is presented.
    e().ClearMode = 1;
    e().FrameStep();
    const auto screen = e().display->screen().view();
    EXPECT_EQ(screen.at(0, 0), 3);  // back-buffer column 91 at screen column 0
    // The strip is 457 columns wide: screen columns 0 to 456 take back-buffer columns 91 to 547.
    EXPECT_EQ(screen.at(456, 479), 3);
    // If the earlier pixel were 3 as well, the next check would pass even when the whole screen
    // had been presented.
    EXPECT_NE(earlier, 3);
    EXPECT_EQ(screen.at(457, 0), earlier);  // right of the strip: the earlier picture
}

}  // namespace
}  // namespace engine::test
