// What the sound scheduler reads from the engine for each sound: the sky level (delay and level
// of burst sounds), the run mode (8 plays everything at full volume) and the engine's random
// generator (one draw for the volume, one for the pitch).
#pragma once

#include <cstdint>

#include "engine/base/RandomSource.hpp"

namespace engine {

class SoundScheduleContext {
  public:
    virtual ~SoundScheduleContext() = default;
    [[nodiscard]] virtual int32_t SkyLevel() const = 0;
    [[nodiscard]] virtual int32_t RunMode() const = 0;
    // 0-32767.
    [[nodiscard]] virtual int32_t Rand() = 0;
};

// Reads live engine values through references, so later changes (the show keys move the sky
// level) apply to the next sound.
class ValueSoundContext final : public SoundScheduleContext {
  public:
    ValueSoundContext(const int32_t& skyLevel, const int32_t& runMode, RandomSource& random)
        : skyLevel_(skyLevel), runMode_(runMode), random_(random) {}

    [[nodiscard]] int32_t SkyLevel() const override { return skyLevel_; }
    [[nodiscard]] int32_t RunMode() const override { return runMode_; }
    [[nodiscard]] int32_t Rand() override { return random_.Rand(); }

  private:
    const int32_t& skyLevel_;
    const int32_t& runMode_;
    RandomSource& random_;
};

}  // namespace engine
