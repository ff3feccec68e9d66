// The window procedure of the opening's window: the sequence's steps on one system timer.
#pragma once

#include <cstdint>

#include "platform/media/Messages.hpp"

namespace opening {

inline constexpr const char* kWindowClass = "OpeningDemo";
inline constexpr const char* kWindowTitle = "Openinig Demo";
inline constexpr uintptr_t kSequenceTimer = 1;

intptr_t OpeningWndProc(platform::input::Hwnd hwnd, uint32_t message, uintptr_t wParam,
                        intptr_t lParam);

}  // namespace opening
