// The show's objects that bursts and star-kind steps reach besides the pool: the camera, the sky
// flash and glows, the palette lamps, the burst sounds, the set-piece show and the gravity of
// each sky level. The engine fills it; a null member means that service is absent (no flash,
// no glow, no lamp, no sound, no set-piece show).
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vec3.hpp"

namespace engine {
struct Camera;
class PaletteEffects;
class BurstSoundSink;
}  // namespace engine

namespace simulation {

class StarPool;
class SkyFlash;
class BurstGlow;
struct StarParticle;

// The set-piece show's part in the stars it spawns (fuse and waterfall sparks).
class SetPieceSparks {
  public:
    virtual ~SetPieceSparks() = default;
    virtual void UpdateWaterfallSpark(StarPool& pool, int32_t index) = 0;
    virtual void DrawFuseSpark(int16_t displayLeft, int16_t lifeAtSpawn,
                               const engine::Vec3i& screenPos, uint16_t sizeClass) = 0;
    virtual void DrawWaterfallSpark(const StarParticle& record) = 0;
};

struct BurstServices {
    const engine::Camera* camera = nullptr;  // turns placements to the view; none: unturned
    SkyFlash* skyFlash = nullptr;
    BurstGlow* glow = nullptr;
    engine::PaletteEffects* palette = nullptr;
    engine::BurstSoundSink* sounds = nullptr;
    SetPieceSparks* setPieces = nullptr;
    // Gravity turned to the camera of each sky level 0-3 (the built-in fireworks compute it).
    std::array<engine::Vec3i, 4> gravityBySkyLevel{};
};

}  // namespace simulation
