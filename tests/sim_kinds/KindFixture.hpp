// One star record of a chosen kind in a pool with the kind hooks, to step by hand.
#pragma once

#include "simulation/kinds/KindSteps.hpp"
#include "simulation/pool/StarSpawnBuilder.hpp"
#include "tests/sim_burst/BurstFixture.hpp"

class KindTest : public BurstTest {
  protected:
    // A live record of `kind` (not spawned this frame), life `life`, at (0, 0, 100000).
    int32_t Star(int32_t kind, int32_t life, Kayaku* stages, engine::Vec3i vel = {}) {
        const int32_t i = pool->SpawnStar(simulation::StarSpawnBuilder()
                                              .Look(0, 2)
                                              .At({}, {0, 0, 100000})
                                              .Moving(vel)
                                              .Life(life, kind, 100)
                                              .Box(nullptr, stages)
                                              .Generation(1)
                                              .Build());
        auto& r = pool->record(i);
        r.flags = simulation::star_flag::kVisible;  // as the update leaves it before the step
        r.kind = static_cast<int16_t>(kind);
        r.vel = vel;
        return i;
    }
    // Records spawned after `first` (in index order).
    std::vector<int32_t> SpawnedAfter(int32_t first) const {
        std::vector<int32_t> out;
        for (int32_t i = first + 1; i < simulation::StarPool::kRecordCount; ++i) {
            if (!pool->record(i).IsFree()) out.push_back(i);
        }
        return out;
    }
    [[nodiscard]] bool Visible(int32_t i) const {
        return pool->TestFlags(i, simulation::star_flag::kVisible);
    }
    [[nodiscard]] const simulation::KindWorld& world() const { return hooks->world(); }
};
