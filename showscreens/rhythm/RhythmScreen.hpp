// The two games of the series menu. In RhythmScreen the player launches the nine presets of a
// firework set to a music track: the track's timing table says in which windows of play time
// launches count and how many each window wants; the number of shells is limited, the score
// (0-100) goes into high-score table 1 with name entry, and the round can be replayed to the
// music. RhythmFreeScreen is the same without limit and score, with a choice of night scene; a
// click ends its play.
//
// The manager makes a screen when its menu button is chosen and deletes it once Move returns 0.
// Input runs on frame locks: a click chooses a button with a 10-frame lock (3 for the arrows) and
// its action runs in the frame the lock reaches 0.
//
// States: 0 start menu (scene 1024), 1 play (scene 100), 2 result (scene 1024), 3 name entry,
// 4 replay (scene 100). The free screen knows 0 and 1 only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "showscreens/highscore/HighScoreTable.hpp"
#include "showscreens/keybase/KeyPictures.hpp"
#include "showscreens/keybase/KeyScreen.hpp"
#include "showscreens/keylaunchers/PresetLauncher.hpp"
#include "showscreens/keywidgets/KeyCounters.hpp"
#include "showscreens/keywidgets/KeySelectors.hpp"
#include "showscreens/keywidgets/KeyStrips.hpp"
#include "showscreens/keywidgets/PresetPalette.hpp"
#include "showscreens/rhythm/MusicTimingTable.hpp"

namespace showscreens {

class NameEntryScreen;

class RhythmScreen : public KeyScreen {
  public:
    enum State : int32_t { kStartMenu = 0, kPlay = 1, kResult = 2, kNameEntry = 3, kReplay = 4 };
    enum StartButton : int32_t {
        kPreviousSet = 0,
        kNextSet = 1,
        kPreviousTrack = 2,
        kNextTrack = 3,
        kStart = 4,
        kLeave = 5,
        kPreviousScene = 6,
        kNextScene = 7,
    };
    enum ResultButton : int32_t { kReplayButton = 0, kAgainButton = 1, kLeaveButton = 2 };
    static constexpr int32_t kHighScoreTable = 1;
    static constexpr int32_t kStartDelayFrames = 45;
    static constexpr int32_t kMaxScore = 100;
    // Hit flags: the play time lies in a window; a shell went up inside the current window.
    static constexpr int32_t kInWindow = 1;
    static constexpr int32_t kLaunchedInWindow = 2;

    // The start menu with the preset controller's launcher (on the engine's services).
    RhythmScreen();
    // A test's launcher services and joystick.
    RhythmScreen(KeyLaunchServices& services, std::unique_ptr<engine::Joystick> joystick);
    ~RhythmScreen() override;

    int32_t Move(int32_t frames) override;
    void Key(int32_t key) override;
    void Mouse(int32_t x, int32_t y) override;
    void Draw() override;
    // False when the start menu's pictures did not load: the menu then stays.
    [[nodiscard]] bool Opened() const override { return static_cast<bool>(background_); }

    [[nodiscard]] int32_t Score() const { return score_; }
    [[nodiscard]] int32_t Rank() const { return rank_; }
    [[nodiscard]] bool InputOn() const { return inputOn_ != 0; }
    [[nodiscard]] int32_t HitFlags() const { return hitFlags_; }
    [[nodiscard]] int32_t CurrentWindow() const { return window_; }
    [[nodiscard]] int32_t CurrentWindowPoints() const { return windowPoints_; }
    [[nodiscard]] int32_t Remaining() const { return remaining_.Count(); }
    [[nodiscard]] int32_t PlayTime() const { return playTime_; }
    [[nodiscard]] bool HasSceneChoice() const { return hasSceneChoice_ != 0; }
    [[nodiscard]] const MusicTimingTable& Timing() const { return timing_; }
    [[nodiscard]] MusicTimingTable& Timing() { return timing_; }
    [[nodiscard]] PresetController& Controller() { return controller_; }
    [[nodiscard]] const TrackSelector& Tracks() const { return track_; }
    [[nodiscard]] const SceneSelector& Scenes() const { return scene_; }
    [[nodiscard]] const PresetPalette& Presets() const { return presets_; }
    [[nodiscard]] NameEntryScreen* NameEntry() const { return nameEntry_.get(); }
    [[nodiscard]] const HighScoreTable* HighScores() const { return highScores_.get(); }
    [[nodiscard]] const platform::display::Rect& StartButtonRect(int32_t i) const {
        return buttonRects_.at(static_cast<size_t>(i));
    }
    [[nodiscard]] const platform::display::Rect& ResultButtonRect(int32_t i) const {
        return resultRects_.at(static_cast<size_t>(i));
    }
    [[nodiscard]] int32_t StartButtonCount() const { return hasSceneChoice_ != 0 ? 8 : 6; }

