// What a track's music is made from, as bytes: every field of its plan and the make of the code
// that plays and encodes it. Two tracks with the same recipe hold the same music, so the build
// knows a track is unchanged without composing it.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/DiscTrackPlan.hpp"

namespace assetgen::disc {

[[nodiscard]] std::vector<uint8_t> MusicRecipe(const TrackPlan& plan);

}  // namespace assetgen::disc
