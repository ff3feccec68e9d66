/*
 * Every blit here ends in BltFastRestore, which adds one retry after a lost destination. The
 * clipped variants first pass through ClipBlit, which trims each axis separately with ClipAxis and
 * may leave nothing, in which case the destination is not touched. What differs between the
 * variants is the clip rectangle and whether the colour key is skipped.
 */
#include "engine/surfaces/Blits.hpp"

#include "platform/media/Display.hpp"

namespace engine {

using platform::display::BlitResult;
using platform::display::Rect;
using platform::display::Surface;

BlitResult BltFastRestore(Surface& dst, int32_t x, int32_t y, const Surface& src,
                          const Rect& srcRect, uint32_t flags) {
    const bool keyed = (flags & kBltFastSrcColorKey) != 0;
    BlitResult result = platform::display::BlitFast(dst.view(), x, y, src, srcRect, keyed);
    // The order of the tests matters: Restore runs only after a failed blit on a lost surface.
    // Other failures, such as InvalidRect, are returned without a retry, and a second failure is
    // returned as it is.
    if (result != BlitResult::Ok && dst.IsLost() && dst.Restore())
        result = platform::display::BlitFast(dst.view(), x, y, src, srcRect, keyed);
    return result;
}

BlitResult BltFastWait(Surface& dst, int32_t x, int32_t y, const Surface& src,
                       const Rect& srcRect) {
    return BltFastRestore(dst, x, y, src, srcRect, kBltFastWait);
}

BlitResult BltFastKeyed(Surface& dst, int32_t x, int32_t y, const Surface& src,
                        const Rect& srcRect) {
    return BltFastRestore(dst, x, y, src, srcRect, kBltFastWait | kBltFastSrcColorKey);
}

namespace {

// One axis of the clip: position p, source span [first, last), clip span [low, high).
bool ClipAxis(int64_t& p, int32_t& first, int32_t& last, int64_t low, int64_t high) {
    // Computed on the part of the source still left after each cut; in 64 bits, so no position
    // or size can overflow.
    if (p < low) {
        // With low 0, p = -5 and source 0–20, the cut is 5: the source becomes 5–20 and drawing
        // starts at 0. A cut as large as the source leaves nothing.
        const int64_t cut = low - p;
        if (cut >= int64_t{last} - first) return false;
        first = static_cast<int32_t>(first + cut);
        p = low;
    }
    // Measured again, since the cut at the low side may have shortened the source.
    const int64_t size = int64_t{last} - first;
    // With high 640, p = 630 and source 0–20, the cut is 650 − 639 = 11, leaving source 0–9 on
    // columns 630–638. The test is >= because a sprite ending exactly at 640 must also lose its
    // last column.
    if (p + size >= high) {
        if (p > high - 1) return false;
        // The cut of p + size − (high − 1) leaves column high − 1 undrawn.
        last = static_cast<int32_t>(last - (p + size - (high - 1)));
    }
    // At p = high − 1 the cut equals the whole size, so the span is empty and the blit is dropped
    // here.
    return last > first;
}

}  // namespace

std::optional<ClippedBlit> ClipBlit(int32_t x, int32_t y, const Rect& srcRect, const Rect& clip) {
    if (srcRect.empty()) return std::nullopt;
    int64_t px = x;
    int64_t py = y;
    Rect source = srcRect;
    if (!ClipAxis(px, source.left, source.right, clip.left, clip.right)) return std::nullopt;
    if (!ClipAxis(py, source.top, source.bottom, clip.top, clip.bottom)) return std::nullopt;
    // Both positions now lie inside the clip rectangle, so narrowing them back to 32 bits loses
    // nothing.
    return ClippedBlit{static_cast<int32_t>(px), static_cast<int32_t>(py), source};
}

std::optional<ClippedBlit> ClipBlitToScreen(int32_t x, int32_t y, const Rect& srcRect) {
    return ClipBlit(x, y, srcRect,
                    Rect{0, 0, platform::display::kScreenWidth, platform::display::kScreenHeight});
}

BlitResult BltClippedToScreen(Surface& dst, int32_t x, int32_t y, const Surface& src,
                              const Rect& srcRect) {
    const auto c = ClipBlitToScreen(x, y, srcRect);
    // Ok for a sprite wholly off the screen keeps callers from taking it for a failed blit; a lost
    // destination is not restored in that case.
    return c ? BltFastWait(dst, c->x, c->y, src, c->source) : BlitResult::Ok;
}

BlitResult BltClippedToScreenKeyed(Surface& dst, int32_t x, int32_t y, const Surface& src,
                                   const Rect& srcRect) {
    const auto c = ClipBlitToScreen(x, y, srcRect);
    return c ? BltFastKeyed(dst, c->x, c->y, src, c->source) : BlitResult::Ok;
}

BlitResult BltClippedToRect(Surface& dst, int32_t x, int32_t y, const Rect& clip,
                            const Surface& src, const Rect& srcRect) {
    const auto c = ClipBlit(x, y, srcRect, clip);
    return c ? BltFastWait(dst, c->x, c->y, src, c->source) : BlitResult::Ok;
}

BlitResult BltClippedToRectKeyed(Surface& dst, int32_t x, int32_t y, const Rect& clip,
                                 const Surface& src, const Rect& srcRect) {
    const auto c = ClipBlit(x, y, srcRect, clip);
    return c ? BltFastKeyed(dst, c->x, c->y, src, c->source) : BlitResult::Ok;
}

void FillSurfaceRect(Surface& surface, const Rect& rect, uint8_t index) {
    platform::display::FillRect(surface.view(), rect, index);
}

void RestoreIfLost(Surface& surface) {
    if (surface.IsLost()) surface.Restore();
}

}  // namespace engine
