// Where the simulation's random draws come from: the engine's one generator in a show, a
// scripted or recording source in tests. One draw is rand(): 0-32767.
#pragma once

#include <cstdint>

#include "engine/core/EngineRandom.hpp"

namespace simulation {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    [[nodiscard]] virtual int32_t Rand() = 0;
};

// The engine's generator behind the interface.
class EngineRandomSource final : public RandomSource {
  public:
    explicit EngineRandomSource(engine::EngineRandom& random) : random_(random) {}
    [[nodiscard]] int32_t Rand() override { return random_.Next(); }

  private:
    engine::EngineRandom& random_;
};

}  // namespace simulation
