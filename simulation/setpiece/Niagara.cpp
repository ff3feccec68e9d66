#include "simulation/setpiece/Niagara.hpp"

#include <algorithm>
#include <utility>

#include "engine/palette/PaletteEffects.hpp"
#include "engine/pictures/LampBank.hpp"
#include "engine/surfaces/Blits.hpp"

namespace simulation {

namespace {

// Sprite by size class (rows) and sky level (columns): the higher the sky and the larger the
// lance, the longer the drop.
constexpr int32_t kSpriteTable[3][3] = {{3, 4, 4}, {2, 1, 2}, {0, 0, 1}};
// Palette patterns cycled, 16 entries apart.
constexpr int32_t kPatterns = 3;
constexpr int32_t kPatternStride = 16;
// Where a curtain hangs from its point: a third of its width to the left, two rows higher.
constexpr int32_t kWidthDivisor = 3;
constexpr int32_t kDropOffsetY = 238;

// Sky level 3 (reached by the show keys) and larger size classes take the table's last entry.
int32_t TableIndex(int32_t v) { return std::clamp(v, 0, 2); }

}  // namespace

Niagara::Niagara(NiagaraPictures pictures, int32_t base)
    : pictures_(std::move(pictures)), base_(base) {}

int32_t Niagara::SpriteIndex(int32_t sizeClass, int32_t skyLevel) {
    return kSpriteTable[TableIndex(sizeClass)][TableIndex(skyLevel)];
}

void Niagara::UpdateSpark(StarParticle& record, int32_t skyLevel) const {
    const auto i = static_cast<size_t>(SpriteIndex(record.sizeClass, skyLevel));
    const platform::display::Rect& sprite = pictures_.rects[i];
    const int32_t height = sprite.height();
    const int32_t drop =
        height * (TableIndex(skyLevel) + 2) * (TableIndex(record.sizeClass) + 2) / 16;
    const int32_t life = record.lifeAtSpawn;
    const int32_t left = record.displayLeft;
    int32_t a = life - left - 1;
    int32_t b = life * 5 / 6;
    if (left < life / 6) {
        a = left;
        b = life / 6;
    }
    const int32_t shown = b > 0 ? drop * a / b : drop;
    const int32_t h = std::clamp(shown, 0, height);
    record.spriteRect = {sprite.left, sprite.bottom - h, sprite.right, sprite.bottom};
}

void Niagara::DrawSpark(const StarParticle& record, int32_t skyLevel, int32_t offsetY,
                        platform::display::Surface& back) const {
    const auto i = static_cast<size_t>(SpriteIndex(record.sizeClass, skyLevel));
    const platform::display::Surface* sprite = pictures_.sprites[i].get();
    if (sprite == nullptr || record.spriteRect.empty()) return;
    const int32_t x = record.screenPos.x / 100 + 320 - pictures_.rects[i].width() / kWidthDivisor;
    const int32_t y = record.screenPos.y / 100 + kDropOffsetY + offsetY;
    const auto clipped = engine::ClipBlitToScreen(x, y, record.spriteRect);
    if (!clipped) return;
    const int32_t bank = base_ + record.colour % kNiagaraColours;
    (void)engine::CopyToLampBank(back, clipped->x, clipped->y, *sprite, clipped->source, bank);
}

void Niagara::CyclePalette(platform::display::Palette& shown, int32_t frameCounter) const {
    const int32_t first = (frameCounter % kPatterns + kPatterns) % kPatterns * kPatternStride;
    for (int32_t k = 0; k < kNiagaraColours; ++k) {
        const int32_t slot = base_ + k;
        if (slot < 0 || slot >= engine::kLampSlots) continue;
        for (int32_t j = 0; j < engine::kLampEntries; ++j) {
            shown[static_cast<size_t>(engine::LampEntry(slot, j))] =
                pictures_.palettes[static_cast<size_t>(k)][static_cast<size_t>(first + j)];
        }
    }
}

}  // namespace simulation
