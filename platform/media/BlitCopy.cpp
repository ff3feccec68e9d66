// Plain copy of a rectangle: one memmove per row.
#include <cstring>

#include "platform/media/Blit.hpp"

namespace platform::display {

BlitResult BlitCopy(const SurfaceView& dst, int32_t x, int32_t y, const SurfaceView& src,
                    const Rect& srcRect) {
    const Rect dstRect{x, y, x + srcRect.width(), y + srcRect.height()};
    if (!RectInside(srcRect, src.width(), src.height()) ||
        !RectInside(dstRect, dst.width(), dst.height())) {
        return BlitResult::InvalidRect;
    }
    const auto bytes = static_cast<size_t>(srcRect.width());
    const int32_t rows = srcRect.height();
    // Within one buffer, copy bottom-up when the destination lies lower, so no source row is
    // overwritten before it is read; memmove handles overlap inside a row.
    const bool bottomUp = dst.pixels() == src.pixels() && y > srcRect.top;
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t r = bottomUp ? rows - 1 - i : i;
        std::memmove(dst.row(y + r) + x, src.row(srcRect.top + r) + srcRect.left, bytes);
    }
    return BlitResult::Ok;
}

BlitResult BlitFast(const SurfaceView& dst, int32_t x, int32_t y, const Surface& src,
                    const Rect& srcRect, bool useSourceKey) {
    if (useSourceKey && src.colorKey().has_value()) {
        return BlitKeyed(dst, x, y, src.view(), srcRect, *src.colorKey());
    }
    return BlitCopy(dst, x, y, src.view(), srcRect);
}

}  // namespace platform::display
