// Plays a track's plan into samples: the bass, the pads, the arpeggio, the tune and the drum
// groove of each bar as its section has them, a drum hit and a chord stab on every accent and a
// closing chord, mastered to the disc's common loudness.
#pragma once

#include <vector>

#include "tools/assetgen/DiscTrackPlan.hpp"

namespace assetgen::disc {

// The mono samples (±1) of the plan's music at kRate (DiscSynth.hpp).
[[nodiscard]] std::vector<float> Compose(const TrackPlan& plan);

}  // namespace assetgen::disc
