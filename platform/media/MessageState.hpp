// Internal: the state behind the message queue, windows and timers, shared by their sources.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/Messages.hpp"
#include "platform/media/Window.hpp"

namespace platform::input::detail {

struct WindowRecord {
    std::string className;
    std::string title;
    WindowProc proc;
    bool shown = false;
    bool destroying = false;
    bool iconic = false;
};

struct TimerRecord {
    Hwnd hwnd;
    uintptr_t id;
    uint32_t periodMs;
    uint32_t dueAt;  // platform clock ms
};

struct MessageState {
    std::deque<Message> posted;
    std::optional<int32_t> quitCode;
    std::map<uint32_t, WindowRecord> windows;  // live windows by handle value
    uint32_t nextHandle = 1;
    Hwnd foreground = Hwnd::None;
    std::vector<TimerRecord> timers;
    std::function<void()> hostPump;
    std::map<uint32_t, std::function<void()>> pumpSources;
    uint32_t nextPumpSource = 1;
    bool pumping = false;
};

MessageState& State();

// Removes queued messages and timers of a window that is gone.
void ForgetWindowMessages(Hwnd hwnd);

// The earliest timer that is due now, if any.
TimerRecord* DueTimer(uint32_t now);

}  // namespace platform::input::detail
