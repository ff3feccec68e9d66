// The ending (160) runs on into the demo (161) and the demo into the staff roll (162): a close
// while the rival has won starts it, the ending hands over at its tick 301 after its fade, and the
// demo types its 200 characters and hands over at its frame 606.
#include "tests/support/ScreensFixture.hpp"
#include "tests/support/ShowProgrammes.hpp"

namespace showscreens::test {
namespace {

using EndingChainTest = ScreensFixture;

TEST_F(EndingChainTest, CloseWhileTheRivalWonPlaysTheEndingDemoAndStaffRoll) {
    ShowProgrammes request(3, {{1, "", "", 0}});
    Start(0, request.request());
    e().ChangeScene(engine::scene::kShow);
    Frame();
    e().RivalWon = 1;
    platform::input::SendMessage(engine::Values().mainWindow, platform::input::WM_CLOSE);
    ASSERT_EQ(e().scene, engine::scene::kEnding);
    EXPECT_EQ(e().RivalWon, 0);
    EXPECT_TRUE(platform::input::IsWindow(engine::Values().mainWindow));

    // The ending: the fade to black from tick 256, the demo at the first frame of tick 301.
    int32_t fadeTick = -1;
    int32_t demoTick = -1;
    for (int frame = 0; frame < 800 && e().scene == engine::scene::kEnding; ++frame) {
        const int32_t t = EventScenes::Ticks(e().sceneStartTime);
        Frame();
        if (fadeTick < 0 && scenes().state() == 1) fadeTick = t;
        if (e().scene == engine::scene::kDemo) demoTick = t;
    }
    EXPECT_EQ(fadeTick, 256);
    EXPECT_EQ(demoTick, 301);
    ASSERT_EQ(e().scene, engine::scene::kDemo);
    EXPECT_EQ(engine::Values().ShowKind, 8);
    EXPECT_EQ(engine::Values().BackgroundIndex, 9);

    // The demo: two characters a frame-pair from frame 120, all typed by frame 518; the staff
    // roll at frame 606.
    const auto typedPixels = [this] {
        int n = 0;
        const auto view = scenes().demoText()->view();
        for (int32_t y = 0; y < view.height(); ++y) {
            for (int32_t x = 0; x < view.width(); ++x) n += view.at(x, y) != 0 ? 1 : 0;
        }
        return n;
    };
    int32_t staffFrame = -1;
    int afterFirstLine = 0;
    for (int frame = 0; frame < 800 && e().scene == engine::scene::kDemo; ++frame) {
        const int32_t f = e().framesInScene;
        if (f == 119) {
            ASSERT_EQ(typedPixels(), 0);
        }
        if (f == 170) afterFirstLine = typedPixels();  // line 1 done at frame 168
        Frame();
        if (e().scene == engine::scene::kStaffRoll) staffFrame = f;
    }
    EXPECT_GT(afterFirstLine, 0);
    EXPECT_EQ(staffFrame, 606);
    ASSERT_EQ(e().scene, engine::scene::kStaffRoll);
    // A one-entry request: no caption on the roll and nothing launched; the roll still ends by
    // its timer once frame 1485 has passed and the logo has risen.
    EXPECT_FALSE(scenes().staffCaptioned());
    int32_t quitFrame = -1;
    for (int frame = 0; frame < 2000 && !quit; ++frame) {
        const int32_t f = e().framesInScene;
        Frame();
        EXPECT_EQ(simulation::glue::Simulation().launcher.entry() == request.request()->pEntry,
                  false);
        if (e().scene == engine::scene::kQuit && quitFrame < 0) quitFrame = f;
    }
    EXPECT_TRUE(quit);
    EXPECT_GE(quitFrame, 1485);
    EXPECT_LE(quitFrame, 1490);
    EXPECT_GE(scenes().endLogoCounter(), 305);
}

}  // namespace
}  // namespace showscreens::test
