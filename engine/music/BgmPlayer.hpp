// The music player: which CD track plays and when. The programme's track during a show, a fixed
// track in the event scenes, a chosen track in the key modes; starts queued for a later frame
// (with an optional delay in frames), replays once a track has run out, and a background track.
// It also tells which kind of disc is in the drive. Everything is polled once a frame; nothing
// waits: without a device every play is silent and every length 0. With the device open, a track
// the disc should hold but cannot play is named to the player once a load, and the displays name
// no song for it.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/clock/EngineClock.hpp"
#include "engine/music/CdAudio.hpp"
#include "engine/music/TrackTitles.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "platform/media/Messages.hpp"

namespace engine {

// What CheckReplay plays again once the track has run out.
enum class BgmMode : int32_t { ReplayCurrent = 0, ReplaySelected = 1, ReplayBackground = 2 };

class BgmPlayer {
  public:
    // The device, the settings (for "bBGM") and the engine clock must outlive the player.
    BgmPlayer(CdAudio& cdAudio, const settings::EngineSettings& settings, const EngineClock& clock);

    // Opens the CD device for the engine window.
    void OpenDevice(platform::input::Hwnd window);
    void CloseDevice();
    // Reads the track count and tells the disc in the drive (kDisc...); keeps and returns it.
    int32_t DetectDisc();
    // From the caller's game-disc flag: the game's data disc when non-zero, else any audio CD.
    void SetDiscKind(int32_t gameDiscFlag);

    void SelectTrack(int32_t n);
    void PreviousTrack();
    void NextTrack();

    // Plays track n now and replays it once it has run out; 0 stops the music.
    void Play(int32_t n);
    // Starts the selected track on a coming tick (after the start delay) and replays it.
    void QueueSelectedTrack();
    // Starts the background track on the next tick and replays it; stops without one.
    void QueueBackgroundTrack();
    // The background track of a scenery background (none: 0).
    void SetBackgroundTrack(int32_t background);
    void SetStartDelay(int32_t frames) { startDelay_ = frames; }
    [[nodiscard]] bool IsStartDelayed() const { return startDelay_ >= 0; }

    // Ends queued starts and stops the music.
    void Stop();
    // Once a frame, last: starts what is queued and lets the device follow the clock.
    void Tick();
    // Once more than the track's length + 5 s have passed since `referenceTime` (engine clock
    // ms), plays the track of the mode again when "bBGM" is on, and moves `referenceTime` to now.
    void CheckReplay(uint32_t& referenceTime);

    // Seconds of the track last started (0 when it did not play).
    [[nodiscard]] int32_t TrackLength() const { return trackLength_; }
    // Engine clock ms when the last track started.
    [[nodiscard]] uint32_t StartTime() const { return startTime_; }
    [[nodiscard]] int32_t DiscKind() const { return discKind_; }
    [[nodiscard]] int32_t TrackCount() const { return cdAudio_.TrackCount(); }
    // The selected track's title for the displays (UTF-8); with the device open, the no-track
    // title for a track that does not play.
    [[nodiscard]] std::string TrackTitle() const;

    [[nodiscard]] int32_t CurrentTrack() const { return currentTrack_; }
    [[nodiscard]] int32_t SelectedTrack() const { return selectedTrack_; }
    [[nodiscard]] int32_t BackgroundTrack() const { return backgroundTrack_; }
    [[nodiscard]] BgmMode Mode() const { return mode_; }
    [[nodiscard]] bool HasPendingStart() const { return pendingStart_; }
    [[nodiscard]] bool HasPendingRestart() const { return pendingRestart_; }
    [[nodiscard]] int32_t StartDelay() const { return startDelay_; }
    // "   トラック" followed by the selected track's number.
    [[nodiscard]] const std::string& TrackLabel() const { return trackLabel_; }

  private:
    // Plays track n (0: nothing) and takes its start time and length.
    void StartTrack(int32_t n);
    [[nodiscard]] bool IsMusicDisc();
    // Asks again whether the selected track plays (the track or the disc changed).
    void CheckSelectedTrack();
    // A track this disc kind names: a titled track of the game's discs, any track of another
    // audio disc.
    [[nodiscard]] bool IsNamedTrack(int32_t n) const;
    // The song's name for the player: its title without the blanks, or the track label.
    [[nodiscard]] std::string SongName(int32_t n) const;
    // Names track n once a load when the device is open and the disc should hold it but it does
    // not play.
    void ReportIfUnplayable(int32_t n);

    CdAudio& cdAudio_;
    const settings::EngineSettings& settings_;
    const EngineClock& clock_;

    int32_t currentTrack_ = 2;
    int32_t selectedTrack_ = 2;
    int32_t backgroundTrack_ = 15;
    int32_t trackLength_ = 0;  // seconds
    BgmMode mode_ = BgmMode::ReplayCurrent;
    int32_t discKind_ = kDiscNone;
    bool pendingStart_ = false;
    bool pendingRestart_ = false;
    uint32_t startTime_ = 0;
    int32_t startDelay_ = -1;  // frames; -1 none
    std::string trackLabel_;
    bool selectedPlays_ = false;
    std::set<int32_t> reportedTracks_;
};

}  // namespace engine
