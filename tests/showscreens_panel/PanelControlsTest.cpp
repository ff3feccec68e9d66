// The in-show control panel: the controls of each show kind, the sky level with its preview
// film and transition film, the night-scene and music selectors, the way back to the show, and
// how a show comes to the panel.
#include <array>
#include <string>
#include <vector>

#include "engine/core/EngineScenery.hpp"
#include "engine/music/TrackTitles.hpp"
#include "engine/settings/DataPaths.hpp"
#include "platform/core/Registry.hpp"
#include "tests/support/DiscWithout.hpp"
#include "tests/support/ScreensFixture.hpp"
#include "tests/support/ShowProgrammes.hpp"

namespace showscreens::test {
namespace {

constexpr int32_t kShift = 7;
// Client positions of the controls of the panel without an entry box.
constexpr int32_t ButtonX() { return panel::kBoxX + panel::kButtonX + 40 - kShift; }
constexpr int32_t ButtonY(int32_t k) {
    return panel::kMenuBoxY + panel::kButtonY0 + panel::kButtonStepY * k + 17;
}
constexpr int32_t SkyX(int32_t k) {
    return panel::kBoxX + panel::kSkyButtonX0 + panel::kSkyButtonStepX * k + 15 - kShift;
}
constexpr int32_t SkyY() { return panel::kMenuBoxY + panel::kSkyButtonY + 16; }
constexpr int32_t ArrowX(int32_t k) {
    return panel::kBoxX + panel::kArrowX0 + panel::kArrowStepX * k + 20 - kShift;
}
constexpr int32_t kBackgroundArrowY = panel::kBackgroundBarY + panel::kArrowY + 12;
constexpr int32_t kMusicArrowY = panel::kMusicBarY + panel::kArrowY + 12;

class PanelControlsTest : public ScreensFixture {
  protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        (void)platform::registry::DeleteValue(settings::kProductKey, "DefaultBG");
    }
    // A show of `kind` with one programme, on night scene `background`, with the panel open.
    void OpenPanel(int32_t kind, int32_t background) {
        programme.emplace(kind, std::vector<ShowProgrammes::EntrySpec>{{2, "", "", 0}});
        Start(0, programme->request());
        engine::Music().SelectTrack(0);  // the programme has no music
        engine::Values().BackgroundIndex = background;
        engine::SetSceneryBackground(background);
        e().ChangeScene(engine::scene::kShow);
        Frame();
        e().ChangeScene(engine::scene::kControlPanel);
        RunUntil([] { return panel().wipeState() == WipeState::Open; }, 20);
    }
    static settings::DefaultBackground Saved() { return settings::ReadDefaultBackground(); }

