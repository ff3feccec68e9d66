// Windows as the message queue sees them: a class name, a title, a procedure and a life
// (created → shown → destroyed). The picture of a window is drawn by a Display (Display.hpp).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/media/Messages.hpp"

namespace platform::input {

using WindowProc =
    std::function<intptr_t(Hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam)>;

// Creates a window and sends it WM_CREATE before returning. The title is UTF-8.
[[nodiscard]] Hwnd CreateWindow(std::string_view className, std::string_view titleUtf8,
                                WindowProc proc);

// Shows the window and makes it the foreground window; the first show posts WM_ACTIVATEAPP(1) and
// WM_ACTIVATE(WA_ACTIVE), so the loop delivers the activation after the show.
void ShowWindow(Hwnd hwnd);

// Sends WM_DESTROY, then forgets the window: its queued messages and timers are dropped and later
// messages to it are refused. Re-entrant and repeated calls do nothing. False when no such window.
bool DestroyWindow(Hwnd hwnd);

[[nodiscard]] bool IsWindow(Hwnd hwnd);

// The first live window of this class, or None. The engine uses it to refuse a second window.
[[nodiscard]] Hwnd FindWindowByClass(std::string_view className);

[[nodiscard]] std::string WindowTitle(Hwnd hwnd);

// Default handling: WM_CLOSE destroys the window; WM_SYSCOMMAND SC_CLOSE sends WM_CLOSE;
// everything else returns 0.
intptr_t DefWindowProc(Hwnd hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Activation as the platform reports it (focus and minimising of the shown window).
[[nodiscard]] Hwnd GetForegroundWindow();
[[nodiscard]] bool IsIconic(Hwnd hwnd);

// Called by the display backend when the window system changes focus or minimising; posts
// WM_ACTIVATEAPP and WM_ACTIVATE when the foreground state changes.
void SetWindowActivation(Hwnd hwnd, bool foreground);
void SetWindowIconic(Hwnd hwnd, bool iconic);

}  // namespace platform::input
