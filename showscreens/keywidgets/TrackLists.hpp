// The track lists of the key modes' track chooser, by position (the rhythm game's timing tables
// follow list 0). Also read by the generator of those tables.
#pragma once

#include <array>
#include <cstdint>

namespace showscreens {

// Track list 0 (5 tracks) and list 1 (22 tracks).
inline constexpr std::array<int32_t, 5> TrackList0{22, 5, 23, 21, 2};
inline constexpr std::array<int32_t, 22> TrackList1{22, 5,  23, 21, 2,  3,  4,  6,  7,  8,  9,
                                                    10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

}  // namespace showscreens
