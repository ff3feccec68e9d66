/*
 * Offers three routes for a star sprite, each ending quietly when its target is null. The lamp and
 * back buffer routes test the bounds here and drop a sprite that fails, while the queue route
 * passes its arguments straight on. The lamp route also needs a running slot.
 */
#include "engine/sprites/SpriteDrawer.hpp"

#include "engine/pictures/LampBank.hpp"
#include "engine/surfaces/Blits.hpp"
#include "platform/media/Display.hpp"

namespace engine {

namespace {
constexpr int64_t kWidth = platform::display::kScreenWidth;
constexpr int64_t kHeight = platform::display::kScreenHeight;
}  // namespace

bool SpriteDrawer::OnScreen(int32_t x, int32_t y, const platform::display::Rect& rect) {
    // Widened to 64 bits so that adding the size to an extreme position cannot overflow.
    const int64_t w = int64_t{rect.right} - rect.left;
    const int64_t h = int64_t{rect.bottom} - rect.top;
    // The right and bottom limits are strict: a sprite 32 wide is drawn at x = 607 (639 < 640) but
    // not at 608.
    return x >= 0 && x + w < kWidth && y >= 0 && y + h < kHeight;
}

void SpriteDrawer::DrawLampSprite(int32_t x, int32_t y, const platform::display::Surface* surface,
                                  const platform::display::Rect& rect, int32_t slot) const {
    if (surface == nullptr || targets_.workSurface == nullptr || targets_.lamps == nullptr) return;
    if (!OnScreen(x, y, rect)) return;
    // Slots outside the table read as free, so this also keeps a bad slot number from reaching the
    // two calls below.
    if (targets_.lamps->SlotState(slot) != kLampSlotRunning) return;
    targets_.lamps->ExtendSlotRect(slot, x, y, x + rect.width(), y + rect.height());
    CopyToLampBank(*targets_.workSurface, x, y, *surface, rect, slot);
}

void SpriteDrawer::DrawSprite(int32_t x, int32_t y, const platform::display::Surface* surface,
                              const platform::display::Rect& rect) const {
    if (surface == nullptr || targets_.backBuffer == nullptr) return;
    if (!OnScreen(x, y, rect)) return;
    BltFastKeyed(*targets_.backBuffer, x, y, *surface, rect);
}

void SpriteDrawer::QueueSprite(int32_t x, int32_t y, const platform::display::Surface* surface,
                               const platform::display::Rect& rect) const {
    if (targets_.queue == nullptr) return;
    targets_.queue->Push(x, y, surface, rect);
}

}  // namespace engine
