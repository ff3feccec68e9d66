#include "opening/OpeningDemo.hpp"

#include "opening/OpeningWndProc.hpp"
#include "platform/core/Ordinals.hpp"
#include "platform/media/Window.hpp"

LUMIVAR_ORDINAL_TABLE({1, "OpeningDemo"})

namespace input = platform::input;

extern "C" int32_t OpeningDemo() {
    // One sequence at a time: a call while one plays is refused, as a second registration of the
    // window class would be.
    if (input::FindWindowByClass(opening::kWindowClass) != input::Hwnd::None) return 0;
    const input::Hwnd hwnd =
        input::CreateWindow(opening::kWindowClass, opening::kWindowTitle, opening::OpeningWndProc);
    if (hwnd == input::Hwnd::None) return 0;
    input::ShowWindow(hwnd);
    input::SendMessage(hwnd, input::WM_PAINT);  // the first picture: the black background

    // Serves every window of the thread, the caller's too, until the sequence's window is gone.
    input::Message msg;
    while (input::GetMessage(msg)) {
        input::TranslateMessage(msg);
        input::DispatchMessage(msg);
    }
    return static_cast<int32_t>(msg.wParam);
}
