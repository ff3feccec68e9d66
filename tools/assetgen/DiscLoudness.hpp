// The loudness of mono music as a listener hears it: integrated loudness in LUFS, K-weighted and
// gated over 400 ms blocks, so that tracks of different make can be played at one level.
#pragma once

#include <span>

namespace assetgen::disc {

// The integrated loudness of `samples` (full scale ±1) at `rate` samples a second, in LUFS; -70
// for silence.
[[nodiscard]] double IntegratedLoudness(std::span<const float> samples, int rate);

}  // namespace assetgen::disc
