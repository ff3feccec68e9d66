// Colour-keyed copy: every source pixel except the key index is written.
#include "platform/media/Blit.hpp"

namespace platform::display {

BlitResult BlitKeyed(const SurfaceView& dst, int32_t x, int32_t y, const SurfaceView& src,
                     const Rect& srcRect, uint8_t key) {
    const Rect dstRect{x, y, x + srcRect.width(), y + srcRect.height()};
    if (!RectInside(srcRect, src.width(), src.height()) ||
        !RectInside(dstRect, dst.width(), dst.height())) {
        return BlitResult::InvalidRect;
    }
    const int32_t width = srcRect.width();
    const int32_t rows = srcRect.height();
    const bool bottomUp = dst.pixels() == src.pixels() && y > srcRect.top;
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t r = bottomUp ? rows - 1 - i : i;
        const uint8_t* from = src.row(srcRect.top + r) + srcRect.left;
        uint8_t* to = dst.row(y + r) + x;
        if (to > from && to < from + width) {
            for (int32_t c = width - 1; c >= 0; --c) {
                if (from[c] != key) to[c] = from[c];
            }
        } else {
            for (int32_t c = 0; c < width; ++c) {
                if (from[c] != key) to[c] = from[c];
            }
        }
    }
    return BlitResult::Ok;
}

}  // namespace platform::display
