// Nearest-pixel stretch of one rectangle onto another, optionally colour-keyed.
#include <algorithm>
#include <vector>

#include "platform/media/Blit.hpp"

namespace platform::display {

BlitResult BlitStretch(const SurfaceView& dst, const Rect& dstRect, const SurfaceView& src,
                       const Rect& srcRect, std::optional<uint8_t> key) {
    // Refusing an empty destination also keeps dw and dh above zero for the divisions below.
    if (!RectInside(srcRect, src.width(), src.height()) || dstRect.empty()) {
        return BlitResult::InvalidRect;
    }
    // Only the loops use the clipped rectangle; offsets are still measured from dstRect, so a
    // picture partly outside keeps its scale and position.
    const Rect clip{std::max(dstRect.left, 0), std::max(dstRect.top, 0),
                    std::min(dstRect.right, dst.width()), std::min(dstRect.bottom, dst.height())};
    if (clip.empty()) return BlitResult::Ok;

    const int64_t dw = dstRect.width(), dh = dstRect.height();
    const int64_t sw = srcRect.width(), sh = srcRect.height();
    // Source column of every destination column, sampled at the pixel centre.
    std::vector<int32_t> columns(static_cast<size_t>(clip.width()));
    for (int32_t x = clip.left; x < clip.right; ++x) {
        // Stretching 2 columns onto 5 gives offsets 0, 0, 1, 1, 1. The odd factor is at most 2 *
        // dw - 1, so the offset stays below sw and the read inside the source rectangle.
        const int64_t offset = ((2 * (x - dstRect.left) + 1) * sw) / (2 * dw);
        columns[static_cast<size_t>(x - clip.left)] = srcRect.left + static_cast<int32_t>(offset);
    }
    for (int32_t y = clip.top; y < clip.bottom; ++y) {
        const int64_t offset = ((2 * (y - dstRect.top) + 1) * sh) / (2 * dh);
        const uint8_t* srcRow = src.row(srcRect.top + static_cast<int32_t>(offset));
        uint8_t* to = dst.row(y);
        for (int32_t x = clip.left; x < clip.right; ++x) {
            const uint8_t v = srcRow[columns[static_cast<size_t>(x - clip.left)]];
            // The key is compared with the source pixel, and a skipped one leaves the destination
            // as it was.
            if (!key || v != *key) to[x] = v;
        }
    }
    return BlitResult::Ok;
}

}  // namespace platform::display
