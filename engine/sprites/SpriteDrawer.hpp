// The star sprites' way onto the screen: into the work surface in a running lamp's palette bank,
// straight onto the back buffer, or into the blit queue flushed after the stars. Only sprites
// that lie wholly on the 640 × 480 screen are drawn; there is no clipping.
#pragma once

#include <cstdint>

#include "engine/sprites/LampSlotView.hpp"
#include "engine/surfaces/BlitQueue.hpp"
#include "platform/media/Surface.hpp"

namespace engine {

// Where the drawer draws; every pointer may be null (that way of drawing then draws nothing).
struct SpriteTargets {
    platform::display::Surface* workSurface = nullptr;
    platform::display::Surface* backBuffer = nullptr;
    BlitQueue* queue = nullptr;
    LampSlotView* lamps = nullptr;
};

class SpriteDrawer {
  public:
    SpriteDrawer() = default;
    explicit SpriteDrawer(const SpriteTargets& targets) : targets_(targets) {}

    void SetTargets(const SpriteTargets& targets) { targets_ = targets; }

    // When the sprite lies on the screen and the slot is running: grows the slot's rectangle by
    // (x, y, x + w, y + h) and copies the sprite into the work surface, its indices moved into
    // the slot's six palette entries.
    void DrawLampSprite(int32_t x, int32_t y, const platform::display::Surface* surface,
                        const platform::display::Rect& rect, int32_t slot) const;
    // A keyed fast blit onto the back buffer when the sprite lies on the screen.
    void DrawSprite(int32_t x, int32_t y, const platform::display::Surface* surface,
                    const platform::display::Rect& rect) const;
    // Into the blit queue, which applies its own bounds test.
    void QueueSprite(int32_t x, int32_t y, const platform::display::Surface* surface,
                     const platform::display::Rect& rect) const;

    // x ≥ 0, x + w < 640, y ≥ 0, y + h < 480.
    [[nodiscard]] static bool OnScreen(int32_t x, int32_t y, const platform::display::Rect& rect);

  private:
    SpriteTargets targets_;
};

}  // namespace engine
