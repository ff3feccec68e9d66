// The rhythm screens opened from the series menu and driven by scripted clicks and keys, frame by
// frame under the virtual clock: the hand-over from the menu and back, a scored round with its
// timing windows, bonus shells, the shell limit, the name entry, the result and the replay, the
// start menu's arrows over the menu, and free launching with its night scene.
#include <string>
#include <string_view>
#include <vector>

#include "engine/settings/DataPaths.hpp"
#include "platform/core/Registry.hpp"
#include "showscreens/keyscores/HighScoreScreen.hpp"
#include "showscreens/keywidgets/KeyCounters.hpp"
#include "showscreens/rhythm/RhythmScreen.hpp"
#include "tests/showscreens_keymodes/KeyModesFixture.hpp"

namespace showscreens::test {
namespace {

namespace vk = platform::input;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Presets 0-3 of the scripted rounds: weights 3 and 2, none, and a weight without its second digit.
constexpr std::string_view kPresetIndex = "1\r\n11 12 13 14 15 16 17 18 19\r\n";
std::string PresetStrings() {
    std::string text = "18\r\n";
    for (int i = 0; i < 9; ++i) text += "S4K0PX0\r\n";
    for (const char* s : {"I03S5K0PX012", "I02S5K0PX345", "S5K0PX6", "I9S5K0PX7", "I01S4K0PX1",
                          "I01S4K0PX2", "I01S4K0PX3", "I01S4K0PX4", "I01S4K0PX5"}) {
        text += std::string(s) + "\r\n";
    }
    return text;
}

// The timing table of the next scripted round.
std::string g_timing;

// The rhythm game on the scripted presets and timing table.
class ScriptedRhythm final : public RhythmScreen {
  protected:
    void LoadRound(int32_t set, int32_t position) override {
        RhythmScreen::LoadRound(set, position);
        controller_.Launcher().LoadPresetsFrom(Bytes(kPresetIndex), Bytes(PresetStrings()), 0);
        timing_.LoadFrom(Bytes(g_timing));
    }
};

std::unique_ptr<KeyScreen> MakeScripted(KeyScreenKind kind, int32_t argument) {
    if (kind == KeyScreenKind::Rhythm) return std::make_unique<ScriptedRhythm>();
    if (kind == KeyScreenKind::HighScore) return std::make_unique<HighScoreScreen>(argument);
    return CreateGameScreen(kind);
}

class RhythmScreenTest : public KeyModesFixture {
  protected:
    void SetUp() override {
        KeyModesFixture::SetUp();
        HighScoreTable tables;
        tables.Clear();
    }
    RhythmScreen* rhythm() const { return dynamic_cast<RhythmScreen*>(manager()->screen()); }

