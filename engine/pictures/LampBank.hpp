// Copying a lamp sprite into a palette-lamp slot: lamp pictures are drawn in the six entries of
// slot 1 (16-21); slot i owns the six entries from 10 + 6 × i.
#pragma once

#include <cstdint>

#include "platform/media/Blit.hpp"
#include "platform/media/Surface.hpp"

namespace engine {

// Copies srcRect of src to (x, y) of dst, skipping pixels equal to the source colour key (index
// 0 when the source has none) and writing every other pixel as (pixel + (bank − 1) × 6) mod 256.
// InvalidRect, with nothing drawn, when either rectangle does not lie inside its surface.
platform::display::BlitResult CopyToLampBank(platform::display::Surface& dst, int32_t x, int32_t y,
                                             const platform::display::Surface& src,
                                             const platform::display::Rect& srcRect, int32_t bank);

}  // namespace engine
