// The bursts of a show as the star pool and the launcher reach them: forwards to the star-kind
// hooks and their shell burst, and keeps a count of what every shell's burst spawned (for the
// engine's test probe). The pool calls it at the end of a record's life, the launcher for a tube
// shell's burst and a rising shell's tail stars.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "simulation/kinds/StarKindHooks.hpp"
#include "simulation/launch/LaunchInterfaces.hpp"
#include "simulation/pool/StarPoolContext.hpp"

namespace simulation::glue {

class ShowBursts final : public StarPoolHooks, public ShellBurster {
  public:
    explicit ShowBursts(StarKindHooks& hooks) : hooks_(hooks) {}
    ShowBursts(const ShowBursts&) = delete;
    ShowBursts& operator=(const ShowBursts&) = delete;

    // StarPoolHooks
    void StepKind(StarPool& pool, int32_t index) override { hooks_.StepKind(pool, index); }
    // Also ShellBurster::Burst (a tube shell bursts at once).
    void Burst(StarPool& pool, int32_t index) override;
    [[nodiscard]] bool IsSkyDim() const override { return hooks_.IsSkyDim(); }
    void DrawFuseSpark(int16_t displayLeft, int16_t lifeAtSpawn, const engine::Vec3i& screenPos,
                       uint16_t sizeClass) override {
        hooks_.DrawFuseSpark(displayLeft, lifeAtSpawn, screenPos, sizeClass);
    }
    void DrawWaterfallSpark(const StarParticle& record) override {
        hooks_.DrawWaterfallSpark(record);
    }

    // ShellBurster
    void SpawnTailStars(StarPool& pool, const Hoshibako& tail, const engine::Vec3i& projected,
                        const engine::Vec3i& pos, const engine::Vec3i& vel,
                        const engine::Vec3i& acc, int32_t drag, int32_t maxLife,
                        int32_t demoRow) override {
        hooks_.burst().SpawnTailStars(pool, tail, projected, pos, vel, acc, drag, maxLife, demoRow);
    }

    // Shell bursts (generation 1) so far, and the records they spawned, by shell body.
    [[nodiscard]] int32_t shellBursts() const { return shellBursts_; }
    // -1 when no shell of this body has burst.
    [[nodiscard]] int32_t StarsOfBody(const Hoshibako* body) const;

  private:
    StarKindHooks& hooks_;
    int32_t shellBursts_ = 0;
    std::unordered_map<const Hoshibako*, int32_t> starsByBody_;
};

}  // namespace simulation::glue