    // The series menu's button: 0 the rhythm game, 1 free launching.
    void OpenFromSeriesMenu(int32_t button) {
        StartKeyModes();
        WaitForInput();
        ClickButton(1);
        Frames(10);
        ASSERT_EQ(manager()->state(), KeyMenu::Series);
        WaitForInput();
        ClickButton(button);
        Frames(10);
        ASSERT_NE(rhythm(), nullptr);
    }
    void WaitForScreenInput() {
        while (rhythm()->inputLock() >= 0) Frame();
    }
    void ClickStartButton(int32_t b) {
        WaitForScreenInput();
        ClickRect(rhythm()->StartButtonRect(b));
    }
    void ClickResultButton(int32_t b) {
        WaitForScreenInput();
        ClickRect(rhythm()->ResultButtonRect(b));
    }
    // Frames until the play time reaches `ms`.
    void PlayUntil(int32_t ms) {
        ASSERT_LT(RunUntil([&] { return rhythm()->PlayTime() >= ms; }, 2000), 2000);
    }
    // Starts the round and runs the 45 frames until the music and the input begin.
    void StartRound() {
        ClickStartButton(RhythmScreen::kStart);
        Frames(10);
        ASSERT_EQ(rhythm()->state(), RhythmScreen::kPlay);
        EXPECT_EQ(e().scene, engine::scene::kShow);
        // Until the music starts 45 frames later, time stands still and keys do nothing.
        Frame();
        EXPECT_FALSE(rhythm()->InputOn());
        EXPECT_EQ(rhythm()->PlayTime(), 0);
        EXPECT_EQ(RunUntil([&] { return rhythm()->InputOn(); }, 100), 44);
    }
    int32_t Logged() { return rhythm()->Controller().Launcher().Log().Count(); }
    // Frames until the play has ended and the screen shows the name entry or the result.
    void RunToTheEnd() {
        ASSERT_LT(RunUntil([&] { return rhythm()->state() != RhythmScreen::kPlay; }, 3000), 3000);
    }
};

TEST_F(RhythmScreenTest, TheSeriesMenuHandsOverToTheRhythmScreenAndGetsItBack) {
    OpenFromSeriesMenu(0);
    RhythmScreen* r = rhythm();
    EXPECT_EQ(manager()->state(), KeyMenu::Screen);
    EXPECT_EQ(r->state(), RhythmScreen::kStartMenu);
    EXPECT_EQ(e().scene, engine::scene::kKeyMenus);
    EXPECT_EQ(r->StartButtonCount(), 6);
    EXPECT_EQ(manager()->advisor()->message(), 4);
    EXPECT_EQ(manager()->advisor()->balloonKind(), 2);
    // The arrows move at once under a 3-frame lock; one that cannot move changes nothing.
    ClickStartButton(RhythmScreen::kPreviousSet);
    EXPECT_EQ(r->inputLock(), 3);
    EXPECT_EQ(r->Presets().Index(), 0);
    ClickStartButton(RhythmScreen::kNextTrack);
    EXPECT_EQ(r->Tracks().Position(), 1);
    EXPECT_EQ(r->chosenButton(), RhythmScreen::kNextTrack);
    Frames(3);
    EXPECT_EQ(r->chosenButton(), -1);
    ClickStartButton(RhythmScreen::kNextSet);
    EXPECT_EQ(r->Presets().Index(), 1);
    // Leaving waits for the 10-frame lock, then the menu is back.
    ClickStartButton(RhythmScreen::kLeave);
    Frames(9);
    EXPECT_NE(manager()->screen(), nullptr);
    Frame();
    EXPECT_EQ(manager()->screen(), nullptr);
    EXPECT_EQ(manager()->state(), KeyMenu::Series);
    EXPECT_EQ(manager()->screensOpened(), 1);
}

// Windows 300-900 ms (3 points) and 1200-1800 ms (3 points), five shells.
TEST_F(RhythmScreenTest, ARoundIsScoredAgainstItsWindowsAndNamedInTheTable) {
    g_timing = "100 5 2\n300 900 3 S6K0PX9\n1200 1800 3 S6K0PX8\n";
    SetKeyScreenMakerForTest(&MakeScripted);
    OpenFromSeriesMenu(0);
    StartRound();
    EXPECT_EQ(rhythm()->Remaining(), 5);
    EXPECT_EQ(rhythm()->Timing().TotalPoints(), 6);

    // In the first window: weight 3 and its bonus shell, then a weight without two digits.
    PlayUntil(350);
    PressKey('1');
    EXPECT_EQ(Logged(), 1);
    Frame();
    EXPECT_EQ(rhythm()->HitFlags(), RhythmScreen::kInWindow | RhythmScreen::kLaunchedInWindow);
    EXPECT_EQ(rhythm()->CurrentWindow(), 0);
    EXPECT_EQ(rhythm()->CurrentWindowPoints(), 3);
    EXPECT_EQ(Logged(), 2);  // the bonus
    EXPECT_EQ(rhythm()->Remaining(), 4);
    PressKey(vk::VK_NUMPAD0 + 4);
    Frame();
    EXPECT_EQ(Logged(), 3);  // no second bonus
    EXPECT_EQ(rhythm()->Remaining(), 3);
    // Between the windows: a shell, no hits, no bonus.
    PlayUntil(1000);
    EXPECT_EQ(rhythm()->HitFlags(), 0);
    PressKey('2');
    Frame();
    EXPECT_EQ(Logged(), 4);
    EXPECT_EQ(rhythm()->Remaining(), 2);
    // The second window: 2 + 2 hits for 3 points.
    PlayUntil(1250);
    PressKey('2');
    Frame();
    EXPECT_EQ(Logged(), 6);
    PressKey('2');
    Frame();
    EXPECT_EQ(rhythm()->Remaining(), 0);
    // The last shell closed the input at once: keys launch nothing more.
    EXPECT_FALSE(rhythm()->InputOn());
    const int32_t logged = Logged();
    PressKey('1');
    Frame();
    PressKey('1');
    EXPECT_EQ(Logged(), logged);

    RunToTheEnd();
    // Credits 3 (3 hits of 3) + 2 (4 hits of 3) of 6 points, of 100.
    EXPECT_EQ(rhythm()->Score(), 83);
    EXPECT_EQ(rhythm()->Rank(), 0);
    ASSERT_EQ(rhythm()->state(), RhythmScreen::kNameEntry);
    ASSERT_NE(rhythm()->NameEntry(), nullptr);
    EXPECT_EQ(rhythm()->HighScores(), nullptr);  // the name entry holds the tables
    EXPECT_EQ(e().scene, engine::scene::kKeyMenus);
    WaitForScreenInput();
    Frames(10);
    for (const uint32_t key : {uint32_t{'R'}, uint32_t{'Y'}, uint32_t{vk::VK_RETURN}})
        PressKey(key);
    ASSERT_LT(RunUntil([&] { return rhythm()->state() == RhythmScreen::kResult; }, 30), 30);
    ASSERT_NE(rhythm()->HighScores(), nullptr);
    EXPECT_EQ(rhythm()->HighScores()->Entry(1, 0).score, 83);
    EXPECT_EQ(rhythm()->HighScores()->Entry(1, 0).name, "ry");
    {
        const HighScoreTable stored;
        EXPECT_EQ(stored.Entry(1, 0).name, "ry");
        EXPECT_EQ(stored.Recent(1, 0).score, 83);
    }
    EXPECT_EQ(manager()->advisor()->message(), 28 + ScoreRankIndex(83));

    // A replay runs the logged launches to the music; a click ends it.
    ClickResultButton(RhythmScreen::kReplayButton);
    Frames(10);
    ASSERT_EQ(rhythm()->state(), RhythmScreen::kReplay);
    EXPECT_EQ(e().scene, engine::scene::kShow);
    WaitForScreenInput();
    Frames(50);
    EXPECT_EQ(rhythm()->state(), RhythmScreen::kReplay);
    EXPECT_GT(rhythm()->Controller().Launcher().Log().ReadIndex(), 0);
    Click(300, 200);
    Frame();
    EXPECT_EQ(rhythm()->state(), RhythmScreen::kResult);
    EXPECT_EQ(rhythm()->Score(), 83);

    ClickResultButton(RhythmScreen::kLeaveButton);
    Frames(10);
    EXPECT_EQ(manager()->screen(), nullptr);
    EXPECT_EQ(manager()->state(), KeyMenu::Series);
}

TEST_F(RhythmScreenTest, ScoresAreHeldTo100AndAScoreOf0IsNotEntered) {
    SetKeyScreenMakerForTest(&MakeScripted);
    // Top score 250: a window met exactly would be 250.
    g_timing = "250 5 1\n300 900 3 S6K0PX9\n";
    OpenFromSeriesMenu(0);
    StartRound();
    PlayUntil(350);
    PressKey('1');
    RunToTheEnd();
    EXPECT_EQ(rhythm()->Score(), 100);
    ASSERT_EQ(rhythm()->state(), RhythmScreen::kNameEntry);
    // Ending the name entry without a name, then playing again without a launch.
    WaitForScreenInput();
    PressKey(vk::VK_RETURN);
    ASSERT_LT(RunUntil([&] { return rhythm()->state() == RhythmScreen::kResult; }, 30), 30);
    ClickResultButton(RhythmScreen::kAgainButton);
    Frames(10);
    ASSERT_EQ(rhythm()->state(), RhythmScreen::kStartMenu);
    StartRound();
    RunToTheEnd();
    EXPECT_EQ(rhythm()->Score(), 0);
    EXPECT_EQ(rhythm()->Rank(), HighScoreTable::kNotEntered);
    EXPECT_EQ(rhythm()->state(), RhythmScreen::kResult);
    ASSERT_NE(rhythm()->HighScores(), nullptr);
    EXPECT_EQ(rhythm()->HighScores()->Recent(1, 0).score, 0);
    EXPECT_EQ(rhythm()->HighScores()->Recent(1, 1).score, 100);
    EXPECT_EQ(rhythm()->HighScores()->Entry(1, 1).score, 0);
}

// A round whose timing file is missing still plays (30 shells) and scores 0.
TEST_F(RhythmScreenTest, AMissingTimingFileGivesARoundThatScoresZero) {
    g_timing = "";
    SetKeyScreenMakerForTest(&MakeScripted);
    OpenFromSeriesMenu(0);
    StartRound();
    EXPECT_EQ(rhythm()->Remaining(), kUntimedShellCount);
    PlayUntil(100);
    PressKey('1');
    Frame();
    EXPECT_EQ(rhythm()->Remaining(), kUntimedShellCount - 1);
    RunToTheEnd();
    EXPECT_EQ(rhythm()->Score(), 0);
    EXPECT_EQ(rhythm()->state(), RhythmScreen::kResult);
}

// The rhythm screen built while its pictures are looked for on a disc that is not there.
std::unique_ptr<KeyScreen> MakeWithoutDisc(KeyScreenKind kind, int32_t argument) {
    namespace reg = platform::registry;
    engine::Engine& e = engine::TheEngine();
    const settings::DataPaths kept = e.dataPaths;
    (void)reg::SetDword(settings::kProductKey, "LoadMode", ~settings::kCategoryKeyGameImages);
    (void)reg::SetString(settings::kProductKey, "Install Dir", "inst");
    (void)reg::SetString(settings::kProductKey, "CD Dir", "no-disc\\");
    e.dataPaths = settings::DataPaths();
    for (const char* name : {"LoadMode", "Install Dir", "CD Dir"}) {
        (void)reg::DeleteValue(settings::kProductKey, name);
    }
    std::unique_ptr<KeyScreen> screen = CreateGameScreen(kind);
    e.dataPaths = kept;
    (void)argument;
    return screen;
}

TEST_F(RhythmScreenTest, AScreenWhosePicturesAreMissingLeavesItsMenuUsable) {
    SetKeyScreenMakerForTest(&MakeWithoutDisc);
    StartKeyModes();
    WaitForInput();
    ClickButton(1);
    Frames(10);
    WaitForInput();
    ClickButton(0);
    Frames(10);
    EXPECT_EQ(manager()->screen(), nullptr);
    EXPECT_EQ(manager()->state(), KeyMenu::Series);
    EXPECT_EQ(manager()->screensRefused(), 1);
    EXPECT_TRUE(manager()->picturesLoaded());
}

TEST_F(RhythmScreenTest, TheStartMenusArrowsAreDrawnWithTheirColourKey) {
    OpenFromSeriesMenu(1);  // free launching: all eight buttons, the night-scene arrows too
    Frame();
    const auto back = e().backBuffer()->view();
    for (const int32_t b :
         {RhythmScreen::kPreviousSet, RhythmScreen::kNextSet, RhythmScreen::kPreviousTrack,
          RhythmScreen::kNextTrack, RhythmScreen::kPreviousScene, RhythmScreen::kNextScene}) {
        const platform::display::Rect r = rhythm()->StartButtonRect(b);
        // The arrow's corner is clear in its cell: the menu shows through, not the key colour.
        EXPECT_NE(back.at(r.left + 1, r.top + 1), 0) << "button " << b;
        EXPECT_NE(back.at(r.right - 2, r.bottom - 2), 0) << "button " << b;
    }
}

TEST_F(RhythmScreenTest, FreeLaunchingHasANightSceneAndEndsWithAClick) {
    OpenFromSeriesMenu(1);
    RhythmScreen* r = rhythm();
    ASSERT_TRUE(r->HasSceneChoice());
    EXPECT_EQ(r->StartButtonCount(), 8);
    EXPECT_EQ(manager()->advisor()->message(), 5);
    ClickStartButton(RhythmScreen::kPreviousScene);  // already the first scene
    EXPECT_EQ(r->Scenes().Scene(), SceneSelector::kFirst);
    ClickStartButton(RhythmScreen::kNextScene);
    EXPECT_EQ(r->Scenes().Scene(), SceneSelector::kFirst + 1);
    StartRound();
    EXPECT_EQ(engine::Values().BackgroundIndex, SceneSelector::kFirst + 1);
    EXPECT_EQ(r->Remaining(), RhythmFreeScreen::kFreeShells);
    for (int i = 0; i < 3; ++i) {
        PressKey('1' + i);
        Frame();
    }
    EXPECT_EQ(r->Remaining(), RhythmFreeScreen::kFreeShells);  // no limit
    EXPECT_TRUE(r->InputOn());
    Click(300, 200);
    Frames(9);
    EXPECT_EQ(r->state(), RhythmScreen::kPlay);
    Frame();
    EXPECT_EQ(r->state(), RhythmScreen::kStartMenu);
    EXPECT_EQ(e().scene, engine::scene::kKeyMenus);
    EXPECT_EQ(engine::Values().BackgroundIndex, 0);
}

}  // namespace
}  // namespace showscreens::test
