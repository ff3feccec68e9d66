// The engine's surface helpers: fast blits that restore a lost destination, blits clipped to the
// screen or to a rectangle, fills and small rectangle tests. Every engine picture is drawn with
// these onto the 640 × 480 back buffer; palette index 0 is every sprite's colour key.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/media/Blit.hpp"
#include "platform/media/Surface.hpp"

namespace engine {

// Flags of BltFastRestore.
inline constexpr uint32_t kBltFastSrcColorKey = 0x1;  // skip the source's colour key
inline constexpr uint32_t kBltFastWait = 0x10;        // wait while the blitter is busy

// Blits srcRect of src to (x, y) of dst; when the destination reports it is lost it is restored
// and, if that succeeded, the blit is tried once more. A rectangle outside either surface draws
// nothing and gives InvalidRect.
platform::display::BlitResult BltFastRestore(platform::display::Surface& dst, int32_t x, int32_t y,
                                             const platform::display::Surface& src,
                                             const platform::display::Rect& srcRect,
                                             uint32_t flags);
platform::display::BlitResult BltFastWait(platform::display::Surface& dst, int32_t x, int32_t y,
                                          const platform::display::Surface& src,
                                          const platform::display::Rect& srcRect);
platform::display::BlitResult BltFastKeyed(platform::display::Surface& dst, int32_t x, int32_t y,
                                           const platform::display::Surface& src,
                                           const platform::display::Rect& srcRect);

// A blit after clipping: where it goes and which part of the source it takes.
struct ClippedBlit {
    int32_t x = 0;
    int32_t y = 0;
    platform::display::Rect source;
};

// Clipping to the rectangle clip (for the screen: (0, 0, 640, 480)). Left and top cut the source
// exactly; on the right and at the bottom the cut keeps the last column and row of the clip
// rectangle free (column 639 and row 479 of the screen are never drawn), as the engine always
// drew. nullopt when nothing is left to draw.
[[nodiscard]] std::optional<ClippedBlit> ClipBlit(int32_t x, int32_t y,
                                                  const platform::display::Rect& srcRect,
                                                  const platform::display::Rect& clip);
[[nodiscard]] std::optional<ClippedBlit> ClipBlitToScreen(int32_t x, int32_t y,
                                                          const platform::display::Rect& srcRect);

// Clip, then BltFastWait (or BltFastKeyed). Ok when nothing is left to draw.
platform::display::BlitResult BltClippedToScreen(platform::display::Surface& dst, int32_t x,
                                                 int32_t y, const platform::display::Surface& src,
                                                 const platform::display::Rect& srcRect);
platform::display::BlitResult BltClippedToScreenKeyed(platform::display::Surface& dst, int32_t x,
                                                      int32_t y,
                                                      const platform::display::Surface& src,
                                                      const platform::display::Rect& srcRect);
platform::display::BlitResult BltClippedToRect(platform::display::Surface& dst, int32_t x,
                                               int32_t y, const platform::display::Rect& clip,
                                               const platform::display::Surface& src,
                                               const platform::display::Rect& srcRect);
platform::display::BlitResult BltClippedToRectKeyed(platform::display::Surface& dst, int32_t x,
                                                    int32_t y, const platform::display::Rect& clip,
                                                    const platform::display::Surface& src,
                                                    const platform::display::Rect& srcRect);

// Fills rect (cut to the surface) with one palette index; no restore.
void FillSurfaceRect(platform::display::Surface& surface, const platform::display::Rect& rect,
                     uint8_t index);

// Restores the surface when it reports it is lost.
void RestoreIfLost(platform::display::Surface& surface);

// left ≤ x < right and top ≤ y < bottom.
[[nodiscard]] constexpr bool PointInRect(const platform::display::Rect& r, int32_t x, int32_t y) {
    return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}

}  // namespace engine
