// The rhythm game's play and replay in the show scene: the play time against the music, the
// launches and their timing windows, the shells left, the score at the end of the track.
#include <algorithm>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/SceneId.hpp"
#include "showscreens/keywidgets/WidgetPictures.hpp"
#include "showscreens/rhythm/RhythmLayout.hpp"
#include "showscreens/rhythm/RhythmScreen.hpp"

namespace showscreens {

namespace layout = rhythm_layout;

void RhythmScreen::EnterPlay() {
    state_ = kPlay;
    engine::Globals().cursorSprite.Hide();
    engine::Music().SetStartDelay(kStartDelayFrames);
    engine::TheEngine().ChangeScene(engine::scene::kShow);  // queues the selected track
    finished_ = 0;
    inputOn_ = 0;
    playTime_ = 0;
    // Stays in force if no high-score table takes the score at the end of the play.
    rank_ = HighScoreTable::kNotEntered;
    controller_.Reset();
    if (!highScores_) highScores_ = std::make_unique<HighScoreTable>();
    LoadPlayImages();
    remaining_.Set(timing_.ShellCount());
    engine::Palettes().StopFade();
    controller_.Launcher().StartRecording();
}

void RhythmScreen::LoadPlayImages() {
    BlankScreen();
    SetPaletteFromKeyPicture(IndexedKey(layout::kShootPoint, 0));
    for (size_t i = 0; i < markers_.size(); ++i) {
        markers_[i] = LoadKeyPicture(IndexedKey(layout::kShootPoint, static_cast<int32_t>(i)));
    }
    remaining_.Load();
}

void RhythmScreen::FreePlayImages() {
    engine::TheScenery().Release();
    remaining_.FreeAll();
    for (KeyPicture& m : markers_) m.Release();
}

// Must run before CheckTrackEnd and PlayLaunches in a frame, as both work from the time and input
// state it sets.
void RhythmScreen::UpdatePlayTime() {
    const engine::BgmPlayer& music = engine::Music();
    // Until the queued music starts, time stands at 0 and keys do nothing.
    if (music.IsStartDelayed() && music.HasPendingStart()) {
        playTime_ = 0;
        inputOn_ = 0;
        return;
    }
    // Time is measured from the moment the music started, so it lines up with the windows of the
    // timing table, which count from there too.
    playTime_ = static_cast<int32_t>(engine::EngineElapsed() - music.StartTime());
    inputOn_ = 1;
}

// Handles one frame of launching. It finds the window for the current play time, then, if the
// controller reports a launch, takes a shell (when limited), marks the window as hit and fires its
// bonus string. Points are not counted here; ComputeScore works them out later from the launcher's
// log.
void RhythmScreen::PlayLaunches(bool limited) {
    if ((limited && remaining_.Count() <= 0) || inputOn_ == 0) {
        // UpdatePlayTime switches the input on again in each frame the music runs, so an empty
        // shell counter has to switch it off again here.
        inputOn_ = 0;
        return;
    }
    controller_.Update();
    const MusicTimingTable::Found found = timing_.FindWindow(playTime_);
    if (found.found) {
        hitFlags_ |= kInWindow;
    } else {
        hitFlags_ = 0;
    }
    if (hitFlags_ != 0) {
        // Kept after the window closes, so PlayDraw goes on showing the last window's number and
        // points.
        window_ = found.index;
        windowPoints_ = timing_.WindowPoints(found.index);
    }
    if (!controller_.LaunchReported()) return;
    // Cleared before anything else so that the same launch is not counted again in the next frame.
    controller_.ClearReport();
    if (limited) {
        remaining_.Decrement();
        // The last shell closes the input at once: keys before the next frame launch nothing.
        if (remaining_.Count() <= 0) inputOn_ = 0;
    }
    if (hitFlags_ == 0) return;
    hitFlags_ |= kLaunchedInWindow;
    // The table gives the string once per window, so later launches in the same window get an
    // empty one and fire nothing.
    const std::string bonus = timing_.TakeKeyString(window_);
    if (!bonus.empty() && controller_.Launcher().Execute(bonus) != 0) {
        controller_.Launcher().MarkLaunched();
    }
}

void RhythmScreen::CheckTrackEnd() {
    if (finished_ != 0) return;
    // The track length is in seconds and the play time in ms, with two seconds of grace: a
    // 90-second track ends the play once the time passes 92000. The sum is done in 64 bits so it
    // cannot overflow.
    if (int64_t{playTime_} <= (int64_t{engine::Music().TrackLength()} + 2) * 1000) return;
    ChooseButton(0);
    // Makes sure button 0 is chosen only once, although the time stays past the limit in later
    // frames.
    finished_ = 1;
}

void RhythmScreen::PlayMove() {
    UpdatePlayTime();
    CheckTrackEnd();
    if (TakeDueButton() == 0) {
        ComputeScore();
        FreePlayImages();
        engine::Music().Stop();
        controller_.Launcher().RecordEnd();
        if (highScores_) rank_ = highScores_->Insert(kHighScoreTable, score_);
        // Ranks count from 0, so 0 to 19 ask for a name; a negative or lower-placed rank goes
        // straight to the results.
        if (rank_ >= 0 && rank_ < layout::kNamedRanks) {
            EnterNameEntry();
        } else {
            EnterResult();
        }
        return;
    }
    PlayLaunches(true);
}

void RhythmScreen::PlayMouse(int32_t /*x*/, int32_t /*y*/) {}

void RhythmScreen::PlayDraw() {
    remaining_.Draw(layout::kCounterX, layout::kCounterY);
    if (hitFlags_ == kInWindow) DrawKeyed(markers_[0], layout::kMarkerX, layout::kMarkerY);
    if ((hitFlags_ & kLaunchedInWindow) != 0)
        DrawKeyed(markers_[1], layout::kMarkerX, layout::kMarkerY);
    engine::Engine& e = engine::TheEngine();
    e.DrawNumber4(layout::kWindowX, layout::kWindowY, window_);
    e.DrawNumber4(layout::kWindowX, layout::kPointsY, windowPoints_);
}

// Rebuilds the hits from the recorded launches, each adding its weight to the window open at its
// time: two entries of weight 3 and 2 in one window give 5 hits. Entries outside the windows add
// nothing.
void RhythmScreen::ComputeScore() {
    const ReplayLog& log = controller_.Launcher().Log();
    timing_.ResetHits();
    for (int32_t i = 0; i < log.Count(); ++i) {
        const ReplayLog::Timing t = log.Entry(i);
        timing_.AddHits(t.time, t.weight);
    }
    score_ = std::min(timing_.ComputeScore(), kMaxScore);
}

// ---- Replay ----

void RhythmScreen::EnterReplay() {
    state_ = kReplay;
    engine::Globals().cursorSprite.Hide();
    engine::Music().SetStartDelay(kStartDelayFrames);
    engine::TheEngine().ChangeScene(engine::scene::kShow);
    controller_.Launcher().ResetForReplay();
    BlankScreen();
    SetPaletteFromKeyPicture(IndexedKey(layout::kShootPoint, 0));
    // A value left over from an earlier screen would make ReplayMove end the replay on its first
    // call.
    actionPending_ = 0;
    LockInput();
}

void RhythmScreen::ReplayMove() {
    const engine::BgmPlayer& music = engine::Music();
    if (music.IsStartDelayed() && music.HasPendingStart() && actionPending_ == 0) return;
    // A nonzero tick means the replay is still running. Once it returns 0, or an action is
    // pending, the code below stops the music and shows the results.
    if (actionPending_ == 0 && controller_.Launcher().ReplayTick() != 0) {
        controller_.Tick();
        return;
    }
    engine::Music().Stop();
    EnterResult();
}

}  // namespace showscreens
