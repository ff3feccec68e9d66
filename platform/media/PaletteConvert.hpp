// The present path: 8-bit pixels through the palette into 32-bit ARGB8888 (0xAARRGGBB) pixels.
#pragma once

#include <array>
#include <cstdint>

#include "platform/media/Surface.hpp"

namespace platform::display {

using ArgbTable = std::array<uint32_t, 256>;

// One opaque 0xFFRRGGBB value per palette index.
[[nodiscard]] ArgbTable MakeArgbTable(const Palette& palette);

// Writes src.width() × src.height() ARGB pixels to dst, dstPitchBytes apart row to row.
void ConvertToArgb(const SurfaceView& src, const ArgbTable& table, uint32_t* dst,
                   int32_t dstPitchBytes);

}  // namespace platform::display
