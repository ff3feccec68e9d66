// The scenery's two drawing passes. Every layer is a colour-keyed copy of its whole picture onto
// the back buffer; c below is the frame counter, divisions are integer.
#include <algorithm>
#include <array>

#include "engine/scenery/MirrorTiles.hpp"
#include "engine/scenery/Scenery.hpp"
#include "engine/surfaces/Blits.hpp"

namespace engine {
namespace {

// Animated layer sequences: P8 (river, background 6 at sky level 1) and P20 (the big wheel,
// background 8 at sky level 1) run up and back down.
constexpr std::array<int32_t, 8> kRiverCycle = {0, 1, 2, 3, 4, 3, 2, 1};
constexpr std::array<int32_t, 20> kWheelCycle = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                                 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};

// (c / step) mod period, taken on the unsigned counter so a wrapped counter stays in range.
int32_t Phase(int32_t counter, uint32_t step, uint32_t period) {
    return static_cast<int32_t>(static_cast<uint32_t>(counter) / step % period);
}

bool DrawsBackLayer(int32_t background, int32_t skyLevel) {
    switch (background) {
        case 6:
        case 7:
        case 10:
        case 11:
        case 12:
        case 15:
            return skyLevel == 0 || skyLevel == 1;
        case 13:
        case 14:
            return skyLevel == 0;
        default:
            return false;
    }
}

}  // namespace

void Scenery::DrawLayer(platform::display::Surface& back, const Layer& layer, int32_t x,
                        int32_t y) {
    if (!layer.surface) return;
    // A picture reaching past the screen shows its visible part.
    platform::display::Rect source = layer.source;
    if (x < 0) {
        source.left -= x;
        x = 0;
    }
    if (y < 0) {
        source.top -= y;
        y = 0;
    }
    source.right = std::min(source.right, source.left + back.width() - x);
    source.bottom = std::min(source.bottom, source.top + back.height() - y);
    if (source.empty()) return;
    (void)BltFastKeyed(back, x, y, *layer.surface, source);
}

void Scenery::DrawBack(platform::display::Surface& back, int32_t i, int32_t x, int32_t y) const {
    // A layer the current background did not load (another sky level) draws nothing.
    if (i < 0 || i >= backLayerCount_) return;
    DrawLayer(back, back_[static_cast<size_t>(i)], x, y);
}

void Scenery::DrawAnimated(platform::display::Surface& back, int32_t i, int32_t x,
                           int32_t y) const {
    if (i < 0 || i >= animatedLayerCount_) return;
    DrawLayer(back, animated_[static_cast<size_t>(i)], x, y);
}

void Scenery::DrawBackLayer(platform::display::Surface& back, int32_t skyLevel) const {
    if (DrawsBackLayer(background_, skyLevel)) DrawBack(back, 0, 0, 0);
}

void Scenery::DrawFrontLayers(platform::display::Surface& back, int32_t skyLevel,
                              EngineRandom& random) const {
    const int32_t c = frameCounter_;
    if (IsMirrorBackground(background_)) {
        DrawMirrorTiles(
            back, tileCount_,
            background_ == kSymmetricMirrorBackground ? MirrorKind::Symmetric : MirrorKind::Random,
            random);
        return;
    }
    if (skyLevel != 0 && skyLevel != 1) return;
    const bool near = skyLevel == 1;
    switch (background_) {
        case 6:
            DrawBack(back, 1, 0, 0);
            if (near) DrawAnimated(back, kRiverCycle[static_cast<size_t>(Phase(c, 4, 8))], 0, 435);
            break;
        case 7:
        case 11:
        case 12:
        case 15:
            DrawBack(back, 1, 0, 0);
            break;
        case 8:
            DrawBack(back, 0, 0, 0);
            if (!near) {
                DrawAnimated(back, Phase(c, 4, 5), 240, 350);
            } else {
                DrawAnimated(back, kWheelCycle[static_cast<size_t>(Phase(c, 4, 20))], 0, 0);
                DrawAnimated(back, 10 + Phase(c, 5, 5), 340, 281);
            }
            break;
        case 9:
            DrawBack(back, 0, 0, 0);
            break;
        case 10:
            if (near) {
                DrawAnimated(back, Phase(c, 5, 5), 0, 420);
            } else {
                DrawBack(back, 1, 0, 0);
            }
            break;
        case 13:
            if (near) DrawBack(back, 1, 0, 0);
            break;
        case 14:
            DrawBack(back, near ? 0 : 1, 0, 0);
            break;
        default:
            break;
    }
}

}  // namespace engine
