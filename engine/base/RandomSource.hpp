// Where the random draws of the simulation and the sound schedule come from: the engine's one
// generator in a show, a scripted or recording source in tests. One draw is rand(): 0-32767.
#pragma once

#include <cstdint>

#include "engine/base/EngineRandom.hpp"

namespace engine {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    [[nodiscard]] virtual int32_t Rand() = 0;
};

// The engine's generator behind the interface.
class EngineRandomSource final : public RandomSource {
  public:
    explicit EngineRandomSource(EngineRandom& random) : random_(random) {}
    [[nodiscard]] int32_t Rand() override { return random_.Next(); }

  private:
    EngineRandom& random_;
};

}  // namespace engine
