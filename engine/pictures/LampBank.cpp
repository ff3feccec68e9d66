#include "engine/pictures/LampBank.hpp"

namespace engine {

using platform::display::BlitResult;
using platform::display::Rect;
using platform::display::RectInside;

BlitResult CopyToLampBank(platform::display::Surface& dst, int32_t x, int32_t y,
                          const platform::display::Surface& src, const Rect& srcRect,
                          int32_t bank) {
    // The locks of both rectangles: a rectangle outside its surface cannot be locked.
    if (!RectInside(srcRect, src.width(), src.height())) return BlitResult::InvalidRect;
    const Rect dstRect{x, y, static_cast<int32_t>(int64_t{x} + srcRect.width()),
                       static_cast<int32_t>(int64_t{y} + srcRect.height())};
    if (int64_t{x} + srcRect.width() > dst.width() ||
        int64_t{y} + srcRect.height() > dst.height() ||
        !RectInside(dstRect, dst.width(), dst.height())) {
        return BlitResult::InvalidRect;
    }
    const uint8_t key = src.colorKey().value_or(0);
    const auto shift = static_cast<uint8_t>(static_cast<uint32_t>(bank - 1) * 6u);  // mod 256
    for (int32_t row = 0; row < srcRect.height(); ++row) {
        const uint8_t* from =
            src.pixels() + static_cast<size_t>(srcRect.top + row) * src.pitch() + srcRect.left;
        uint8_t* to = dst.pixels() + static_cast<size_t>(y + row) * dst.pitch() + x;
        // Without a branch on the pixels: a key pixel writes back what was there.
        for (int32_t col = 0; col < srcRect.width(); ++col) {
            to[col] = from[col] == key ? to[col] : static_cast<uint8_t>(from[col] + shift);
        }
    }
    return BlitResult::Ok;
}

}  // namespace engine
