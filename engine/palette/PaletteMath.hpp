// Interpolation between palette colours: the easing curve of the lamps, fades and sky flash, the
// linear blend of the backgrounds, and the brightness levels of the palette lamps.
#pragma once

#include <array>
#include <cstdint>

#include "platform/media/Surface.hpp"

namespace engine {

// The easing curve in per mille, index 0-256, rising from 0 to 1000 (fast at first, slow at the
// end). Between its anchor rows it runs straight.
extern const std::array<int32_t, 257> EasingCurve;

// (a − b) × (1000 − curve[(i × 256) / n]) / 1000 + b, truncating: a when i is 0, b when i is n.
// An index outside 0-256 is held at the curve's ends; n below 1 counts as 1.
[[nodiscard]] int32_t CurveLerp(int32_t a, int32_t b, int32_t n, int32_t i);

// (a − b) × i / n + b, truncating: b when i is 0, a when i is n; n of 0 gives a.
[[nodiscard]] int32_t LinearLerp(int32_t a, int32_t b, int32_t n, int32_t i);

// LinearLerp per channel for the entries first to first + count − 1 of target (entries outside
// 0-255 are left alone).
void LerpPaletteRange(platform::display::Palette& target, const platform::display::Palette& a,
                      const platform::display::Palette& b, int32_t first, int32_t count, int32_t n,
                      int32_t i);

// A lamp channel at brightness level k: below 5 darker (v × (k + 3) / 8), 5 unchanged, above 5
// towards white (v + (255 − v) × (k − 5) / 8). Levels below -3 or above 13, which no star has,
// are held to 0-255.
[[nodiscard]] int32_t LampBrightness(int32_t v, int32_t k);

}  // namespace engine
