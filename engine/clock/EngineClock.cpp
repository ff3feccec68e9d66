/*
 * Measures time as the distance from a start reading, and waits by polling that distance.
 */
#include "engine/clock/EngineClock.hpp"

#include "platform/core/Clock.hpp"

namespace engine {

EngineClock::EngineClock() : start_(platform::clock::Milliseconds()) {}

uint32_t EngineClock::Elapsed() const { return platform::clock::Milliseconds() - start_; }

void WaitMilliseconds(const EngineClock& clock, uint32_t ms) {
    // Unsigned subtraction keeps the wait right if Elapsed wraps meanwhile.
    const uint32_t begin = clock.Elapsed();
    while (clock.Elapsed() - begin < ms) platform::clock::Sleep(1);
}

}  // namespace engine
