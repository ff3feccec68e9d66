// The engine's CD audio device: the shared "cdaudio" device in tracks-minutes-seconds-frames
// form, its track count, ready flag and the length of the last track asked. Nothing here waits
// for the music or reports a failure: a device that cannot be used plays nothing, and a track
// that is not on the disc has length 0.
#pragma once

#include <cstdint>

#include "platform/media/CdAudio.hpp"
#include "platform/media/Messages.hpp"

namespace engine {

// What CdAudio::Status can ask of the device.
enum class CdStatusItem {
    Mode,            // a platform::cdaudio::Mode as a number
    Position,        // packed tracks-minutes-seconds-frames
    Length,          // packed minutes-seconds-frames: of the last track played, or of the disc
    NumberOfTracks,  // the disc's track count
    Ready,           // 1 when a disc is in the drive
};

class CdAudio {
  public:
    CdAudio() = default;
    ~CdAudio() = default;  // the device object closes itself
    CdAudio(const CdAudio&) = delete;
    CdAudio& operator=(const CdAudio&) = delete;

    // Keeps the window and opens the device as shareable; reads the track count. 1 when open
    // and in tracks-minutes-seconds-frames form, else 0 (count, ready and lengths cleared).
    int32_t Open(platform::input::Hwnd window);
    // Plays track n from its start to its last whole second. 0 when the device is not ready
    // or n is not a track of the disc; 1 when the device accepted the play (a track without a
    // file is accepted and plays silence).
    int32_t PlayTrack(int32_t n);
    // Seconds of track n (minutes × 60 + seconds); 0 for n = 0, a track that is not on the
    // disc or a device that is not open. Keeps the packed length.
    int32_t TrackLength(int32_t n);
    // True when track n is on the disc and its file plays (a length of more than nothing); false
    // on a device that is not open. Keeps nothing.
    [[nodiscard]] bool HasAudio(int32_t n);
    // Asks the device whether a disc is in and returns that.
    [[nodiscard]] int32_t IsReady();
    // The device's value for the item; `ofLastTrack` asks about the last track played. 0 on a
    // device that is not open.
    [[nodiscard]] uint32_t Status(CdStatusItem item, bool ofLastTrack = false);
    // Asks the device for the number of tracks and keeps it.
    int32_t ReadTrackCount();
    [[nodiscard]] int32_t TrackCount() const { return trackCount_; }
    void Stop();
    void Close();

    // Lets a play that ran to its end come to rest; called once a frame.
    void Poll();

    [[nodiscard]] bool IsOpen() const { return device_.IsOpen(); }
    [[nodiscard]] platform::input::Hwnd NotifyWindow() const { return window_; }
    [[nodiscard]] uint32_t LastLengthMsf() const { return lastLengthMsf_; }
    [[nodiscard]] int32_t LastTrackPlayed() const { return lastTrack_; }
    [[nodiscard]] int32_t ReadyFlag() const { return ready_; }

  private:
    void ClearKeptValues();

    platform::input::Hwnd window_ = platform::input::Hwnd::None;
    platform::cdaudio::CdAudioDevice device_;  // open = a device identifier is held
    uint32_t lastLengthMsf_ = 0;               // packed minutes | seconds << 8 | frames << 16
    int32_t trackCount_ = 0;
    int32_t ready_ = 0;
    int32_t lastTrack_ = 0;
};

}  // namespace engine
