// The engine window's procedure in the screen-saver run modes 16-19: any key, button or real
// mouse movement, and losing the activation, close the window.
#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineRun.hpp"
#include "platform/media/Window.hpp"

namespace engine {

namespace input = platform::input;

namespace {

// Two more message numbers the saver swallows without default handling.
constexpr uint32_t kSwallowedPrivate0 = 0x500;
constexpr uint32_t kSwallowedPrivate1 = 0x502;

void Close(input::Hwnd hwnd) { input::SendMessage(hwnd, input::WM_CLOSE); }

void Activation(Engine& e, input::Hwnd hwnd, uintptr_t wParam) {
    const bool active =
        wParam != 0 && input::GetForegroundWindow() == hwnd && !input::IsIconic(hwnd);
    e.active = active ? 1 : 0;
    if (!active) Close(hwnd);
}

void MouseMove(Engine& e, input::Hwnd hwnd, intptr_t lParam) {
    const int32_t x = input::PointParamX(lParam);
    const int32_t y = input::PointParamY(lParam);
    // The first movement only tells where the cursor rests; the window appears under it.
    if (e.saverMouseCount == 0) {
        e.saverMouseCount = 1;
        e.saverFirstMouseX = x;
        e.saverFirstMouseY = y;
        return;
    }
    if (x != e.saverFirstMouseX || y != e.saverFirstMouseY) Close(hwnd);
}

}  // namespace

intptr_t SaverWindowProc(input::Hwnd hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    Engine& e = TheEngine();
    switch (message) {
        case input::WM_CREATE:
        case input::WM_DESTROY:
        case input::WM_MOVE:
        case input::WM_SIZE:
        case input::WM_PAINT:
            return MainWindowProc(hwnd, message, wParam, lParam);
        case input::WM_ACTIVATE:
        case input::WM_ACTIVATEAPP:
        case input::WM_NCACTIVATE:
            Activation(e, hwnd, wParam);
            return 0;
        case input::WM_SETCURSOR:
            return 0;
        case input::WM_KEYDOWN:
        case input::WM_KEYUP:
        case input::WM_LBUTTONDOWN:
        case input::WM_RBUTTONDOWN:
        case input::WM_MBUTTONDOWN:
            Close(hwnd);
            return 0;
        case input::WM_MOUSEMOVE:
            MouseMove(e, hwnd, lParam);
            return 0;
        case input::WM_SYSCOMMAND:
            // The close box of the window system still closes a saver shown in a window; every
            // other system command (the screen saver's own among them) is swallowed.
            if ((wParam & 0xFFF0) == input::SC_CLOSE) Close(hwnd);
            return 0;
        case input::WM_COMMAND:
        case input::WM_HSCROLL:
        case input::WM_INITMENU:
        case kSwallowedPrivate0:
        case kSwallowedPrivate1:
            return 0;
        default:
            return input::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace engine
