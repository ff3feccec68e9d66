// The posted-message queue, quit request, dispatch and the pump that runs before every look.
#include <algorithm>

#include "platform/core/Clock.hpp"
#include "platform/media/MessageState.hpp"
#include "platform/media/Messages.hpp"

namespace platform::input {
namespace detail {

MessageState& State() {
    static MessageState state;
    return state;
}

void ForgetWindowMessages(Hwnd hwnd) {
    MessageState& s = State();
    std::erase_if(s.posted, [hwnd](const Message& m) { return m.hwnd == hwnd; });
    std::erase_if(s.timers, [hwnd](const TimerRecord& t) { return t.hwnd == hwnd; });
}

}  // namespace detail

using detail::State;

// Hwnd::None skips the window check, which is how thread messages get in. The time is stamped
// here, when posting, not when the message is taken.
bool PostMessage(Hwnd hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (hwnd != Hwnd::None && !IsWindow(hwnd)) return false;
    State().posted.push_back({hwnd, message, wParam, lParam, clock::Milliseconds()});
    return true;
}

intptr_t SendMessage(Hwnd hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    auto& windows = State().windows;
    const auto it = windows.find(static_cast<uint32_t>(hwnd));
    if (it == windows.end() || !it->second.proc) return 0;
    // Copy the procedure: the call may destroy the window and with it the record.
    const WindowProc proc = it->second.proc;
    return proc(hwnd, message, wParam, lParam);
}

// Kept as a flag beside the queue, not as an entry in it: PeekMessage reports it once posted is
// empty, so even messages posted after this call come out first. A second call replaces the code.
void PostQuitMessage(int32_t exitCode) { State().quitCode = exitCode; }

void SetHostPump(std::function<void()> pump) { State().hostPump = std::move(pump); }

uint32_t AddPumpSource(std::function<void()> source) {
    auto& s = State();
    const uint32_t id = s.nextPumpSource++;
    s.pumpSources.emplace(id, std::move(source));
    return id;
}

void RemovePumpSource(uint32_t id) { State().pumpSources.erase(id); }

void PumpEvents() {
    auto& s = State();
    if (s.pumping) return;  // a host pump that looks at our queue must not recurse
    s.pumping = true;
    // Copy: a source may add or remove sources.
    const auto sources = s.pumpSources;
    // Because the copy is walked, a source removed during this pass can still run in it, and one
    // added waits for the next pass.
    for (const auto& [id, source] : sources) {
        if (source) source();
    }
    if (s.hostPump) {
        // Copied so that the host pump may call SetHostPump while it is running.
        const auto host = s.hostPump;
        host();
    }
    s.pumping = false;
}

bool PeekMessage(Message& out, PeekMode mode) {
    // Pumping comes first so that input posted by the sources can be returned by this same call.
    PumpEvents();
    auto& s = State();
    const uint32_t now = clock::Milliseconds();
    if (!s.posted.empty()) {
        out = s.posted.front();
        if (mode == PeekMode::Remove) s.posted.pop_front();
        return true;
    }
    if (s.quitCode) {
        // The cast through uint32_t prevents sign extension: exit code -1 arrives as 0xFFFFFFFF,
        // also where uintptr_t is 64 bits wide.
        out = {Hwnd::None, WM_QUIT, static_cast<uintptr_t>(static_cast<uint32_t>(*s.quitCode)), 0,
               now};
        if (mode == PeekMode::Remove) s.quitCode.reset();
        return true;
    }
    if (detail::TimerRecord* timer = detail::DueTimer(now)) {
        out = {timer->hwnd, WM_TIMER, timer->id, 0, now};
        // Rearmed from now, not from the old due time, so missed periods collapse into one
        // message: a 50 ms timer due at 100 but taken at 230 is next due at 280. With NoRemove it
        // stays due.
        if (mode == PeekMode::Remove) timer->dueAt = now + timer->periodMs;
        return true;
    }
    return false;
}

bool GetMessage(Message& out) {
    while (!PeekMessage(out, PeekMode::Remove)) {
        clock::Sleep(1);
    }
    return out.message != WM_QUIT;
}

intptr_t DispatchMessage(const Message& msg) {
    if (msg.hwnd == Hwnd::None) return 0;
    return SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

// Windows vanish without their procedures being called. Pump sources stay registered, and
// nextHandle keeps counting, so old handle values do not come back.
void ResetMessagesForTest() {
    auto& s = State();
    s.posted.clear();
    s.quitCode.reset();
    s.windows.clear();
    s.foreground = Hwnd::None;
    s.timers.clear();
    s.hostPump = nullptr;
}

}  // namespace platform::input
