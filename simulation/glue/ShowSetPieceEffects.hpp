// What a burning set piece starts in the show: fuse sparks and set-piece stars in the star pool,
// at the set piece's screen point turned into the engine's world (the ground at the launch
// point's depth) and seen through the show's camera. Counts what it started, for the engine's
// test probe.
#pragma once

#include <cstdint>

#include "engine/math/Vec3.hpp"
#include "simulation/setpiece/SetPieceEffects.hpp"

namespace simulation::glue {

struct SimulationGlobals;

class ShowSetPieceEffects final : public SetPieceEffects {
  public:
    // Lance stars burn the frames of the setting life_lance plus a random part below this.
    static constexpr int32_t kLanceRandomLife = 500;

    explicit ShowSetPieceEffects(SimulationGlobals& globals) : g_(globals) {}

    void FuseSpark(int32_t x, int32_t y) override;
    void IgniteStar(Hoshibako& star, int32_t x, int32_t y) override;

    [[nodiscard]] int32_t sparks() const { return sparks_; }
    [[nodiscard]] int32_t stars() const { return stars_; }

  private:
    struct Placed {
        engine::Vec3i projected;  // 1/100 pixel about the screen centre
        engine::Vec3i pos;        // camera space
    };
    [[nodiscard]] Placed Place(int32_t x, int32_t y) const;
    [[nodiscard]] int32_t Rand();

    SimulationGlobals& g_;
    int32_t sparks_ = 0;
    int32_t stars_ = 0;
};

}  // namespace simulation::glue
