// System timers: every `periodMs` on the platform clock the window gets WM_TIMER (wParam = id).
// They are served by the message queue when nothing else waits, never from another thread, and
// as on Windows a late timer delivers one WM_TIMER, not one per missed period.
#pragma once

#include <cstdint>

#include "platform/media/Messages.hpp"

namespace platform::input {

// Starts or restarts timer `id` of the window; false when the window does not exist. A period of
// 0 counts as 1 ms.
bool SetTimer(Hwnd hwnd, uintptr_t id, uint32_t periodMs);
// Stops the timer and drops its pending WM_TIMER; false when there was no such timer.
bool KillTimer(Hwnd hwnd, uintptr_t id);

}  // namespace platform::input