    // The score of the logged launches against the timing table, at most 100 (0 without a log).
    void ComputeScore();

  protected:
    RhythmScreen(KeyLaunchServices& services, std::unique_ptr<engine::Joystick> joystick,
                 int32_t hasSceneChoice);

    void EnterStartMenu();
    // What the start button loads for the round: the key stars and the presets of the firework
    // set, and the timing table of the track position.
    virtual void LoadRound(int32_t set, int32_t position);
    virtual void EnterPlay();
    int32_t StartMenuMove();
    virtual void PlayMove();
    virtual void PlayMouse(int32_t x, int32_t y);
    virtual void PlayDraw();
    void LoadPlayImages();
    void FreePlayImages();

    // Arrow button `button`: with `move`, its move (1 when the choice changed), else whether it
    // can move (1) or not (0).
    int32_t ArrowStep(int32_t button, bool move);
    void StartMenuMouse(int32_t x, int32_t y);
    void StartMenuDraw();
    void LoadStartMenu();
    void FreeStartMenu();

    // The play time and the input flag of this frame; the window test and the launches of the
    // frame. `limited`: a launch uses one of the remaining shells.
    void UpdatePlayTime();
    void PlayLaunches(bool limited);
    // 2 s after the track the play ends: button 0 with the 10-frame lock, once.
    void CheckTrackEnd();

    void EnterResult();
    int32_t ResultMove();
    void ResultMouse(int32_t x, int32_t y);
    void ResultDraw();
    void LoadResultImages();
    void FreeResultImages();
    void EnterNameEntry();
    void NameEntryMove();
    void EnterReplay();
    void ReplayMove();

    PresetController controller_;
    std::unique_ptr<NameEntryScreen> nameEntry_;
    std::unique_ptr<HighScoreTable> highScores_;
    RemainingCounter remaining_;
    ScoreRank rankPicture_;
    SceneSelector scene_;
    TrackSelector track_;
    DigitStrip scoreDigits_;
    SmallDigitStrip recentDigits_;
    PresetPalette presets_;
    MusicTimingTable timing_;
    int32_t hasSceneChoice_ = 0;
    KeyPicture background_;
    std::array<KeyPicture, 6> pictures_;
    std::array<int32_t, 8> buttonPicture_{};  // the picture each start-menu button shows
    std::array<platform::display::Rect, 8> buttonRects_{};
    std::array<KeyPicture, 3> resultPictures_;
    std::array<platform::display::Rect, 3> resultRects_{};
    std::array<KeyPicture, 2> markers_;
    int32_t hitFlags_ = 0;
    int32_t score_ = 0;
    int32_t rank_ = HighScoreTable::kNotEntered;
    int32_t finished_ = 0;
    int32_t inputOn_ = 0;
    int32_t window_ = 0;
    int32_t windowPoints_ = 0;
    int32_t playTime_ = 0;
};

class RhythmFreeScreen final : public RhythmScreen {
  public:
    static constexpr int32_t kFreeShells = 30;

    RhythmFreeScreen();
    RhythmFreeScreen(KeyLaunchServices& services, std::unique_ptr<engine::Joystick> joystick);

  protected:
    void EnterPlay() override;
    void PlayMove() override;
    void PlayMouse(int32_t x, int32_t y) override;
    void PlayDraw() override;
};

}  // namespace showscreens
