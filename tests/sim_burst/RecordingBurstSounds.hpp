// A sound sink that keeps every scheduled sound in order, for the burst tests. Like the manager
// it draws a random volume and pitch for each sound it accepts and refuses sounds beyond its 512
// pending slots. Tick counts the pending sounds' extra delays down once a frame and drops each
// sound when it is due, as if it played then (the travel delay of the sky level is the sound
// manager's and is not counted here).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/RandomSource.hpp"
#include "engine/sound/BurstSoundSink.hpp"

namespace simulation {

struct ScheduledSound {
    int32_t kind = 0;
    bool hasPosition = false;
    engine::Vec3i position;
    int32_t extraDelay = 0;
    int32_t volumeChange = 0;
    friend bool operator==(const ScheduledSound&, const ScheduledSound&) = default;
};

class RecordingBurstSounds final : public engine::BurstSoundSink {
  public:
    static constexpr size_t kCapacity = 512;

    // `random` may be null: then no draws are made.
    explicit RecordingBurstSounds(engine::RandomSource* random = nullptr) : random_(random) {}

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
        framesLeft_.push_back(extraDelay);
        ++accepted_;
        return true;
    }

    // One frame: a sound whose delay has run out plays and leaves the schedule.
    void Tick() {
        size_t kept = 0;
        for (size_t i = 0; i < sounds_.size(); ++i) {
            if (framesLeft_[i] <= 0) continue;
            sounds_[kept] = sounds_[i];
            framesLeft_[kept] = framesLeft_[i] - 1;
            ++kept;
        }
        sounds_.resize(kept);
        framesLeft_.resize(kept);
    }
    // No sound waits to be played.
    [[nodiscard]] bool IsQuiet() const { return sounds_.empty(); }
    // Sounds accepted since the sink was made.
    [[nodiscard]] int64_t accepted() const { return accepted_; }

    [[nodiscard]] const std::vector<ScheduledSound>& sounds() const { return sounds_; }
    // Drops every pending sound (the scene changes clear the schedule).
    void Clear() {
        sounds_.clear();
        framesLeft_.clear();
    }

  private:
    engine::RandomSource* random_;
    std::vector<ScheduledSound> sounds_;
    std::vector<int32_t> framesLeft_;  // per pending sound
    int64_t accepted_ = 0;
};

}  // namespace simulation
