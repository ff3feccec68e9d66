// Outline points of the built-in shaped shells: the star, the face and the letters A-Z.
#pragma once

#include <cstdint>
#include <span>

namespace simulation::builtin {

inline constexpr int32_t kLetterCount = 26;

// A point of an outline, in 1/50 of the shape's scale.
struct ShapePoint {
    int32_t x = 0, y = 0;
};

[[nodiscard]] std::span<const ShapePoint> StarShape();  // 28 points
[[nodiscard]] std::span<const ShapePoint> FaceShape();  // 38 points
// Letter 0-25 (A-Z), at most 33 points; empty for any other number.
[[nodiscard]] std::span<const ShapePoint> LetterShape(int32_t letter);

}  // namespace simulation::builtin
