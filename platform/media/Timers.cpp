// System timers served by the message queue on the platform clock.
#include "platform/media/Timers.hpp"

#include <algorithm>

#include "platform/core/Clock.hpp"
#include "platform/media/MessageState.hpp"

namespace platform::input {
namespace detail {

// Picks the most overdue timer, or null when none is due; on a tie the earlier entry wins. The
// record is neither re-armed nor removed here, and the pointer refers to the shared timer list.
TimerRecord* DueTimer(uint32_t now) {
    TimerRecord* best = nullptr;
    int32_t bestLate = -1;
    for (TimerRecord& t : State().timers) {
        // Signed difference so the comparison survives the clock's wrap at 2^32.
        const auto late = static_cast<int32_t>(now - t.dueAt);
        if (late >= 0 && late > bestLate) {
            best = &t;
            bestLate = late;
        }
    }
    return best;
}

}  // namespace detail

bool SetTimer(Hwnd hwnd, uintptr_t id, uint32_t periodMs) {
    if (!IsWindow(hwnd)) return false;
    const uint32_t period = std::max<uint32_t>(periodMs, 1);
    const uint32_t due = clock::Milliseconds() + period;
    auto& timers = detail::State().timers;
    for (auto& t : timers) {
        // Restarting in place keeps one record per window and id, and counts the new period from
        // now.
        if (t.hwnd == hwnd && t.id == id) {
            t.periodMs = period;
            t.dueAt = due;
            return true;
        }
    }
    timers.push_back({hwnd, id, period, due});
    return true;
}

bool KillTimer(Hwnd hwnd, uintptr_t id) {
    auto& timers = detail::State().timers;
    return std::erase_if(timers, [&](const detail::TimerRecord& t) {
               return t.hwnd == hwnd && t.id == id;
           }) > 0;
}

}  // namespace platform::input