    std::optional<ShowProgrammes> programme;
};

// The buttons of each kind (code, drawn, clickable), top to bottom.
TEST_F(PanelControlsTest, EachKindHasItsButtonsCaptionAndBars) {
    struct Case {
        int32_t kind;
        std::array<int32_t, 4> codes;
        std::array<bool, 4> clickable;
        bool bars;
    };
    const Case cases[] = {
        {5, {2, 11, 6, 9}, {false, false, true, true}, false},
        {7, {2, 12, 6, 9}, {false, false, true, true}, true},
        {8, {2, 0, 6, 9}, {false, false, true, true}, true},
        {10, {2, 5, 8, 9}, {false, true, true, true}, true},
        {11, {2, 0, 7, 9}, {false, false, true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        panel().Open(c.kind);
        for (int32_t k = 0; k < 4; ++k) {
            EXPECT_EQ(panel().button(k).code, c.codes[static_cast<size_t>(k)]);
            EXPECT_EQ(panel().button(k).enabled && panel().button(k).visible,
                      c.clickable[static_cast<size_t>(k)]);
        }
        EXPECT_EQ(panel().button(1).visible, c.kind != 8 && c.kind != 11);
        EXPECT_EQ(panel().arrow(0, 0).visible, c.bars);
        EXPECT_STRNE(panel::CaptionForKind(c.kind), "");
    }
}

TEST_F(PanelControlsTest, AppraisalShowsItsScoreOrTheDudMarkInButtonOne) {
    OpenPanel(5, 6);
    const int32_t result = programme->entry(0).result;
    ASSERT_GT(result, 0);
    RunUntil([] { return panel().scoreState() == ScoreState::Final; }, 1100);
    EXPECT_EQ(panel().shownScore(), std::min(result, 999));
    // The back buffer shows the panel's digits over button 1 (entries 10-123).
    const auto& back = *e().backBuffer();
    const platform::display::Rect b = panel().button(1).rect;
    int panelPixels = 0;
    for (int32_t y = b.top; y < b.bottom; ++y) {
        for (int32_t x = b.left; x < b.right; ++x) {
            const uint8_t p = back.view().at(x, y);
            panelPixels += p >= panel::kFirstPanelEntry && p <= panel::kLastPanelEntry ? 1 : 0;
        }
    }
    EXPECT_GT(panelPixels, b.width() * b.height() / 2);
}

TEST_F(PanelControlsTest, SkyLevelButtonsChangeTheLevelAndSaveTheChoice) {
    OpenPanel(8, 6);
    ASSERT_EQ(engine::Values().SkyLevel, 1);
    ASSERT_TRUE(panel().skyButton(1).lit);
    // The lit button: nothing changes, no film.
    Click(SkyX(1), SkyY());
    EXPECT_EQ(engine::Values().SkyLevel, 1);
    EXPECT_EQ(panel().previewState(), 0);
    // Up to the sky: level 2, the near-to-sky film plays, the choice is kept.
    Click(SkyX(0), SkyY());
    EXPECT_EQ(engine::Values().SkyLevel, 2);
    EXPECT_TRUE(panel().skyButton(0).lit);
    EXPECT_FALSE(panel().skyButton(1).lit);
    EXPECT_EQ(panel().previewState(), 2);
    EXPECT_EQ(Saved().skyLevel, 2);
    EXPECT_EQ(Saved().backgroundIndex, 6);
    EXPECT_EQ(panel().stream(), nullptr);  // scene 6 has no transition film
    // From the sky to the far view: film 0 backwards, then film 1 backwards, 9 frames each.
    Click(SkyX(2), SkyY());
    EXPECT_EQ(engine::Values().SkyLevel, 0);
    std::vector<std::pair<int32_t, int32_t>> film;
    for (int i = 0; i < 19; ++i) {
        film.emplace_back(panel().previewFilm(), panel().previewFrame());
        Frame();
    }
    EXPECT_EQ(film[0], (std::pair{0, 8}));
    EXPECT_EQ(film[8], (std::pair{0, 0}));
    EXPECT_EQ(film[9], (std::pair{1, 8}));
    EXPECT_EQ(film[17], (std::pair{1, 0}));
    EXPECT_EQ(film[18], (std::pair{4, film[18].second}));  // idle: the far view's film
}

TEST_F(PanelControlsTest, TransitionFilmTakesThePaletteAndGivesItBack) {
    OpenPanel(8, 10);
    const platform::display::Palette before = e().display->palette();
    Click(SkyX(0), SkyY());  // level 1 to 2 on the mountain scene
    ASSERT_NE(panel().stream(), nullptr);
    EXPECT_EQ(panel().stream()->groupCount(), 5);
    EXPECT_EQ(panel().stream()->totalFrames(), 10);
    EXPECT_EQ(e().drawSuspended, 1);
    EXPECT_FALSE(engine::Globals().cursorSprite.visible());
    EXPECT_EQ(e().display->palette(), panel().stream()->palette());
    Frame();
    // The film's frames cover the screen at zoom 2.
    EXPECT_NE(e().backBuffer()->view().at(638, 478), 0);
    EXPECT_NE(e().backBuffer()->view().at(1, 1), 0);
    RunUntil([] { return panel().stream() == nullptr; }, 20);
    EXPECT_EQ(panel().stream(), nullptr);
    EXPECT_EQ(e().drawSuspended, 0);
    EXPECT_TRUE(engine::Globals().cursorSprite.visible());
    // The panel's colours are back.
    const platform::display::Palette after = e().display->palette();
    for (int32_t i = panel::kFirstPanelEntry; i <= panel::kLastPanelEntry; ++i) {
        ASSERT_EQ(after[static_cast<size_t>(i)], before[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(Saved().skyLevel, 2);
    EXPECT_EQ(Saved().backgroundIndex, 10);
}

TEST_F(PanelControlsTest, BackgroundArrowsStopAtFiveAndEightAndSaveTheScene) {
    OpenPanel(8, 5);
    Click(ArrowX(0), kBackgroundArrowY);
    EXPECT_EQ(engine::Values().BackgroundIndex, 5);
    EXPECT_EQ(panel().arrow(0, 0).pressCounter, 4);
    for (const int32_t expected : {6, 7, 8, 8}) {
        Click(ArrowX(1), kBackgroundArrowY);
        EXPECT_EQ(engine::Values().BackgroundIndex, expected);
        EXPECT_EQ(engine::TheScenery().background(), expected);
    }
    EXPECT_EQ(Saved().backgroundIndex, 8);
    EXPECT_EQ(Saved().skyLevel, 1);
}

// The music bar's text between its two arrows, as shown.
std::vector<uint8_t> MusicBarText() {
    std::vector<uint8_t> pixels;
    const auto view = engine::TheEngine().backBuffer()->view();
    for (int32_t y = panel::kMusicBarY + 2; y < panel::kMusicBarY + panel::kBarHeight - 2; ++y) {
        for (int32_t x = panel::kBoxX + panel::kBarTextX;
             x < panel::kBoxX + panel::kArrowX0 + panel::kArrowStepX; ++x)
            pixels.push_back(view.at(x, y));
    }
    return pixels;
}

// A song of the data disc as a box names it: its title without the blanks before it.
std::string Song(int32_t track) {
    std::string title = engine::TitledTrack(engine::kDiscGameData, track);
    return title.erase(0, title.find_first_not_of(' '));
}

// Track files gone from the disc: the panel names no song for such a track, and each one the
// show needs is named in one box however often it comes round (the panel's night-scene track on
// every return to the panel, the chosen track on every start).
TEST_F(PanelControlsTest, AMissingTrackIsNotTitledAndNamedOnce) {
    const lumivar_test::DiscWithout disc("panel", {"Track04.ogg", "Track15.ogg"});
    OpenPanel(8, 6);  // night scene 6 plays track 15 on the panel
    RunUntil([] { return false; }, 8);
    auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("「" + Song(15) + "」"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find((disc.folder() / "Track15.ogg").string()), std::string::npos);

    const std::vector<uint8_t> none = MusicBarText();  // no music chosen
    const std::string titles[] = {engine::TitledTrack(engine::kDiscGameData, 2),
                                  engine::TitledTrack(engine::kDiscGameData, 3),
                                  engine::kNoTrackTitle};
    std::vector<uint8_t> shown;
    for (const std::string& title : titles) {
        Click(ArrowX(1), kMusicArrowY);
        RunUntil([] { return false; }, 8);
        EXPECT_EQ(engine::Music().TrackTitle(), title);
        shown = MusicBarText();
        if (engine::Music().SelectedTrack() == 2) {
            EXPECT_NE(shown, none);
        }
    }
    EXPECT_EQ(engine::Music().SelectedTrack(), 4);
    EXPECT_EQ(shown, none);

    // Started twice, back on the panel twice: the chosen track is named once more, and that is all.
    for (int round = 0; round < 2; ++round) {
        Click(ButtonX(), ButtonY(2));
        RunUntil([this] { return e().scene == engine::scene::kShow; }, 30);
        RunUntil([this] { return e().scene == engine::scene::kControlPanel; }, 2000);
        ASSERT_EQ(e().scene, engine::scene::kControlPanel);
        RunUntil([] { return panel().wipeState() == WipeState::Open; }, 30);
    }
    boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].text.find("「" + Song(4) + "」"), std::string::npos) << boxes[1].text;
    EXPECT_NE(boxes[1].text.find((disc.folder() / "Track04.ogg").string()), std::string::npos);
}

TEST_F(PanelControlsTest, StartReturnsToTheShowWhichPlaysAgain) {
    OpenPanel(8, 6);
    const platform::display::Palette opened = e().display->palette();
    Click(ButtonX(), ButtonY(2));
    RunUntil([this] { return e().scene != engine::scene::kControlPanel; }, 30);
    EXPECT_EQ(e().scene, engine::scene::kShow);
    // The stars draw with their own colours again; the panel's are gone.
    const platform::display::Palette shown = e().display->palette();
    for (size_t i = panel::kFirstStarEntry; i < panel::kFirstStarEntry + panel::kStarEntries; ++i) {
        EXPECT_EQ(shown[i], opened[i]) << i;
        EXPECT_NE(shown[i], platform::display::Rgb{}) << i;
    }
    EXPECT_LE(e().framesInShow, 1);  // the change came within the frame
    EXPECT_EQ(simulation::glue::Simulation().launcher.entry(), &programme->entry(0));
    RunUntil([] { return simulation::glue::Simulation().launcher.nextItem() == 2; }, 200);
    EXPECT_EQ(simulation::glue::Simulation().launcher.nextItem(), 2);  // both shells again
}

TEST_F(PanelControlsTest, RepeatLoopsTheProgramme) {
    OpenPanel(10, 6);
    Click(ButtonX(), ButtonY(1));
    RunUntil([this] { return e().scene == engine::scene::kShow; }, 30);
    ASSERT_TRUE(simulation::glue::Simulation().launcher.IsLooping());
    // The list starts again once it has run out; the show never ends by itself.
    int restarts = 0;
    int32_t last = 0;
    for (int i = 0; i < 400; ++i) {
        Frame();
        const int32_t next = simulation::glue::Simulation().launcher.nextItem();
        if (next < last) ++restarts;
        last = next;
    }
    EXPECT_GE(restarts, 2);
    EXPECT_EQ(e().scene, engine::scene::kShow);
}

TEST_F(PanelControlsTest, AFinishedProgrammeEndsOnThePanel) {
    programme.emplace(8, std::vector<ShowProgrammes::EntrySpec>{{1, "", "", 0}});
    Start(0, programme->request());
    engine::Music().SelectTrack(0);  // the programme has no music
    e().ChangeScene(engine::scene::kShow);
    RunUntil([this] { return e().scene != engine::scene::kShow; }, 900);
    EXPECT_EQ(e().scene, engine::scene::kControlPanel);
    EXPECT_TRUE(panel().picturesLoaded());
    EXPECT_EQ(panel().panelMode(), 8);
}

// Free mode without a request: the launcher has no list, so the show runs until the player
// ends it.
TEST_F(PanelControlsTest, AShowWithoutARequestKeepsRunning) {
    Start(5, nullptr);
    e().ChangeScene(engine::scene::kShow);
    RunUntil([this] { return e().scene != engine::scene::kShow; }, 300);
    EXPECT_EQ(e().scene, engine::scene::kShow);
}

// Key 0xF3 in the show toggles the score panel: the partial scores' captions in cyan at x 460
// and their numbers in the digit font at x 560.
TEST_F(PanelControlsTest, ScorePanelKeyShowsThePartialScores) {
    programme.emplace(5, std::vector<ShowProgrammes::EntrySpec>{{2, "", "", 0}});
    Start(0, programme->request());
    e().ChangeScene(engine::scene::kShow);
    const auto count = [this](int32_t left, int32_t right, uint8_t index) {
        int n = 0;
        for (int32_t y = 0; y < 250; ++y) {
            for (int32_t x = left; x < right; ++x) n += e().backBuffer()->view().at(x, y) == index;
        }
        return n;
    };
    Frame();
    const int cyanBefore = count(460, 560, 6);
    platform::input::InjectKey(engine::Values().mainWindow, 0xF3, true);
    Frame();
    EXPECT_EQ(engine::Settings().Int("bPalam"), 1);
    EXPECT_GT(count(460, 560, 6), cyanBefore + 100);
    EXPECT_GT(count(560, 624, 1), 50);  // the white digits
}

}  // namespace
}  // namespace showscreens::test
