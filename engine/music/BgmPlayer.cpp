/*
 * Decides which CD track sounds and when, driving the CD device by the engine clock. Play starts a
 * track at once, while the Queue methods only set flags that Tick acts on later. CheckReplay
 * weighs the time passed against the length taken at the last start and repeats a track according
 * to the mode. The disc kind steers track stepping, titles and background tracks, so it has to be
 * set before those are used.
 */
#include "engine/music/BgmPlayer.hpp"

#include "engine/music/TrackReport.hpp"
#include "platform/media/CdAudio.hpp"

namespace engine {
namespace {

// The game's data disc holds the key file in its root; the one CD-ROM drive is the disc folder.
constexpr const char* kDataDiscFile = "\\sys\\sorbel.hsn";

// On the data disc, track selection runs from 2 up to this; 0 is "no music".
constexpr int32_t kDataDiscLastSelectable = 20;
constexpr int32_t kDataDiscFirstMusicTrack = 2;

// Backgrounds 6 to 9 have a track of their own on the data disc: background + 9.
constexpr int32_t kFirstTrackBackground = 6;
constexpr int32_t kLastTrackBackground = 9;
// Background 6 gives track 15, background 9 track 18.
constexpr int32_t kBackgroundTrackOffset = 9;

// A track is replayed this many seconds after its length has passed.
constexpr uint32_t kReplayGraceSeconds = 5;

}  // namespace

BgmPlayer::BgmPlayer(CdAudio& cdAudio, const settings::EngineSettings& settings,
                     const EngineClock& clock)
    : cdAudio_(cdAudio),
      settings_(settings),
      clock_(clock),
      trackLabel_(std::string(kTrackLabelPrefix) + std::to_string(selectedTrack_)) {}

void BgmPlayer::OpenDevice(platform::input::Hwnd window) {
    cdAudio_.Open(window);
    CheckSelectedTrack();
}

void BgmPlayer::CloseDevice() {
    cdAudio_.Close();
    CheckSelectedTrack();
}

void BgmPlayer::CheckSelectedTrack() { selectedPlays_ = cdAudio_.HasAudio(selectedTrack_); }

int32_t BgmPlayer::DetectDisc() {
    // IsMusicDisc compares the track count, so it has to be read first.
    cdAudio_.ReadTrackCount();
    if (platform::cdaudio::DiscFileExists(kDataDiscFile)) {
        discKind_ = kDiscGameData;
    } else if (IsMusicDisc()) {
        discKind_ = kDiscGameMusic;
    } else {
        discKind_ = cdAudio_.IsReady() != 0 ? kDiscOtherAudio : kDiscNone;
    }
    CheckSelectedTrack();
    return discKind_;
}

bool BgmPlayer::IsMusicDisc() {
    if (cdAudio_.IsReady() == 0) return false;
    if (cdAudio_.TrackCount() != static_cast<int32_t>(kMusicDiscTrackSeconds.size())) return false;
    for (size_t i = 0; i < kMusicDiscTrackSeconds.size(); ++i) {
        // Device tracks count from 1, the table from 0. A single length that differs rules the
        // music disc out.
        if (cdAudio_.TrackLength(static_cast<int32_t>(i) + 1) != kMusicDiscTrackSeconds[i])
            return false;
    }
    return true;
}

void BgmPlayer::SetDiscKind(int32_t gameDiscFlag) {
    discKind_ = gameDiscFlag != 0 ? kDiscGameData : kDiscOtherAudio;
}

void BgmPlayer::SelectTrack(int32_t n) {
    selectedTrack_ = n;
    trackLabel_ = std::string(kTrackLabelPrefix) + std::to_string(n);
    CheckSelectedTrack();
}

void BgmPlayer::PreviousTrack() {
    int32_t n = selectedTrack_;
    if (discKind_ == kDiscGameData) {
        // Track 1 is skipped on the data disc: from 2 the step down leads to 0, and NextTrack goes
        // from 0 straight to 2.
        n = n == 0 || n == kDataDiscFirstMusicTrack ? 0 : n - 1;
    } else if (n > 0) {
        --n;
    }
    SelectTrack(n);
}

void BgmPlayer::NextTrack() {
    int32_t n = selectedTrack_;
    if (discKind_ == kDiscGameData) {
        if (n == 0) {
            n = kDataDiscFirstMusicTrack;
        } else if (n < kDataDiscLastSelectable) {
            ++n;
        }
    } else if (n < cdAudio_.TrackCount()) {
        ++n;
    }
    SelectTrack(n);
}

void BgmPlayer::StartTrack(int32_t n) {
    // Track 0 plays nothing, but the start time and length are still taken anew, so that
    // CheckReplay no longer waits by the previous track's length.
    if (n != 0) cdAudio_.PlayTrack(n);
    startTime_ = clock_.Elapsed();
    trackLength_ = cdAudio_.TrackLength(n);
    if (n != 0) ReportIfUnplayable(n);
}

bool BgmPlayer::IsNamedTrack(int32_t n) const {
    if (discKind_ == kDiscGameData || discKind_ == kDiscGameMusic)
        return TitledTrack(discKind_, n) != kNoTrackTitle;
    return discKind_ == kDiscOtherAudio && n >= 1 && n <= cdAudio_.TrackCount();
}

std::string BgmPlayer::SongName(int32_t n) const {
    std::string name = discKind_ == kDiscOtherAudio
                           ? std::string(kTrackLabelPrefix) + std::to_string(n)
                           : TitledTrack(discKind_, n);
    // For a name of blanks alone the search returns npos, and erase then empties the string.
    name.erase(0, name.find_first_not_of(' '));
    return name;
}

void BgmPlayer::ReportIfUnplayable(int32_t n) {
    // A track already named is not looked at again (a silent track restarts at every replay).
    if (reportedTracks_.contains(n) || !cdAudio_.IsOpen() || !IsNamedTrack(n) ||
        cdAudio_.HasAudio(n))
        return;
    reportedTracks_.insert(n);
    ReportUnplayableTrack(SongName(n), platform::cdaudio::TrackFilePath(n));
}

void BgmPlayer::Play(int32_t n) {
    mode_ = BgmMode::ReplayCurrent;
    if (n == 0) {
        Stop();
        trackLength_ = 0;
        return;
    }
    currentTrack_ = n;
    StartTrack(n);
}

void BgmPlayer::QueueSelectedTrack() {
    mode_ = BgmMode::ReplaySelected;
    pendingStart_ = true;
}

void BgmPlayer::QueueBackgroundTrack() {
    mode_ = BgmMode::ReplayBackground;
    if (backgroundTrack_ != 0) {
        pendingRestart_ = true;
    } else {
        Stop();
    }
}

void BgmPlayer::SetBackgroundTrack(int32_t background) {
    const bool hasTrack = discKind_ == kDiscGameData && background >= kFirstTrackBackground &&
                          background <= kLastTrackBackground;
    // The disc kind is read at this moment, so a later change of disc does not alter the result. A
    // 0 makes QueueBackgroundTrack stop the music instead of queueing.
    backgroundTrack_ = hasTrack ? background + kBackgroundTrackOffset : 0;
}

void BgmPlayer::Stop() {
    pendingStart_ = false;
    pendingRestart_ = false;
    // Clears the delay as well, so SetStartDelay has to be called after Stop to have an effect.
    startDelay_ = -1;
    cdAudio_.Stop();
}

void BgmPlayer::Tick() {
    if (pendingStart_) {
        // The delay counts down only while a start is queued. A delay of 2 goes 1, 0, -1 and
        // starts on the third tick; 0 and -1 both start on the first.
        if (startDelay_ >= 0) --startDelay_;
        if (startDelay_ < 0) {
            StartTrack(selectedTrack_);
            pendingStart_ = false;
        }
    }
    // Handled second, so if both starts fall on one tick, the background track's start time and
    // length are the ones kept.
    if (pendingRestart_) {
        StartTrack(backgroundTrack_);
        pendingRestart_ = false;
    }
    // Polled after the starts, so a track begun in this tick is already known to the device.
    cdAudio_.Poll();
}

void BgmPlayer::CheckReplay(uint32_t& referenceTime) {
    const uint32_t now = clock_.Elapsed();
    const uint32_t waitMs = (static_cast<uint32_t>(trackLength_) + kReplayGraceSeconds) * 1000u;
    // The unsigned difference stays right when the millisecond clock wraps. A 200 s track waits
    // 205000 ms; a length of 0 still leaves 5 s between attempts.
    if (now - referenceTime <= waitMs) return;
    if (settings_.Int("bBGM") != 0) {
        switch (mode_) {
            case BgmMode::ReplayCurrent:
                // Bypasses StartTrack, so the length is not read again; the two queued modes take
                // theirs when Tick starts the track.
                cdAudio_.PlayTrack(currentTrack_);
                startTime_ = now;
                break;
            case BgmMode::ReplaySelected:
                QueueSelectedTrack();
                break;
            case BgmMode::ReplayBackground:
                QueueBackgroundTrack();
                break;
        }
    }
    // Moved even when "bBGM" is off, so switching the music on later does not set off an overdue
    // replay at once.
    referenceTime = now;
}

std::string BgmPlayer::TrackTitle() const {
    if (selectedTrack_ == 0 || discKind_ == kDiscNone) return kNoTrackTitle;
    // With the music on, the displays name only a track that plays.
    if (cdAudio_.IsOpen() && !selectedPlays_) return kNoTrackTitle;
    if (discKind_ == kDiscGameData || discKind_ == kDiscGameMusic)
        return TitledTrack(discKind_, selectedTrack_);
    return trackLabel_;
}

}  // namespace engine
