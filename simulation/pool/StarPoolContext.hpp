// What the star pool works with but does not own: the settings, the lens, the one random
// generator, the sprite drawer with its sheets and lamps, and the steps that other parts of the
// simulation give it (kind steps, bursts, set-piece sparks, the sky's dimness).
#pragma once

#include <cstdint>

#include "engine/base/RandomSource.hpp"
#include "engine/camera/Projection.hpp"
#include "engine/math/Vec3.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "engine/sprites/LampSlotView.hpp"
#include "engine/sprites/SpriteDrawer.hpp"
#include "engine/sprites/StarSpriteSets.hpp"
#include "model/records/ShowRecords.hpp"

namespace simulation {

class StarPool;
struct StarParticle;

// The show's values the pool reads; the frame step keeps them current.
struct SceneValues {
    int32_t runMode = 0;
    int32_t skyLevel = 0;          // 0-2; the show keys also reach 3
    int32_t backgroundIndex = 0;   // 5-17, 24, or -1
    int32_t fireworksQuality = 0;  // 0 best - 3
};

// Steps the pool calls but other parts of the simulation define. Defaults do nothing.
class StarPoolHooks {
  public:
    virtual ~StarPoolHooks() = default;
    // The star kind's own step of the update (sprite cell, steering, shedding).
    virtual void StepKind(StarPool& /*pool*/, int32_t /*index*/) {}
    // The burst of a record at the end of its life.
    virtual void Burst(StarPool& /*pool*/, int32_t /*index*/) {}
    // Whether the sky is dim enough for glow sprites.
    [[nodiscard]] virtual bool IsSkyDim() const { return false; }
    virtual void DrawFuseSpark(int16_t /*displayLeft*/, int16_t /*lifeAtSpawn*/,
                               const engine::Vec3i& /*screenPos*/, uint16_t /*sizeClass*/) {}
    virtual void DrawWaterfallSpark(const StarParticle& /*record*/) {}
};

struct StarPoolContext {
    const settings::EngineSettings* settings = nullptr;  // fMyu
    const engine::Projection* projection = nullptr;
    engine::RandomSource* random = nullptr;
    const engine::SpriteDrawer* drawer = nullptr;
    const engine::StarSpriteSets* sprites = nullptr;
    const engine::LampSlotView* lamps = nullptr;  // slot count for the lamp-slot test
    StarPoolHooks* hooks = nullptr;
    const Hoshibako* letterStarBox = nullptr;  // the built-in shells' letter star
    SceneValues scene;
};

}  // namespace simulation
