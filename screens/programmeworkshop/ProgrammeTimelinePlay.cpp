// The timeline editor's playback: the time bar over the chart driven by a 55 ms timer, pause,
// fast-forward and rewind while a button is held, burning markers, and the programme's CD track
// on the media player.
#include <algorithm>

#include "model/pictures/DragSprite.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/programmes/Program.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Dialog.hpp"
#include "screens/palettes/CurrentProgram.hpp"
#include "screens/programmeworkshop/ProgrammeTimeline.hpp"
#include "screens/programmeworkshop/ProgrammeWorkshopFiles.hpp"
#include "screens/shared/KeyedPicture.hpp"
#include "screens/shared/WorkshopState.hpp"

namespace screens {

namespace {

// Fast-forward and rewind move the start time by this much per tick, ms.
constexpr uint32_t kWindMs = 2000;
// Fast-forward and rewind while paused move the position by this much per tick, ticks.
constexpr int32_t kPausedWindTicks = 10;
// With ticks of 0.2 s this is 200. Resuming multiplies by it to undo the division in ElapsedTicks,
// so the two must agree.
constexpr int32_t kMsPerTick = 1000 / TProgramChart::kTicksPerSecond;

// Returns 0 both without a programme and without music, so callers need only test for > 0.
int32_t ProgrammeTrack() { return CurrentProgram ? CurrentProgram->cdTrack : 0; }

// %1 is the song as the music field shows it, %2 the track's file, on a line of its own so that
// a long path never breaks the sentences around it.
constexpr const char* kTrackUnplayable =
    "曲「%1」を再生できません。\n次の音楽ファイルがないか、読み込めません。\n%2\n"
    "音楽なしで再生します。";

}  // namespace

// The unsigned subtraction stays right when the millisecond clock wraps, and the 64-bit product
// cannot overflow. Part ticks are dropped: 1399 ms is 6 ticks. startTime_ must not lie after the
// present, or the difference becomes huge; the rewind case in Timer1Timer guards against that.
int32_t TFormB1::ElapsedTicks() const {
    const uint32_t elapsed = platform::clock::Milliseconds() - startTime_;
    return static_cast<int32_t>(static_cast<int64_t>(elapsed) * TProgramChart::kTicksPerSecond /
                                1000);
}

// The one button both plays and pauses, and its caption names what the next click will do.
void TFormB1::SetPlayCaption(bool playing) {
    BitBtnPlay->setText(playing ? QStringLiteral("一時停止") : QStringLiteral(" 再生 "));
    BitBtnPlay->setIcon(
        GlyphIcon(model::LoadBmp(ProgramPicture(playing ? "istop.bmp" : "play.bmp"))));
}

// A click starts from the top, pauses or resumes, depending on PlayState. During fast-forward and
// rewind it does nothing.
void TFormB1::btnPlayClick() {
    if (busy_) return;
    switch (PlayState) {
        case kPlayStopped: {
            SetPlayCaption(true);
            Chart.SetScrollPosition(0);
            {
                // Keeps the scroll bar's change handler from running in the middle of the set-up;
                // the single Redraw below covers the new position.
                const QSignalBlocker quiet(TimeScrollBar);
                TimeScrollBar->setValue(0);
            }
            UpdateTimeLabels();
            startTime_ = platform::clock::Milliseconds();
            if (ProgrammeTrack() > 0) StartCd();
            // Taken once per start, so the end of this play stays fixed until the next one.
            PlayEnd = Chart.ChartLength;
            PlayTime = 0;
            // The range goes first, because a slider clamps its value to the range it has.
            TimeTrackBar->setRange(0, PlayEnd);
            TimeTrackBar->setValue(0);
            Timer1.start();
            imgTimeBar->show();
            PlayState = kPlayPlaying;
            Redraw();
            break;
        }
        case kPlayPlaying:
            SetPlayCaption(false);
            pauseTime_ = platform::clock::Milliseconds();
            PlayState = kPlayPaused;
            if (ProgrammeTrack() > 0 && MediaPlayerEnabled) MediaPlayer1.Stop();
            break;
        case kPlayPaused:
            SetPlayCaption(true);
            // Sets the start back so that ElapsedTicks carries on from PlayTime: at tick 50 it
            // becomes now - 10000 ms, which reads as 50 again. Winding while paused is thereby
            // taken into account too.
            startTime_ =
                platform::clock::Milliseconds() - static_cast<uint32_t>(PlayTime * kMsPerTick);
            if (MediaPlayerEnabled) {
                // Once resumed, the play's end no longer stops the chart: the timer does.
                MediaPlayer1.OnNotify = nullptr;
                PlayCdFrom(PlayTime);
            }
            PlayState = kPlayPlaying;
            break;
        default:
            break;
    }
}

// Only the button is refused while a shell is carried; the end of the programme or of the track
// calls StopPlayback directly.
void TFormB1::btnStopClick() {
    if (busy_ || PlayState == kPlayStopped || HeldTama) return;
    StopPlayback();
}

void TFormB1::StopPlayback() {
    SetPlayCaption(false);
    // Must come before PlayState is set to stopped below, because StopCd returns at once in that
    // state and would leave the player open.
    if (ProgrammeTrack() > 0) StopCd();
    TimeTrackBar->setValue(0);
    Timer1.stop();
    imgTimeBar->hide();
    imgTimeBar->move(imgProgram->x(), imgProgram->y());
    Chart.SetScrollPosition(0);
    {
        const QSignalBlocker quiet(TimeScrollBar);
        TimeScrollBar->setValue(0);
    }
    PlayState = kPlayStopped;
    forwardHeld_ = false;
    rewindHeld_ = false;
    UpdateTimeLabels();
    Redraw();
}

// An end reported while paused or winding is ignored, so it cannot end a play that the user is
// still moving through.
void TFormB1::MediaPlayer1Notify() {
    if (PlayState == kPlayStopped || PlayState == kPlayPlaying) StopPlayback();
}

// The held flag is set in every state, but PlayState changes only from playing. While paused the
// flag alone makes the timer move the position. The music is silent during winding, and
// FormMouseUp starts it again at the new place.
void TFormB1::BitBtnFFMouseDown() {
    if (busy_) return;
    forwardHeld_ = true;
    if (PlayState == kPlayPlaying) PlayState = kPlayForward;
    if (MediaPlayerEnabled) MediaPlayer1.Stop();
}

void TFormB1::BitBtnRewindMouseDown() {
    if (busy_) return;
    rewindHeld_ = true;
    if (PlayState == kPlayPlaying) PlayState = kPlayRewind;
    if (MediaPlayerEnabled) MediaPlayer1.Stop();
}

// A paused play stays paused and silent after winding; only one that was running goes back to
// playing, with its music.
void TFormB1::FormMouseUp() {
    forwardHeld_ = false;
    rewindHeld_ = false;
    if (PlayState == kPlayForward || PlayState == kPlayRewind) {
        PlayState = kPlayPlaying;
        if (MediaPlayerEnabled) PlayCdFrom(PlayTime);
    }
}

void TFormB1::ShowPlayPosition() {
    TimeTrackBar->setValue(PlayTime);
    ScrollToTime();
}

void TFormB1::Timer1Timer() {
    if (busy_) return;
    const uint32_t now = platform::clock::Milliseconds();
    switch (PlayState) {
        case kPlayPlaying:
            // PlayTime equal to PlayEnd is still shown; the play ends on the first tick beyond it.
            if (PlayTime > PlayEnd) {
                // The end of the programme: everything back as after 停止.
                StopPlayback();
                return;
            }
            // Shows the time worked out on the previous tick, which has just passed the end check,
            // so a time beyond PlayEnd never reaches the track bar from here.
            ShowPlayPosition();
            PlayTime = ElapsedTicks();
            break;
        case kPlayPaused:
            if (forwardHeld_) {
                PlayTime = std::min(PlayTime + kPausedWindTicks, PlayEnd);
            } else if (rewindHeld_) {
                PlayTime -= kPausedWindTicks;
                // Rewinding from tick 6 gives -4, which is held at 0.
                if (PlayTime < 0) {
                    startTime_ = now;
                    PlayTime = 0;
                }
            } else {
                return;
            }
            ShowPlayPosition();
            break;
        case kPlayForward:
            // Moving the start back 2000 ms adds 10 ticks to the time that really passed. At
            // PlayEnd the start is left alone; once the button is released the clock runs past the
            // end and the next check stops the play.
            if (PlayTime < PlayEnd) {
                startTime_ -= kWindMs;
                PlayTime = std::min(ElapsedTicks(), PlayEnd);
                ShowPlayPosition();
            }
            break;
        case kPlayRewind:
            if (PlayTime >= 1) {
                startTime_ += kWindMs;
                // Read as signed, the difference shows a start wound past the present. At 600 ms
                // into the programme, adding 2000 ms gives -1400, so the play begins again from 0
                // instead of wrapping to a huge time.
                if (static_cast<int32_t>(now - startTime_) >= 0) {
                    PlayTime = ElapsedTicks();
                } else {
                    startTime_ = now;
                    PlayTime = 0;
                }
                ShowPlayPosition();
            }
            break;
        default:
            return;
    }
    RedrawBurning();
}

void TFormB1::ScrollToTime() {
    Chart.FollowPlayback(PlayTime);
    if (TimeScrollBar->value() != Chart.ScrollPosition()) {
        // The scroll bar's change handler snaps the top and redraws.
        TimeScrollBar->setValue(Chart.ScrollPosition());
    }
    // Placed after the chart has followed the time; the clamp keeps the bar within the chart's
    // height.
    imgTimeBar->move(imgProgram->x(), imgProgram->y() + std::clamp(Chart.TimeBarY(PlayTime), 0,
                                                                   TProgramChart::kHeight - 1));
}

// Touches only the entries whose burn window holds PlayTime, not the whole chart, since this runs
// on nearly every timer tick.
void TFormB1::RedrawBurning() {
    if (CurrentProgram) {
        // Winding moves the time by about 10 ticks per timer event, while normal play moves it by
        // one at most when the timer keeps pace, so the window test is told which it is.
        const bool winding = forwardHeld_ || rewindHeld_;
        for (const auto& entry : CurrentProgram->entries) {
            if (!entry || !InBurnWindow(entry->time, PlayTime, winding)) continue;
            // The last burn frame is wiped before the marker is drawn, so nothing of it is left
            // around the marker.
            if (BurnEnded(entry->time, PlayTime)) WipeBurn(*entry);
            DrawEntry(*entry);
        }
    }
    if (HeldTama && model::IsDragActive()) model::MoveDragImage();
}

// ---- The CD

void TFormB1::StartCd() {
    const int32_t track = ProgrammeTrack();
    if (track <= 0) return;
    // A track of length 0 counts as unplayable, just like a player that fails to open.
    if (!MediaPlayer1.Open() || MediaPlayer1.TrackLength(track) == 0) {
        // The chart plays on without music; the player is told which file is missing.
        MediaPlayer1.Close();
        const QString text =
            QString::fromUtf8(kTrackUnplayable)
                .arg(Edit1->text(),
                     QString::fromStdString(platform::cdaudio::TrackFilePath(track).string()));
        platform::dialog::MessageBox(text.toStdString(), "エラー", platform::dialog::Buttons::Ok,
                                     platform::dialog::Icon::Warning);
        return;
    }
    const auto start = platform::cdaudio::PackTmsf(static_cast<uint32_t>(track), 0, 0, 0);
    MediaPlayer1.Seek(start);
    MediaPlayer1.SetStartPos(start);
    // The track ends where the next begins: track 3 of 10 stops at the start of track 4. The last
    // track has no successor, so no end is set.
    if (track < MediaPlayer1.Tracks()) {
        MediaPlayer1.SetEndPos(
            platform::cdaudio::PackTmsf(static_cast<uint32_t>(track) + 1, 0, 0, 0));
    }
    MediaPlayer1.OnNotify = [this] { MediaPlayer1Notify(); };
    MediaPlayer1.Play();
    // Set only after a successful start. Pausing, winding and resuming test it, so a track that
    // failed here stays silent for the whole play.
    MediaPlayerEnabled = true;
}

// Leaves OnNotify as it is: after winding, the handler from StartCd is still in place unless a
// resume has cleared it.
void TFormB1::PlayCdFrom(int32_t time) {
    const int32_t track = ProgrammeTrack();
    if (track <= 0) return;
    MediaPlayer1.SetStartPos(CdPositionOf(track, time));
    if (track < MediaPlayer1.Tracks()) {
        MediaPlayer1.SetEndPos(
            platform::cdaudio::PackTmsf(static_cast<uint32_t>(track) + 1, 0, 0, 0));
    }
    MediaPlayer1.Play();
}

// Also sets PlayState to stopped, so a second call does nothing. The timer, time bar and buttons
// are left to the caller.
void TFormB1::StopCd() {
    if (PlayState == kPlayStopped) return;
    // Cleared before Stop so that stopping cannot come back through MediaPlayer1Notify into
    // StopPlayback.
    MediaPlayer1.OnNotify = nullptr;
    MediaPlayer1.Stop();
    MediaPlayer1.Close();
    MediaPlayerEnabled = false;
    PlayState = kPlayStopped;
}

// Uses a player of its own, leaving MediaPlayer1 untouched. A disc that cannot be opened is
// reported in a box and counts as 0 tracks.
int32_t TFormB1::GetCdTrackCount() {
    platform::forms::MediaPlayer player;
    if (!player.Open()) {
        platform::dialog::MessageBox(
            "ＣＤがドライブに入っていない、または、ドライブから読み込めません", "エラー",
            platform::dialog::Buttons::Ok, platform::dialog::Icon::Warning);
        return 0;
    }
    const int32_t tracks = player.Tracks();
    player.Close();
    return tracks;
}

}  // namespace screens
