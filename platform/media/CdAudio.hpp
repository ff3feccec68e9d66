// The "cdaudio" device over audio track files. A disc folder stands for the disc in the drive:
// it holds "TrackNN.ogg" or "TrackNN.wav" (NN = track number, two digits) and any marker files
// the game looks for in a disc's root. The folder is, in this order: the one given to
// SetDiscFolder, the registry value "Disc Dir" under the product key, or "disc" in the program
// folder. No folder: no disc, not ready. A track number without a file (or with a file that
// cannot be decoded) plays silence for 0 seconds.
//
// Positions are in tracks-minutes-seconds-frames form (75 frames a second) packed as the media
// interface did: track | minutes << 8 | seconds << 16 | frames << 24; track lengths are packed
// minutes | seconds << 8 | frames << 16. Play never blocks: the music is mixed on the sound
// device, and the position follows the millisecond clock (so the virtual clock drives it).
//
// The drive is shared: every open device object sees and controls the same playback, and the
// playback stops when the last one closes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::cdaudio {

constexpr uint32_t kFramesPerSecond = 75;

struct Tmsf {
    uint32_t track = 0, minutes = 0, seconds = 0, frames = 0;
    friend bool operator==(const Tmsf&, const Tmsf&) = default;
};

[[nodiscard]] constexpr uint32_t PackTmsf(uint32_t track, uint32_t minutes, uint32_t seconds,
                                          uint32_t frames) {
    return (track & 0xFF) | (minutes & 0xFF) << 8 | (seconds & 0xFF) << 16 | (frames & 0xFF) << 24;
}
[[nodiscard]] constexpr Tmsf UnpackTmsf(uint32_t packed) {
    return {packed & 0xFF, packed >> 8 & 0xFF, packed >> 16 & 0xFF, packed >> 24 & 0xFF};
}
[[nodiscard]] constexpr uint32_t PackMsf(uint32_t minutes, uint32_t seconds, uint32_t frames) {
    return (minutes & 0xFF) | (seconds & 0xFF) << 8 | (frames & 0xFF) << 16;
}
// A count of 1/75 s frames as packed minutes, seconds, frames.
[[nodiscard]] constexpr uint32_t MsfFromFrames(uint32_t frames) {
    return PackMsf(frames / (60 * kFramesPerSecond), frames / kFramesPerSecond % 60,
                   frames % kFramesPerSecond);
}

enum class Mode { NotOpen, NotReady, Stopped, Playing };

// nullopt returns to the registry value or the program folder's "disc".
void SetDiscFolder(std::optional<std::filesystem::path> folder);
[[nodiscard]] std::filesystem::path DiscFolder();

// True when the disc folder holds the file; the path is Windows-style from the disc's root
// ("\\SorbelDx.1"), matched case-insensitively; ".." never leaves the disc.
[[nodiscard]] bool DiscFileExists(std::string_view windowsPathInDiscRoot);

// The file a track is played from, for naming it to the player: the track's file in the disc
// folder, or the disc folder's "TrackNN.ogg" when the folder holds none.
[[nodiscard]] std::filesystem::path TrackFilePath(int32_t track);

class CdAudioDevice {
  public:
    CdAudioDevice() = default;
    ~CdAudioDevice();  // closes
    CdAudioDevice(const CdAudioDevice&) = delete;
    CdAudioDevice& operator=(const CdAudioDevice&) = delete;

    // Opens the shared device (also without a disc, like a drive with no disc in it); reads
    // the disc's tracks. True once open.
    bool Open();
    void Close();
    [[nodiscard]] bool IsOpen() const { return open_; }

    // The rest fail (false, 0 or NotOpen) on a device that is not open.
    // Ready when the disc folder exists; a folder that appeared or vanished is read again.
    [[nodiscard]] bool IsReady();
    [[nodiscard]] int32_t TrackCount();
    // Packed minutes, seconds, frames; 0 for a track that is not on the disc.
    [[nodiscard]] uint32_t TrackLengthMsf(int32_t track);
    // In 1/75 s frames.
    [[nodiscard]] uint32_t TrackLengthFrames(int32_t track);

    // Plays from `from` (default: the current position) to `to` (default: the end of the
    // track), within one track: an end in a later track is the end of the starting track.
    // False when not ready, the track is not on the disc, or the range is reversed or past
    // the track's end.
    bool Play(std::optional<uint32_t> fromTmsf = {}, std::optional<uint32_t> toTmsf = {});
    // Stops and keeps the position.
    bool Stop();
    // Moves to a position (stopping playback).
    bool Seek(uint32_t tmsf);
    [[nodiscard]] Mode GetMode();
    // The current position, packed TMSF.
    [[nodiscard]] uint32_t Position();

  private:
    bool open_ = false;
};

}  // namespace platform::cdaudio
