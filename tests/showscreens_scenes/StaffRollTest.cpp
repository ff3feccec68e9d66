// The staff roll with a request of five programmes: the caption of the second entry's author, the
// programmes 4, 3, 2 and 1 in turn over night scenes 6-9, the strip at the right of the screen,
// the logo phase, the star sprites' inks kept, and a key that ends it once it has reached its
// last state; the end logo, lit from the top of its rise until the roll ends.
#include "tests/support/ProgramPictures.hpp"
#include "tests/support/ScreensFixture.hpp"
#include "tests/support/ShowProgrammes.hpp"

namespace showscreens::test {
namespace {

using StaffRollTest = ScreensFixture;

TEST_F(StaffRollTest, FourProgrammesPlayInTurnAndAKeyEndsTheRoll) {
    std::vector<ShowProgrammes::EntrySpec> specs(5, {2, "", "", 0});
    specs[1].author = "花火職人 太郎";
    specs[1].music = 4;  // its last 32 seconds start at 96 s
    ShowProgrammes request(8, specs);
    Start(0, request.request());
    const platform::display::Palette before = e().paletteEntries;
    e().ChangeScene(engine::scene::kStaffRoll);
    EXPECT_TRUE(scenes().staffCaptioned());
    // The roll's colours take entries 118-123; 124-126 stay the star sprites' inks.
    for (size_t i = 124; i <= 126; ++i) EXPECT_EQ(e().paletteEntries[i], before[i]) << i;
    ASSERT_NE(scenes().StaffStrip(), nullptr);

    struct Turn {
        int32_t state;
        size_t entry;
        int32_t background;
    };
    const Turn turns[] = {{1, 4, 6}, {5, 3, 7}, {9, 2, 8}, {13, 1, 9}};
    size_t next = 0;
    for (int frame = 0; frame < 1600 && scenes().state() < 17; ++frame) {
        Frame();
        if (next < std::size(turns) && scenes().state() == turns[next].state) {
            SCOPED_TRACE(next);
            EXPECT_EQ(simulation::glue::Simulation().launcher.entry(),
                      &request.entry(turns[next].entry));
            EXPECT_EQ(engine::Values().BackgroundIndex, turns[next].background);
            if (next == 3) {
                // Entry 1 is played from (96 − 32) s on.
                EXPECT_NEAR(simulation::glue::Simulation().launcher.startTime(),
                            static_cast<int32_t>(engine::EngineElapsed() / 10) - 6400, 10);
            }
            ++next;
        }
    }
    EXPECT_EQ(next, std::size(turns));
    // The screen: the roll's columns at the left, the strip stretched over the right 183.
    const auto& screen = e().display->screen().view();
    int stripPixels = 0;
    for (int32_t y = 0; y < 480; ++y)
        stripPixels += screen.at(600, y) >= 118 && screen.at(600, y) <= 126;
    EXPECT_GT(stripPixels, 0);

    RunUntil([] { return scenes().state() == kStaffRollLastState; }, 600);
    ASSERT_EQ(scenes().state(), kStaffRollLastState);
    platform::input::InjectKey(engine::Values().mainWindow, 'A', true);
    Pump();
    EXPECT_EQ(e().scene, engine::scene::kQuit);
}

TEST_F(StaffRollTest, TheEndLogoStaysLitFromTheTopOfItsRiseUntilTheRollEnds) {
    // One entry: nothing launches, so the logo comes as soon as the schedule allows.
    ShowProgrammes request(8, {{2, "", "", 0}});
    Start(0, request.request());
    e().ChangeScene(engine::scene::kStaffRoll);
    const platform::display::Palette logo = testpictures::Load("event\\endlogo.bmp").palette;
    int risenFrames = 0;
    for (int frame = 0; frame < 1700 && scenes().state() < kStaffRollLastState; ++frame) {
        Frame();
        if (scenes().endLogoCounter() < 305) continue;  // still rising
        // The night scene fades out behind the logo; the logo's entries 10-111 stay its own.
        const platform::display::Palette& shown = e().display->palette();
        for (size_t i = 10; i < 112; ++i) {
            ASSERT_EQ(shown[i], logo[i]) << "entry " << i << " in frame " << frame;
        }
        ++risenFrames;
    }
    ASSERT_EQ(scenes().state(), kStaffRollLastState);
    // Risen at about frame 1293, held until frame 1485.
    EXPECT_GT(risenFrames, 150);
    // The logo is on the screen, in the strip at its right.
    const auto& screen = e().display->screen().view();
    int logoPixels = 0;
    for (int32_t y = 0; y < 480; ++y) {
        for (int32_t x = 457; x < 640; ++x) {
            logoPixels += screen.at(x, y) >= 10 && screen.at(x, y) < 112;
        }
    }
    EXPECT_GT(logoPixels, 0);
}

}  // namespace
}  // namespace showscreens::test
