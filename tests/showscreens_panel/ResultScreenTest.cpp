// The result screen of the scored show kinds: the score counts up frame by frame along the curve,
// the buttons follow the entries seen, a pressed button acts after its blinking, the panel wipes
// open and shut, and author and title are cut on a copy.
#include <cstring>

#include "showscreens/panel/ScoreCountCurve.hpp"
#include "tests/support/ScreensFixture.hpp"
#include "tests/support/ShowProgrammes.hpp"

namespace showscreens::test {
namespace {

using panel::code::kEnd;
using panel::code::kNext;
using panel::code::kPrevious;
using panel::code::kStart;

// Client positions of the panel's controls: the engine's hit tests see x 7 pixels further right.
constexpr int32_t kShift = 7;
constexpr int32_t ButtonX() { return panel::kBoxX + panel::kButtonX + 40 - kShift; }
constexpr int32_t ButtonY(int32_t menuY, int32_t k) {
    return menuY + panel::kButtonY0 + panel::kButtonStepY * k + 17;
}

class ResultScreenTest : public ScreensFixture {
  protected:
    // A scored show of three entries whose results are set after the scoring.
    void OpenResults(std::initializer_list<int32_t> results) {
        std::vector<ShowProgrammes::EntrySpec> specs;
        for (size_t i = 0; i < results.size(); ++i) specs.push_back({1, "", "", 0});
        programme.emplace(0, specs);
        Start(0, programme->request());
        size_t i = 0;
        for (const int32_t r : results) programme->entry(i++).result = r;
        e().ChangeScene(engine::scene::kControlPanel);
    }
    void ClickButton(int32_t k) { Click(ButtonX(), ButtonY(panel::kMenuBoxYScored, k)); }
    // Frames until the panel is open (the wipe done).
    void OpenWipe() {
        RunUntil([] { return panel().wipeState() == WipeState::Open; }, 20);
    }

