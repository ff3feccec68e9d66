// The deferred sprite queues: the star and lamp code queue sprites during a frame and the frame
// step blits them onto the back buffer after the stars, the front queue after the main one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/media/Surface.hpp"

namespace engine {

template <size_t Size>
class SpriteQueue {
  public:
    // Entries that can be queued in one frame: one less than the queue's size (its last slot is
    // never filled).
    static constexpr size_t kCapacity = Size - 1;

    // Queues the sprite when the surface is set and it lies wholly on the screen with a column
    // and a row to spare: 0 ≤ x < 640 − w and 0 ≤ y < 480 − h. Beyond the capacity it is dropped.
    // The surface must live until the queue is flushed.
    void Push(int32_t x, int32_t y, const platform::display::Surface* surface,
              const platform::display::Rect& srcRect);

    // Blits every queued sprite in queue order (source colour key, restoring a lost back buffer)
    // and empties the queue.
    void Flush(platform::display::Surface& backBuffer);

    [[nodiscard]] size_t count() const { return count_; }

  private:
    std::array<int32_t, Size> x_{};
    std::array<int32_t, Size> y_{};
    std::array<const platform::display::Surface*, Size> surface_{};
    std::array<platform::display::Rect, Size> rect_{};
    size_t count_ = 0;
};

using BlitQueue = SpriteQueue<4096>;
using FrontBlitQueue = SpriteQueue<64>;

extern template class SpriteQueue<4096>;
extern template class SpriteQueue<64>;

}  // namespace engine
