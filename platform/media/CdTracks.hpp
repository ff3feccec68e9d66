// Internal to the CD audio device: the audio track files of a disc folder ("TrackNN.ogg" or
// "TrackNN.wav", NN two digits, any letter case; Ogg Vorbis wins when both exist), their
// lengths, and streams that read a stretch of one track.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/Mixer.hpp"

namespace platform::cdaudio::tracks {

enum class Kind { Missing, Ogg, Wav };

struct TrackFile {
    Kind kind = Kind::Missing;  // also Missing when the file cannot be decoded
    std::filesystem::path path;
    uint64_t sampleFrames = 0;
    int32_t rate = 44100;
    int32_t channels = 2;
};

// A track's files as the folder names them, before they are opened.
struct TrackCandidates {
    std::filesystem::path ogg;
    std::filesystem::path wav;
};

// "TrackNN.ogg", the name a track's file is given (NN: the track number, two digits).
[[nodiscard]] std::string TrackFileName(int32_t track);

// Entry i is track i + 1; the list runs to the highest track number found (at most 99), with
// Missing entries for the gaps.
[[nodiscard]] std::vector<TrackFile> ScanDiscFolder(const std::filesystem::path& folder);

// The same list by file names alone (nothing is opened): entry i is track i + 1, empty paths for
// the gaps. Probe decodes one entry's headers when it is needed.
[[nodiscard]] std::vector<TrackCandidates> ListDiscFolder(const std::filesystem::path& folder);
[[nodiscard]] TrackFile Probe(const TrackCandidates& candidates);

// A stream of at most `frameCount` sample frames of the track from `firstFrame`; nullptr when
// the file cannot be opened or positioned.
[[nodiscard]] std::unique_ptr<sound::PcmStream> OpenTrackStream(const TrackFile& track,
                                                                uint64_t firstFrame,
                                                                uint64_t frameCount);

}  // namespace platform::cdaudio::tracks
