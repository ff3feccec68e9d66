// Blitters between 8-bit surfaces. The caller clips, as with the engine's fast blits: a source
// rectangle that does not lie inside the source, or whose destination does not lie inside the
// destination, draws nothing and returns InvalidRect (never a write outside a surface).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/media/Surface.hpp"

namespace platform::display {

enum class BlitResult { Ok, InvalidRect };

// Copies srcRect of src to (x, y) of dst. Overlapping copies within one surface are safe.
BlitResult BlitCopy(const SurfaceView& dst, int32_t x, int32_t y, const SurfaceView& src,
                    const Rect& srcRect);

// As BlitCopy, but source pixels equal to key are skipped.
BlitResult BlitKeyed(const SurfaceView& dst, int32_t x, int32_t y, const SurfaceView& src,
                     const Rect& srcRect, uint8_t key);

// One row of BlitKeyed: `width` pixels of `from` other than key are written to `to`. The two may
// overlap (the result is as if the row were read whole before writing).
void KeyedCopyRow(uint8_t* to, const uint8_t* from, int32_t width, uint8_t key);

// BlitKeyed with the source surface's colour key when useSourceKey is set and the surface has
// one, else BlitCopy.
BlitResult BlitFast(const SurfaceView& dst, int32_t x, int32_t y, const Surface& src,
                    const Rect& srcRect, bool useSourceKey);

// Scales srcRect of src onto dstRect of dst (nearest pixel). The destination rectangle is clipped
// to dst; the source rectangle must lie inside src. With a key, source pixels equal to it are
// skipped. Source and destination are different surfaces.
BlitResult BlitStretch(const SurfaceView& dst, const Rect& dstRect, const SurfaceView& src,
                       const Rect& srcRect, std::optional<uint8_t> key = std::nullopt);

// Fills rect (clipped to dst) with one palette index.
void FillRect(const SurfaceView& dst, const Rect& rect, uint8_t index);

// True when r is non-empty and lies inside a surface of the given size.
[[nodiscard]] inline bool RectInside(const Rect& r, int32_t width, int32_t height) {
    return !r.empty() && r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

}  // namespace platform::display
