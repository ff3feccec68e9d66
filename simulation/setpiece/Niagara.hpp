// The waterfall of the set pieces: curtains of sparks that hang below a burning waterfall lance.
// Each waterfall record of the star pool shows the lower part of one of five sprites, which grows
// to the sprite's full drop and shrinks again as the record burns; the sprite's pixels use the six
// entries of lamp slot 1 and are shifted into the slot of the record's spark colour. The last four
// lamp slots belong to the waterfall: every frame their entries take one of three colour patterns
// of the four waterfall palettes (orange, gold, nishiki, silver), so the curtains shimmer.
#pragma once

#include <array>
#include <cstdint>

#include "engine/pictures/SurfaceTypes.hpp"
#include "platform/media/Surface.hpp"
#include "simulation/pool/StarParticle.hpp"

namespace simulation {

inline constexpr int32_t kNiagaraSprites = 5;
inline constexpr int32_t kNiagaraColours = 4;  // orange, gold, nishiki, silver

struct NiagaraPictures {
    std::array<engine::SurfacePtr, kNiagaraSprites> sprites;
    std::array<platform::display::Rect, kNiagaraSprites> rects{};
    std::array<platform::display::Palette, kNiagaraColours> palettes{};
};

class Niagara {
  public:
    // `base` is the first of the four lamp slots the waterfall owns.
    Niagara(NiagaraPictures pictures, int32_t base);

    // The sprite of a record's size class (0-2) at a sky level (0-2); larger values take the
    // last row or column.
    [[nodiscard]] static int32_t SpriteIndex(int32_t sizeClass, int32_t skyLevel);

    // The record's source rectangle: the lower part of its sprite, as tall as the drop of its
    // size class and sky level scaled by how far the record has burnt (growing over the first
    // five sixths of its life, shrinking over the last sixth).
    void UpdateSpark(StarParticle& record, int32_t skyLevel) const;
    // Draws the record's source rectangle below its point (moved down by offsetY rows) on
    // `back`, in the lamp slot of its colour, cut to the screen.
    void DrawSpark(const StarParticle& record, int32_t skyLevel, int32_t offsetY,
                   platform::display::Surface& back) const;
    // The four slots' entries from pattern (frameCounter mod 3) of the four palettes.
    void CyclePalette(platform::display::Palette& shown, int32_t frameCounter) const;

  private:
    NiagaraPictures pictures_;
    int32_t base_ = 0;
};

}  // namespace simulation
