// The built music tracks decoded by the game's own reader, and what a listener would measure on
// them: loudness, peaks and where the strong onsets (drum hits, crashes) fall.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen_disc_test {

struct TrackAudio {
    std::vector<float> samples;  // mono, full scale ±1
    int32_t rate = 0;
};

// Track `track` of the program folder's disc, decoded; no samples when it cannot be read.
[[nodiscard]] TrackAudio DecodeTrack(int track);

// The highest sample in dB below full scale.
[[nodiscard]] double PeakDbfs(const TrackAudio& audio);

// The time in seconds of the strongest onset between `from` and `to`: the sharpest rise of the
// sound's energy (the 20 ms after against the 50 ms before), measured in 5 ms steps.
[[nodiscard]] double StrongestOnset(const TrackAudio& audio, double from, double to);

}  // namespace assetgen_disc_test
