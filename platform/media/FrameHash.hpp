// A fingerprint of an 8-bit frame for tests: 64-bit FNV-1a over the pixels row by row (width
// bytes of each row, pitch padding excluded), then the 256 palette entries as r, g, b bytes.
#pragma once

#include <cstdint>

#include "platform/media/Surface.hpp"

namespace platform::display {

[[nodiscard]] uint64_t FrameHash(const SurfaceView& pixels, const Palette& palette);

}  // namespace platform::display