    std::optional<ShowProgrammes> programme;
};

TEST_F(ResultScreenTest, ScoreCountsUpAlongTheCurveAndMarksTheEntrySeen) {
    OpenResults({120, 0, 5000});
    ASSERT_EQ(e().scene, engine::scene::kControlPanel);
    ASSERT_TRUE(panel().picturesLoaded());
    EXPECT_EQ(panel().entryCount(), 3);
    EXPECT_EQ(panel().scoreState(), ScoreState::Counting);
    // Frame k shows curve[(k × 256) div 120] × 120 div 1000, until it reaches 120.
    for (int32_t k = 0;; ++k) {
        ASSERT_LT(k, 200);
        Frame();
        const int32_t expected = ScoreCountCurve()[static_cast<size_t>(k * 256 / 120)] * 120 / 1000;
        ASSERT_EQ(panel().shownScore(), expected) << "frame " << k;
        if (expected >= 120) {
            EXPECT_EQ(k, 120);
            break;
        }
        ASSERT_EQ(panel().scoreState(), ScoreState::Counting);
        // While it counts, the lamp is on "start".
        ASSERT_TRUE(panel().button(2).lamp);
    }
    EXPECT_EQ(panel().scoreState(), ScoreState::Final);
    EXPECT_TRUE(panel().entry(0).seen);
    // First of three, two unseen: "previous" and "end" are off, the lamp moves to "next".
    EXPECT_TRUE(panel().button(0).enabled);
    EXPECT_FALSE(panel().button(1).enabled);
    EXPECT_FALSE(panel().button(3).enabled);
    EXPECT_TRUE(panel().button(0).lamp);
}

TEST_F(ResultScreenTest, ButtonsStepThroughTheEntriesAndEndOnceAllAreSeen) {
    OpenResults({3, 0, 5000});
    OpenWipe();
    RunUntil([] { return panel().scoreState() == ScoreState::Final; }, 10);
    ClickButton(0);  // next
    ClickButton(1);  // ignored: a press is pending
    // The pressed button blinks for 7 frames, then acts.
    for (int i = 0; i < 6; ++i) {
        Frame();
        ASSERT_EQ(panel().entryIndex(), 0) << i;
    }
    Frame();
    EXPECT_EQ(panel().entryIndex(), 1);
    // A result of 0 needs no count: the dud mark shows at once and the entry is seen.
    EXPECT_EQ(panel().scoreState(), ScoreState::Final);
    EXPECT_TRUE(panel().entry(1).seen);
    EXPECT_TRUE(panel().button(1).enabled);
    EXPECT_FALSE(panel().button(3).enabled);

    ClickButton(0);
    RunUntil([] { return panel().entryIndex() == 2; }, 10);
    // Results above 999 show as 999: the count runs up to it and never beyond.
    int32_t highest = 0;
    RunUntil(
        [&] {
            highest = std::max(highest, panel().shownScore());
            return panel().scoreState() == ScoreState::Final;
        },
        1100);
    EXPECT_EQ(highest, 999);
    EXPECT_EQ(panel().shownScore(), 999);
    EXPECT_FALSE(panel().button(0).enabled);  // no next entry
    EXPECT_TRUE(panel().button(3).enabled);   // every entry seen
    EXPECT_TRUE(panel().button(3).lamp);

    // "previous" counts the entry up again; it stays seen.
    ClickButton(1);
    RunUntil([] { return panel().entryIndex() == 1; }, 10);
    EXPECT_TRUE(panel().button(3).enabled);
}

TEST_F(ResultScreenTest, StartPlaysTheChosenEntryAndTheResultsReturnAfterTheShow) {
    OpenResults({3, 5, 7});
    OpenWipe();
    ClickButton(0);
    RunUntil([] { return panel().entryIndex() == 1; }, 10);
    RunUntil([] { return panel().scoreState() == ScoreState::Final; }, 20);
    ClickButton(2);  // start
    // The blinking, then the wipe closes (heights 400, 324, 256, 196, 144, 0) and the show of
    // entry 1 begins.
    RunUntil([] { return panel().wipeState() == WipeState::Closing; }, 10);
    std::vector<int32_t> heights{panel().wipeHeight()};
    while (e().scene == engine::scene::kControlPanel && heights.size() < 10) {
        Frame();
        heights.push_back(panel().wipeHeight());
    }
    EXPECT_EQ(heights, (std::vector<int32_t>{400, 324, 256, 196, 144, 0}));
    EXPECT_EQ(e().scene, engine::scene::kShow);
    EXPECT_FALSE(panel().picturesLoaded());
    Frame();
    EXPECT_EQ(simulation::glue::Simulation().launcher.entry(), &programme->entry(1));
    // The show ends by itself and the result screen comes back on the same entry, now seen.
    RunUntil([this] { return e().scene == engine::scene::kControlPanel; }, 900);
    ASSERT_EQ(e().scene, engine::scene::kControlPanel);
    EXPECT_EQ(panel().entryIndex(), 1);
    EXPECT_TRUE(panel().entry(1).seen);
    EXPECT_EQ(panel().scoreState(), ScoreState::Final);
}

TEST_F(ResultScreenTest, WipeOpensOverElevenFramesFromTheMiddle) {
    OpenResults({50});
    std::vector<int32_t> heights;
    for (int i = 0; i < 12; ++i) {
        Frame();
        heights.push_back(panel().wipeHeight());
    }
    EXPECT_EQ(heights,
              (std::vector<int32_t>{0, 84, 160, 228, 288, 340, 384, 420, 448, 468, 480, 480}));
    EXPECT_EQ(panel().wipeState(), WipeState::Open);
    // Every opening wipes anew, and a click before the panel is open does nothing.
    e().ChangeScene(engine::scene::kShow);
    e().ChangeScene(engine::scene::kControlPanel);
    Frame();
    EXPECT_EQ(panel().wipeState(), WipeState::Opening);
    ClickButton(3);
    EXPECT_EQ(panel().pendingButton(), -1);
}

TEST_F(ResultScreenTest, EndClosesThePanelAndQuits) {
    OpenResults({0});
    OpenWipe();
    ASSERT_TRUE(panel().button(3).enabled);  // one entry: "end" from the start
    ClickButton(3);
    RunUntil([] { return e().scene != engine::scene::kControlPanel; }, 30);
    EXPECT_EQ(e().scene, engine::scene::kQuit);
    // Entries 10-127 went black before the screen did.
    ASSERT_TRUE(e().display);
    const platform::display::Palette shown = e().display->palette();
    for (size_t i = 10; i <= 127; ++i) EXPECT_EQ(shown[i], platform::display::Rgb{}) << i;
    Pump();
    EXPECT_TRUE(quit);
}

TEST_F(ResultScreenTest, AuthorAndTitleAreCutOnACopyAtACharacterBoundary) {
    // 20 bytes of kanji, and 15 letters followed by a kanji across byte 16.
    ShowProgrammes request(0, {{1, "花火職人見習いの太郎君", "abcdefghijklmno漢字"}});
    Start(0, request.request());
    e().ChangeScene(engine::scene::kControlPanel);
    EXPECT_EQ(panel().entry(0).author, "花火職人見習いの");
    EXPECT_EQ(panel().entry(0).title, "abcdefghijklmno");
    EXPECT_EQ(std::strlen(request.entry(0).author), 22u);  // the caller's record stays whole
    EXPECT_EQ(std::strlen(request.entry(0).title), 19u);
    Frame();  // drawing the cut texts
}

}  // namespace
}  // namespace showscreens::test
