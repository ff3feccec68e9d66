// The last touches on a composed track: a light echo, a fade in and out, the level that makes
// every track as loud as the others, and a limiter that keeps the peaks under the ceiling.
#pragma once

#include <cstddef>
#include <vector>

namespace assetgen::disc {

// The loudness every track is brought to, in LUFS, and the highest sample allowed after it, in
// dB below full scale (with room for the encoder's overshoot).
inline constexpr double kTrackLoudness = -20.0;
inline constexpr double kPeakCeilingDb = -4.5;

void Master(std::vector<float>& mix, int rate, size_t echoDelay);

}  // namespace assetgen::disc
