// The burst glow: a short glow sprite at the point of every burst, drawn in the burst's frame
// and the next.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vec3.hpp"
#include "platform/media/Surface.hpp"

namespace engine {
struct StarSpriteSets;
}

namespace simulation {

inline constexpr int32_t kGlowSlots = 64;

class BurstGlow {
  public:
    // A glow at the projected position (1/100 pixel about the screen centre) of a burst of the
    // given size class; generation below 2 is a shell. Dropped when no slot from the search
    // start on is free.
    void Add(const engine::Vec3i& projected, int32_t sizeClass, int32_t generation,
             int32_t skyLevel);

    // Draws every glow onto the back buffer: the left cell of its glow picture in its first
    // frame, the right cell in its second; `offsetY` is the star drawing's vertical offset.
    void Draw(platform::display::Surface& backBuffer, const engine::StarSpriteSets& sprites,
              int32_t offsetY);

    struct Slot {
        int32_t state = 0;  // 2 new, 1 second frame, 0 free
        int32_t frame = 0;  // glow picture 0-4
        engine::Vec3i position;
    };
    [[nodiscard]] const Slot& GlowSlot(int32_t i) const { return slots_[static_cast<size_t>(i)]; }
    [[nodiscard]] int32_t Next() const { return next_; }

  private:
    int32_t next_ = 0;
    std::array<Slot, kGlowSlots> slots_{};
};

}  // namespace simulation
