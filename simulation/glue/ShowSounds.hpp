// The burst sounds of a show as bursts and launches schedule them: straight into the engine's
// sound manager, counting the sounds it accepted (for the engine's test probe).
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/sound/BurstSoundSink.hpp"
#include "engine/sound/SoundManager.hpp"

namespace simulation::glue {

class ShowSounds final : public engine::BurstSoundSink {
  public:
    explicit ShowSounds(engine::SoundManager& manager) : manager_(manager) {}
    ShowSounds(const ShowSounds&) = delete;
    ShowSounds& operator=(const ShowSounds&) = delete;

    bool ScheduleSound(int32_t kind, const engine::Vec3i* position, int32_t extraDelay,
                       int32_t volumeChange) override {
        const bool accepted = manager_.ScheduleSound(kind, position, extraDelay, volumeChange);
        if (accepted) ++accepted_;
        return accepted;
    }

    void Tick() { manager_.Tick(); }
    void Clear() { manager_.ClearScheduled(); }
    [[nodiscard]] bool IsQuiet() const { return manager_.IsQuiet(); }

    [[nodiscard]] size_t accepted() const { return accepted_; }
    [[nodiscard]] size_t pending() const { return manager_.PendingCount(); }

  private:
    engine::SoundManager& manager_;
    size_t accepted_ = 0;
};

}  // namespace simulation::glue
