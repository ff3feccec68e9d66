// The VCL media player for CD audio, over the platform's "cdaudio" device (the disc folder).
// Positions are packed TMSF and track lengths packed MSF, as platform/media/CdAudio.hpp packs
// them. StartPos and EndPos apply to the next Play only. When a play reaches its end position
// (not when it is stopped, closed or replaced by another play) OnNotify runs once, from a Qt timer
// that polls the device while a play runs, or from Poll.
// Any device error is a false, zero or NotReady result, never an exception.
#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/media/CdAudio.hpp"

namespace platform::forms {

class MediaPlayer {
  public:
    // NotReady: not open; Open: the drive holds no disc.
    enum class Mode { NotReady, Stopped, Playing, Open };

    MediaPlayer();
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // Opens the CD-audio device and waits for the disc: false (and closed) without a disc.
    bool Open();
    void Close();
    [[nodiscard]] bool IsOpen() const { return device_.IsOpen(); }

    [[nodiscard]] int Tracks();
    // Packed minutes, seconds, frames; 0 for a track not on the disc.
    [[nodiscard]] uint32_t TrackLength(int track);
    // Packed TMSF.
    [[nodiscard]] uint32_t Position();

    void SetStartPos(uint32_t tmsf) { startPos_ = tmsf; }
    void SetEndPos(uint32_t tmsf) { endPos_ = tmsf; }
    // Plays from StartPos (else the current position) to EndPos (else the end of the track); an
    // end in a later track is the end of the starting track. Both are used up.
    bool Play();
    // Stops and keeps the position.
    void Stop();
    // Moves to a position without playing.
    bool Seek(uint32_t tmsf);
    [[nodiscard]] Mode GetMode();

    std::function<void()> OnNotify;
    // Looks whether the play reached its end and runs OnNotify then.
    void Poll();

  private:
    void StopPolling();

    platform::cdaudio::CdAudioDevice device_;
    std::optional<uint32_t> startPos_;
    std::optional<uint32_t> endPos_;
    // The play that will notify: its track and its end in 1/75 s frames within the track.
    bool notifyPending_ = false;
    uint32_t playTrack_ = 0;
    uint32_t playEndFrames_ = 0;
    std::unique_ptr<QTimer> poll_;
};

}  // namespace platform::forms
