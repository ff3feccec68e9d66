// A point or vector of the show's space: world positions in 1/100 scene unit, camera-space
// points in the same unit, projected points in 1/100 pixel about the screen centre.
#pragma once

#include <cstdint>

namespace engine {

struct Vec3i {
    int32_t x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3i&, const Vec3i&) = default;
};

// Three angles in 256ths of a turn; any value is accepted and reduced with & 255 where used.
struct Angles3 {
    int32_t first = 0, second = 0, third = 0;
    friend bool operator==(const Angles3&, const Angles3&) = default;
};

}  // namespace engine
