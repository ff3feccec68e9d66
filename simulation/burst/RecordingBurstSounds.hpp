// A sound sink that keeps every scheduled sound in order, for tests and for shows without a
// sound manager. Like the manager it draws a random volume and pitch for each sound it accepts
// and refuses sounds beyond its 512 pending slots.
#pragma once

#include <cstdint>
#include <vector>

#include "simulation/burst/BurstSoundSink.hpp"
#include "simulation/random/RandomSource.hpp"

namespace simulation {

struct ScheduledSound {
    int32_t kind = 0;
    bool hasPosition = false;
    engine::Vec3i position;
    int32_t extraDelay = 0;
    int32_t volumeChange = 0;
    friend bool operator==(const ScheduledSound&, const ScheduledSound&) = default;
};

class RecordingBurstSounds final : public BurstSoundSink {
  public:
    static constexpr size_t kCapacity = 512;

    // `random` may be null: then no draws are made.
    explicit RecordingBurstSounds(RandomSource* random = nullptr) : random_(random) {}

    bool ScheduleSound(int32_t kind, const engine::Vec3i* position, int32_t extraDelay,
                       int32_t volumeChange) override {
        if (sounds_.size() >= kCapacity) return false;
        if (random_ != nullptr) {
            (void)random_->Rand();  // volume
            (void)random_->Rand();  // pitch
        }
        ScheduledSound s;
        s.kind = kind;
        s.hasPosition = position != nullptr;
        if (position != nullptr) s.position = *position;
        s.extraDelay = extraDelay;
        s.volumeChange = volumeChange;
        sounds_.push_back(s);
        return true;
    }

    [[nodiscard]] const std::vector<ScheduledSound>& sounds() const { return sounds_; }
    void Clear() { sounds_.clear(); }

  private:
    RandomSource* random_;
    std::vector<ScheduledSound> sounds_;
};

}  // namespace simulation
