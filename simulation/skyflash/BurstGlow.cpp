/*
 * Add claims a free slot from a fixed table and picks a glow picture from sky level, size and
 * generation; Draw paints the claimed slots and counts each state down from 2 over 1 to 0, so a
 * glow lasts for two draws. They share next_, the place where the search goes on: it only moves
 * forward until Draw sets it back to 0.
 */
#include "simulation/skyflash/BurstGlow.hpp"

#include "engine/sprites/StarSpriteSets.hpp"
#include "engine/surfaces/Blits.hpp"
#include "simulation/skyflash/FlashTables.hpp"

namespace simulation {

namespace {
constexpr int32_t kScreenCentreX = 320;
constexpr int32_t kScreenCentreY = 240;
}  // namespace

void BurstGlow::Add(const engine::Vec3i& projected, int32_t sizeClass, int32_t generation,
                    int32_t skyLevel) {
    // Sky level 3 uses the glows of level 2.
    const auto row = static_cast<size_t>(SkyLevelRow(skyLevel));
    const auto column = static_cast<size_t>(SizeColumn(sizeClass));
    while (next_ < kGlowSlots) {
        Slot& slot = slots_[static_cast<size_t>(next_)];
        ++next_;
        // Glows waiting for their second frame are in state 1 here; the search steps over them and
        // does not come back before the next Draw.
        if (slot.state != 0) continue;
        slot.state = 2;
        slot.frame = generation < 2 ? GlowFramesShell[row][column] : GlowFramesStar[row][column];
        slot.position = projected;
        return;
    }
}

void BurstGlow::Draw(platform::display::Surface& backBuffer, const engine::StarSpriteSets& sprites,
                     int32_t offsetY) {
    for (Slot& slot : slots_) {
        if (slot.state <= 0) continue;
        const platform::display::Surface* sheet =
            engine::StarSpriteSets::At(sprites.kaihatsu, slot.frame);
        if (sheet != nullptr) {
            const auto frame = static_cast<size_t>(slot.frame);
            const platform::display::Rect& cell =
                slot.state == 2 ? sprites.kaihatsuLeft[frame] : sprites.kaihatsuRight[frame];
            const int32_t cx = slot.position.x / 100 + kScreenCentreX;
            const int32_t cy = slot.position.y / 100 + kScreenCentreY + offsetY;
            // A fast blit: a glow reaching past the screen's edge is not drawn.
            engine::BltFastRestore(backBuffer, cx - cell.width() / 2, cy - cell.height() / 2,
                                   *sheet, cell,
                                   engine::kBltFastSrcColorKey | engine::kBltFastWait);
        }
        // Counted down even without a sheet, so a missing picture cannot hold its slot.
        --slot.state;
    }
    next_ = 0;
}

}  // namespace simulation
