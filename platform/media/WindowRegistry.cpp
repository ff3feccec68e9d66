// Window records: creation, showing, destruction, lookup by class, default handling.
#include "platform/media/MessageState.hpp"
#include "platform/media/Window.hpp"

namespace platform::input {

using detail::State;

namespace {

detail::WindowRecord* Find(Hwnd hwnd) {
    auto& windows = State().windows;
    const auto it = windows.find(static_cast<uint32_t>(hwnd));
    return it == windows.end() ? nullptr : &it->second;
}

}  // namespace

Hwnd CreateWindow(std::string_view className, std::string_view titleUtf8, WindowProc proc) {
    auto& s = State();
    const Hwnd hwnd{s.nextHandle++};
    // The record is stored before WM_CREATE goes out, so the procedure can already look its own
    // window up by handle.
    s.windows.emplace(
        static_cast<uint32_t>(hwnd),
        detail::WindowRecord{std::string(className), std::string(titleUtf8), std::move(proc)});
    SendMessage(hwnd, WM_CREATE);
    return hwnd;
}

void ShowWindow(Hwnd hwnd) {
    detail::WindowRecord* w = Find(hwnd);
    if (w == nullptr || w->shown) return;
    w->shown = true;
    // Goes through the activation path so the messages are queued there; a second show returns
    // above and leaves the foreground alone.
    SetWindowActivation(hwnd, true);
}

bool DestroyWindow(Hwnd hwnd) {
    detail::WindowRecord* w = Find(hwnd);
    if (w == nullptr) return false;
    if (w->destroying) return true;
    // Set before WM_DESTROY is sent, so a procedure that calls DestroyWindow again returns at
    // once; FindWindowByClass skips the window from here on, while IsWindow holds until the erase.
    w->destroying = true;
    SendMessage(hwnd, WM_DESTROY);
    auto& s = State();
    s.windows.erase(static_cast<uint32_t>(hwnd));
    if (s.foreground == hwnd) s.foreground = Hwnd::None;
    // Comes after the handler has run, so messages it posted to the dying window are dropped too.
    detail::ForgetWindowMessages(hwnd);
    return true;
}

bool IsWindow(Hwnd hwnd) { return Find(hwnd) != nullptr; }

Hwnd FindWindowByClass(std::string_view className) {
    for (const auto& [handle, w] : State().windows) {
        if (!w.destroying && w.className == className) return Hwnd{handle};
    }
    return Hwnd::None;
}

std::string WindowTitle(Hwnd hwnd) {
    const detail::WindowRecord* w = Find(hwnd);
    return w == nullptr ? std::string() : w->title;
}

intptr_t DefWindowProc(Hwnd hwnd, uint32_t message, uintptr_t wParam, intptr_t) {
    if (message == WM_CLOSE) {
        DestroyWindow(hwnd);
    } else if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
        SendMessage(hwnd, WM_CLOSE);
    }
    return 0;
}

Hwnd GetForegroundWindow() { return State().foreground; }

bool IsIconic(Hwnd hwnd) {
    const detail::WindowRecord* w = Find(hwnd);
    return w != nullptr && w->iconic;
}

// Posts rather than sends, so the procedure sees the change when the loop runs. A report that
// matches the stored state posts nothing, which keeps repeated focus events from queuing
// duplicates; losing the foreground is ignored for a window that does not hold it.
void SetWindowActivation(Hwnd hwnd, bool foreground) {
    auto& s = State();
    if (!IsWindow(hwnd)) return;
    const bool wasForeground = s.foreground == hwnd;
    if (wasForeground == foreground) return;
    s.foreground = foreground ? hwnd : Hwnd::None;
    PostMessage(hwnd, WM_ACTIVATEAPP, foreground ? 1 : 0);
    PostMessage(hwnd, WM_ACTIVATE, foreground ? WA_ACTIVE : WA_INACTIVE);
}

void SetWindowIconic(Hwnd hwnd, bool iconic) {
    if (detail::WindowRecord* w = Find(hwnd)) w->iconic = iconic;
}

}  // namespace platform::input
