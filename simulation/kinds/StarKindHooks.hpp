// The simulation's steps that the star pool calls: each star kind's update step and the burst of
// a record at the end of its life, with the glow test and the set-piece sparks' drawing. The
// engine builds one for a show and installs it in the pool's context; it owns the shell burst.
// The engine's star boxes it spawns from belong to the built-in fireworks, which must outlive it.
#pragma once

#include <array>
#include <cstdint>

#include "simulation/burst/BurstServices.hpp"
#include "simulation/burst/ShellBurst.hpp"
#include "simulation/kinds/KindSteps.hpp"
#include "simulation/pool/StarPoolContext.hpp"

namespace simulation {

class StarKindHooks final : public StarPoolHooks {
  public:
    // Reads the settings values of the bursts and kind steps (gravity, sampling time, the bee,
    // dragon and leaf values) once. `boxes` are the built-in fireworks' engine star boxes.
    StarKindHooks(const BurstServices& services, const BurstBoxes& boxes,
                  const settings::EngineSettings& settings);
    StarKindHooks(const StarKindHooks&) = delete;
    StarKindHooks& operator=(const StarKindHooks&) = delete;

    void StepKind(StarPool& pool, int32_t index) override;
    void Burst(StarPool& pool, int32_t index) override;
    // Dim without a sky flash: the night is dark.
    [[nodiscard]] bool IsSkyDim() const override;
    void DrawFuseSpark(int16_t displayLeft, int16_t lifeAtSpawn, const engine::Vec3i& screenPos,
                       uint16_t sizeClass) override;
    void DrawWaterfallSpark(const StarParticle& record) override;

    // The set-piece show (none: null) can be given once it exists.
    void SetSetPieces(SetPieceSparks* setPieces);

    // The launcher starts tail stars and tube-shell bursts, the set-piece show its stars here.
    [[nodiscard]] ShellBurst& burst() { return burst_; }
    [[nodiscard]] const KindWorld& world() const { return world_; }

  private:
    ShellBurst burst_;
    KindWorld world_;
};

}  // namespace simulation
