// How many tail stars (曲導) a shell carries at most: the places of the tail-star editor, the
// limit the star warehouse hands stars out to, and the count its picture promises.
#pragma once

#include <cstdint>

namespace model {

inline constexpr int32_t kTailStarPlaces = 8;

}  // namespace model
