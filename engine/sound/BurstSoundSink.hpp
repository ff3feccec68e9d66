// Where bursts schedule their sounds: the sound manager in a show, a recording sink in tests.
// Kinds are the sound bank numbers; delays are frames; volumes hundredths of a decibel.
#pragma once

#include <cstdint>

#include "engine/math/Vec3.hpp"

namespace engine {

// Sound banks that bursts schedule.
namespace burst_sound {
inline constexpr int32_t kWhistle = 0;  // "FUE"
inline constexpr int32_t kOver = 1;     // "OVER": round and shaped shells
inline constexpr int32_t kDon = 3;      // "DON": pokamono shells
inline constexpr int32_t kPan = 4;      // "PAN": stars and every other burst
inline constexpr int32_t kLaunch = 6;   // "FUKIAGE": launches
inline constexpr int32_t kThunder = 9;  // "RAI"
}  // namespace burst_sound

class BurstSoundSink {
  public:
    virtual ~BurstSoundSink() = default;

    // Schedules sound `kind` from camera-space `position` (may be null) after the travel delay of
    // the sky level plus `extraDelay` frames, with `volumeChange` added to its random volume.
    // False when the schedule is full. An implementation takes the sound's random volume and
    // pitch from the engine's generator (two draws for every sound it accepts), so the draws of
    // a burst stay in the same order whichever sink is installed.
    virtual bool ScheduleSound(int32_t kind, const Vec3i* position, int32_t extraDelay,
                               int32_t volumeChange) = 0;

    // The sound of a burst itself: no extra delay, no volume change.
    bool AddBurstSound(int32_t kind, const Vec3i& position) {
        return ScheduleSound(kind, &position, 0, 0);
    }
};

}  // namespace engine
