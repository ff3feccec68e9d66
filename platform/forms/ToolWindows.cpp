#include "platform/forms/ToolWindows.hpp"

#include <QWindow>

namespace platform::forms {

void SetTopmost(QWidget* window, bool on) {
    if (window == nullptr) return;
    Qt::WindowFlags flags = window->windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == on) return;
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (on) flags.setFlag(Qt::WindowStaysOnBottomHint, false);
    QWindow* native = window->windowHandle();
    if (native == nullptr) {
        // No native window yet: nothing is shown, so the plain way hides nothing.
        window->setWindowFlags(flags);
        return;
    }
    // Tell the widget and the native window separately: the window system changes the state of
    // the mapped window, which stays where and as it is.
    window->overrideWindowFlags(flags);
    Qt::WindowFlags nativeFlags = native->flags();
    nativeFlags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (on) nativeFlags.setFlag(Qt::WindowStaysOnBottomHint, false);
    native->setFlags(nativeFlags);
}

bool IsTopmost(const QWidget* window) {
    return window != nullptr && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void ShowNoActivate(QWidget* window) {
    if (window == nullptr || window->isVisible()) return;
    const bool had = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, had);
}

NotTopmostScope::NotTopmostScope(std::vector<QWidget*> windows) {
    for (QWidget* w : windows) {
        if (w == nullptr) continue;
        windows_.emplace_back(w);
        SetTopmost(w, false);
    }
}

NotTopmostScope::NotTopmostScope(std::initializer_list<QWidget*> windows)
    : NotTopmostScope(std::vector<QWidget*>(windows)) {}

NotTopmostScope::~NotTopmostScope() {
    for (const QPointer<QWidget>& w : windows_) {
        if (!w.isNull()) SetTopmost(w, true);
    }
}

}  // namespace platform::forms
