// The result screen and the control panel through the real engine library, with scripted clicks
// as a player gives them: a scored show opens on the result screen, plays the entries the player
// starts and ends on "end"; a programme ends on the panel, whose night-scene arrow is kept.
#include "engine/settings/DataPaths.hpp"
#include "platform/core/Registry.hpp"
#include "platform/media/Bmp.hpp"
#include "platform/media/Capture.hpp"
#include "showscreens/panel/PanelLayout.hpp"
#include "tests/support/LibraryRunFixture.hpp"
#include "tests/support/ShowProgrammes.hpp"

namespace showscreens::test {
namespace {

using namespace lumivar_test;

namespace layout = showscreens::panel;

std::string ClickAt(int frame, int32_t x, int32_t y) {
    const std::string at = std::to_string(x - 7) + " " + std::to_string(y);
    return "frame " + std::to_string(frame) + " mouse down left " + at + "\n" + "frame " +
           std::to_string(frame) + " mouse up left " + at + "\n";
}

std::string ClickButton(int frame, int32_t menuY, int32_t k) {
    return ClickAt(frame, layout::kBoxX + layout::kButtonX + 40,
                   menuY + layout::kButtonY0 + layout::kButtonStepY * k + 17);
}

// Pixels of a captured frame inside the rectangle drawn in the panel's entries.
int PanelPixels(const std::filesystem::path& frames, uint64_t frame, const layout::Rect& r) {
    const auto picture = platform::gdi::LoadBmp8(platform::display::CaptureFilePath(frames, frame));
    if (!picture.ok()) return -1;
    int n = 0;
    for (int32_t y = r.top; y < r.bottom; ++y) {
        for (int32_t x = r.left; x < r.right; ++x) {
            const uint8_t p = picture.value.pixels[static_cast<size_t>(y * 640 + x)];
            n += p >= layout::kFirstPanelEntry && p <= layout::kLastPanelEntry ? 1 : 0;
        }
    }
    return n;
}

using PanelLibraryTest = LibraryRunFixture;

TEST_F(PanelLibraryTest, ScoredShowOpensOnTheResultsPlaysTheChosenEntriesAndEnds) {
    ShowProgrammes programmes(0, {{1, "星野竜造", "夜桜"}, {2, "花火好き", "はじめての花火"}});
    const int32_t menuY = layout::kMenuBoxYScored;
    // Start entry 1's show, come back, go to entry 2 and start it, come back and end.
    Script(ClickButton(40, menuY, 2) + ClickButton(700, menuY, 0) + ClickButton(720, menuY, 2) +
           ClickButton(2100, menuY, 3));
    Capture("3,30");
    EngineLibrary engine;
    ASSERT_TRUE(engine.complete());
    EXPECT_EQ(engine.Run(0, programmes.request()), 0);
    EXPECT_EQ(engine.Probe(probe::kScene), -1);
    EXPECT_EQ(engine.Probe(probe::kPreviousScene), 110);
    EXPECT_EQ(engine.Probe(probe::kEntryIndex), 1);
    EXPECT_EQ(engine.Probe(probe::kSeenEntries), 2);
    // Entry 2's two shells were the last list played.
    EXPECT_EQ(engine.Probe(probe::kLaunchesMade), 2);
    EXPECT_GT(programmes.entry(0).result, 0);
    EXPECT_GT(programmes.entry(1).result, 0);
    EXPECT_EQ(engine.Probe(probe::kLoadError), 0);
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
    // The first frames show the result screen: its boxes open from the middle of the screen
    // (present 1 is the black screen of the night scene's loading, 3 the wipe's band 198-282).
    const layout::Rect entryBox{layout::kBoxX, layout::kEntryBoxY,
                                layout::kBoxX + layout::kBoxWidth,
                                layout::kEntryBoxY + layout::kEntryBoxHeight};
    EXPECT_GT(PanelPixels(scratch / "frames", 30, entryBox),
              entryBox.width() * entryBox.height() / 2);
    EXPECT_EQ(PanelPixels(scratch / "frames", 3, layout::Rect{0, 0, 640, 190}), 0);
}

TEST_F(PanelLibraryTest, ProgrammeEndsOnThePanelAndTheSceneArrowIsKept) {
    (void)platform::registry::DeleteValue(settings::kProductKey, "DefaultBG");
    ShowProgrammes programme(8, {{1, "", "", 0}});
    // Long after the show has ended: the right arrow of the night scene, then "end".
    const int32_t arrowY = layout::kBackgroundBarY + layout::kArrowY + 12;
    Script(ClickAt(600, layout::kBoxX + layout::kArrowX0 + layout::kArrowStepX + 20, arrowY) +
           ClickButton(640, layout::kMenuBoxY, 3));
    Capture("590");
    EngineLibrary engine;
    ASSERT_TRUE(engine.complete());
    EXPECT_EQ(engine.Run(0, programme.request()), 0);
    EXPECT_EQ(engine.Probe(probe::kScene), -1);
    EXPECT_EQ(engine.Probe(probe::kPreviousScene), 110);
    EXPECT_EQ(engine.Probe(probe::kBackgroundIndex), 7);  // the player's default 6, one on
    EXPECT_EQ(settings::ReadDefaultBackground().backgroundIndex, 7);
    const layout::Rect menu{layout::kBoxX, layout::kMenuBoxY, layout::kBoxX + layout::kBoxWidth,
                            layout::kMenuBoxY + layout::kMenuBoxHeight};
    EXPECT_GT(PanelPixels(scratch / "frames", 590, menu), menu.width() * menu.height() / 2);
}

}  // namespace
}  // namespace showscreens::test
