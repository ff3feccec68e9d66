// The story message (scene 144, run mode 3): four panels on their tick timeline with their
// colours faded in steps of level / 8, the white fade, and the engine closing by itself.
#include <utility>

#include "tests/support/LibraryRunFixture.hpp"
#include "tests/support/ScreensFixture.hpp"

namespace showscreens::test {
namespace {

using namespace lumivar_test;

using StoryMessageTest = ScreensFixture;

// The panel on screen at tick t, or -1 (panels 0-2: 80 ticks from tick 8, the last 300-366).
int ExpectedPanel(int32_t t) {
    for (int i = 0; i < 3; ++i) {
        if (t >= 80 * i + 8 && t < 80 * i + 80) return i;
    }
    return t >= 300 && t < 367 ? 3 : -1;
}

// The panel's fade level at tick t: 8 steps in, full, 8 steps out (the last one only fades in).
int32_t ExpectedLevel(int32_t t) {
    const int panel = ExpectedPanel(t);
    const int32_t begin = panel < 3 ? 80 * panel + 8 : 300;
    if (t < begin + 8) return t - begin;
    if (panel < 3 && t >= begin + 64) return 80 * panel + 79 - t;
    return 8;
}

TEST_F(StoryMessageTest, PanelsFollowTheirTicksAndTheEngineClosesAtTick615) {
    Start(3, nullptr);
    e().ChangeScene(engine::scene::kStoryMessage);
    const platform::display::Palette scene = scenes().scenePalette();
    // The panels' brightest colour, to follow the fades by.
    size_t bright = 112;
    for (size_t i = 112; i < 127; ++i) {
        if (scene[i].r + scene[i].g + scene[i].b >
            scene[bright].r + scene[bright].g + scene[bright].b) {
            bright = i;
        }
    }
    int32_t closeTick = -1;
    int32_t whiteTick = -1;
    std::array<int, 4> seen{};
    for (int frame = 0; frame < 1400 && !quit; ++frame) {
        // The frame draws at the tick it starts with (only its end waits for the clock).
        const int32_t t = EventScenes::Ticks(e().sceneStartTime);
        Frame();
        if (e().scene == engine::scene::kQuit) {
            closeTick = t;
            break;
        }
        if (whiteTick < 0 && scenes().state() != 0) whiteTick = t;
        const int panel = ExpectedPanel(t);
        // The middle of the screen shows a panel's lettering exactly while one is on: pixels in
        // the story's own entries 112-123 (124-126 are shared with the star sprites) over the
        // panel's 500 × 124 centred on the screen.
        int onPanel = 0;
        for (int32_t y = 240 - 62; y < 240 + 62; ++y) {
            for (int32_t x = 320 - 250; x < 320 + 250; ++x) {
                const uint8_t entry = e().backBuffer()->view().at(x, y);
                if (entry >= 112 && entry <= 123) ++onPanel;
            }
        }
        ASSERT_EQ(onPanel >= 1000, panel >= 0) << "tick " << t << ", pixels on a panel " << onPanel;
        if (panel < 0) continue;
        ++seen[static_cast<size_t>(panel)];
        const int32_t level = ExpectedLevel(t);
        const platform::display::Rgb shown = e().display->palette()[bright];
        ASSERT_EQ(shown.r, scene[bright].r * level / 8) << "tick " << t;
        ASSERT_EQ(shown.b, scene[bright].b * level / 8) << "tick " << t;
    }
    for (const int frames : seen) EXPECT_GT(frames, 0);
    EXPECT_GE(whiteTick, 465);
    EXPECT_LE(whiteTick, 466);
    EXPECT_GE(closeTick, 615);
    EXPECT_LE(closeTick, 616);
    // The fade went to white.
    EXPECT_EQ(e().display->palette()[200], (platform::display::Rgb{255, 255, 255}));
}

using StoryMessageRunTest = LibraryRunFixture;

TEST_F(StoryMessageRunTest, RunModeThreeEndsByItself) {
    EngineLibrary engine;
    ASSERT_TRUE(engine.complete());
    EXPECT_EQ(engine.Run(3, nullptr), 1);  // the run mode it stores
    EXPECT_EQ(engine.Probe(probe::kScene), -1);
    EXPECT_EQ(engine.Probe(probe::kPreviousScene), 144);
    EXPECT_EQ(engine.Probe(probe::kLoadError), 0);
    EXPECT_GT(engine.Probe(probe::kLaunchesMade), 0);  // the story list's fireworks
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
}

}  // namespace
}  // namespace showscreens::test
