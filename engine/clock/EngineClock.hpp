// The engine's millisecond clock: every timing of the engine (frame limiter, scene times, launch
// timeline, music replays, key-game timers) counts from the moment the engine library was loaded.
#pragma once

#include <cstdint>

namespace engine {

class EngineClock {
  public:
    // Starts counting now (the platform clock, which tests may run virtually).
    EngineClock();
    // Starts counting at `startMs` of the platform clock.
    explicit EngineClock(uint32_t startMs) : start_(startMs) {}

    // Milliseconds since the start: an unsigned 32-bit difference, so it stays right across the
    // wrap of the platform clock.
    [[nodiscard]] uint32_t Elapsed() const;
    [[nodiscard]] uint32_t start() const { return start_; }

  private:
    uint32_t start_;
};

// Waits until `ms` milliseconds have passed on `clock`. Each pass of the wait gives the CPU back
// for at most 1 ms; under the virtual clock that pass moves time on.
void WaitMilliseconds(const EngineClock& clock, uint32_t ms);

// minutes × 60000 + seconds × 1000 + hundredths × 10.
[[nodiscard]] constexpr int32_t ToMilliseconds(int32_t minutes, int32_t seconds,
                                               int32_t hundredths) {
    return minutes * 60000 + seconds * 1000 + hundredths * 10;
}

}  // namespace engine
