// Key and mouse state, and the messages each input event becomes.
#include <algorithm>
#include <array>

#include "platform/media/Input.hpp"
#include "platform/media/KeyMap.hpp"

namespace platform::input {
namespace {

// Shared by the queries and the inject functions in this file. The keys array is indexed by
// virtual-key code; Shift and Control are kept out of buttons because MouseFlags derives them from
// keys each time.
struct InputState {
    std::array<bool, 256> keys{};
    uintptr_t buttons = 0;  // MK_ button flags
    Point cursor;
};

InputState& State() {
    static InputState state;
    return state;
}

bool Held(uint32_t vk) { return vk < 256 && State().keys[vk]; }

uintptr_t MouseFlags() {
    uintptr_t flags = State().buttons;
    if (IsKeyDown(VK_SHIFT)) flags |= MK_SHIFT;
    if (IsKeyDown(VK_CONTROL)) flags |= MK_CONTROL;
    return flags;
}

// Limits a point to a 640 by 480 area, both edges included: (-5, 500) becomes (0, 479).
Point Clamp(int32_t x, int32_t y) { return {std::clamp(x, 0, 639), std::clamp(y, 0, 479)}; }

}  // namespace

// A generic modifier counts as down when its own entry or either sided one is set; a sided code
// such as VK_LSHIFT checks just its own entry.
bool IsKeyDown(uint32_t vk) {
    switch (vk) {
        case VK_SHIFT:
            return Held(VK_SHIFT) || Held(VK_LSHIFT) || Held(VK_RSHIFT);
        case VK_CONTROL:
            return Held(VK_CONTROL) || Held(VK_LCONTROL) || Held(VK_RCONTROL);
        case VK_MENU:
            return Held(VK_MENU) || Held(VK_LMENU) || Held(VK_RMENU);
        default:
            return Held(vk);
    }
}

Point CursorPosition() { return State().cursor; }

// Posts no key-up messages. A release arriving later for a key cleared here is silent too, since
// InjectKey then finds it already up. The cursor stays where it was.
void ReleaseAllKeys() {
    State().keys.fill(false);
    State().buttons = 0;
}

void InjectKey(Hwnd hwnd, uint32_t vk, bool down) {
    if (vk == 0 || vk > 255) return;
    auto& s = State();
    const bool wasDown = s.keys[vk];
    s.keys[vk] = down;
    if (!down && !wasDown) return;  // a release of a key we never saw pressed
    const bool alt = IsKeyDown(VK_MENU) && vk != VK_MENU && vk != VK_LMENU && vk != VK_RMENU;
    // Repeat count 1 plus the scan code: the first press of A gives 0x001E0001, a held repeat
    // 0x401E0001, and the release sets bits 30 and 31 as well, giving 0xC01E0001.
    intptr_t lParam = 1 | (static_cast<intptr_t>(ScanCodeOf(vk) & 0xFF) << 16);
    if (wasDown) lParam |= kKeyWasDown;
    if (!down) lParam |= kKeyReleased;
    const uint32_t message =
        down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    PostMessage(hwnd, message, vk, lParam);
}

void InjectMouseMove(Hwnd hwnd, int32_t x, int32_t y) {
    State().cursor = Clamp(x, y);
    const Point p = State().cursor;
    PostMessage(hwnd, WM_MOUSEMOVE, MouseFlags(), MakePointParam(p.x, p.y));
}

void InjectMouseButton(Hwnd hwnd, MouseButton button, bool down, int32_t x, int32_t y) {
    auto& s = State();
    s.cursor = Clamp(x, y);
    uintptr_t flag = MK_LBUTTON;
    uint32_t message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    if (button == MouseButton::Right) {
        flag = MK_RBUTTON;
        message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    } else if (button == MouseButton::Middle) {
        flag = MK_MBUTTON;
        message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    }
    // Updated before MouseFlags runs, so a press message includes its own button and a release
    // message does not: the right button with Shift held gives 0x0006 down and 0x0004 up.
    s.buttons = down ? (s.buttons | flag) : (s.buttons & ~flag);
    PostMessage(hwnd, message, MouseFlags(), MakePointParam(s.cursor.x, s.cursor.y));
}

void InjectClose(Hwnd hwnd) { PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE); }

}  // namespace platform::input
