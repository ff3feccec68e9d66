// The millisecond clock and Sleep. In virtual mode (environment LUMIVAR_VIRTUAL_CLOCK=1 at first
// use, or SetVirtual from a test) time only moves when Sleep or Advance move it, so a show runs as
// fast as the CPU allows and gives the same frames every run. Thread-safe.
#pragma once

#include <cstdint>

namespace platform::clock {

// Milliseconds of a monotonic clock; wraps at 2^32 like the system's millisecond counter. Virtual
// time starts at 0 when virtual mode is first switched on.
[[nodiscard]] uint32_t Milliseconds();

// Waits `ms` milliseconds (0 gives up the rest of the time slice); in virtual mode advances the
// virtual time by `ms` and returns at once.
void Sleep(uint32_t ms);

[[nodiscard]] bool IsVirtual();
// Switches virtual mode; switching it on keeps the virtual time where it was.
void SetVirtual(bool on);
// Moves virtual time forward (wrapping at 2^32); no effect on the real clock.
void Advance(uint32_t ms);
// Sets the virtual time, e.g. just before the wrap; for tests.
void SetVirtualTime(uint32_t ms);

}  // namespace platform::clock
