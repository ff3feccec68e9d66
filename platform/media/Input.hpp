// Keyboard and mouse input as window messages. The window system's events and injected events
// (scripted test input, tests) take the same way: each becomes a posted message to the window,
// and the key and mouse state below follow them.
//  - key down: WM_KEYDOWN (WM_SYSKEYDOWN while Alt is held), wParam the virtual-key code, lParam
//    repeat count 1 | scan code << 16, with kKeyWasDown on auto-repeat (repeats arrive as further
//    key-downs); key up: WM_KEYUP / WM_SYSKEYUP with kKeyWasDown | kKeyReleased;
//  - mouse: WM_MOUSEMOVE, WM_[LRM]BUTTONDOWN/UP with lParam MakePointParam(x, y) in the
//    640 × 480 client coordinates of the display and wParam the MK_ flags held;
//  - close box: WM_SYSCOMMAND SC_CLOSE (default handling sends WM_CLOSE).
#pragma once

#include <cstdint>

#include "platform/media/Messages.hpp"
#include "platform/media/VirtualKeys.hpp"

namespace platform::input {

enum class MouseButton { Left, Right, Middle };

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

void InjectKey(Hwnd hwnd, uint32_t virtualKey, bool down);
void InjectMouseMove(Hwnd hwnd, int32_t x, int32_t y);
void InjectMouseButton(Hwnd hwnd, MouseButton button, bool down, int32_t x, int32_t y);
void InjectClose(Hwnd hwnd);

// Whether the key is held, as far as the delivered input tells. VK_SHIFT, VK_CONTROL and VK_MENU
// are held when either side is.
[[nodiscard]] bool IsKeyDown(uint32_t virtualKey);

// The last mouse position in client coordinates (0..639, 0..479).
[[nodiscard]] Point CursorPosition();

// Forgets held keys and buttons (e.g. when the window loses the focus).
void ReleaseAllKeys();

}  // namespace platform::input
