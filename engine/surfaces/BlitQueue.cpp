/*
 * Push filters sprites into parallel arrays indexed by count_, and Flush draws them in that order,
 * so later pushes cover earlier ones.
 */
#include "engine/surfaces/BlitQueue.hpp"

#include "engine/surfaces/Blits.hpp"
#include "platform/media/Display.hpp"

namespace engine {

template <size_t Size>
void SpriteQueue<Size>::Push(int32_t x, int32_t y, const platform::display::Surface* surface,
                             const platform::display::Rect& srcRect) {
    if (surface == nullptr) return;
    // In 64 bits so extreme rectangles cannot overflow. A sprite 32 wide is accepted for x from 0
    // to 607.
    const int64_t w = int64_t{srcRect.right} - srcRect.left;
    const int64_t h = int64_t{srcRect.bottom} - srcRect.top;
    if (x < 0 || x >= platform::display::kScreenWidth - w) return;
    if (y < 0 || y >= platform::display::kScreenHeight - h) return;
    if (count_ >= kCapacity) return;
    x_[count_] = x;
    y_[count_] = y;
    surface_[count_] = surface;
    rect_[count_] = srcRect;
    ++count_;
}

template <size_t Size>
void SpriteQueue<Size>::Flush(platform::display::Surface& backBuffer) {
    for (size_t i = 0; i < count_; ++i) {
        BltFastRestore(backBuffer, x_[i], y_[i], *surface_[i], rect_[i],
                       kBltFastWait | kBltFastSrcColorKey);
    }
    count_ = 0;
}

// Push and Flush are defined in this source file, so another queue size needs its own
// instantiation here.
template class SpriteQueue<4096>;
template class SpriteQueue<64>;

}  // namespace engine
