#include "platform/forms/ToolWindows.hpp"

#include <QApplication>
#include <QWindow>
#include <algorithm>

namespace platform::forms {

namespace {

// The windows kept below the modal dialogs while any ModalDialogScope lives.
struct ModalState {
    int depth = 0;
    std::vector<QPointer<QWidget>> waiting;
};

ModalState& Modal() {
    static ModalState state;
    return state;
}

bool Waits(const QWidget* window) {
    const auto& waiting = Modal().waiting;
    return std::any_of(waiting.begin(), waiting.end(),
                       [window](const QPointer<QWidget>& w) { return w.data() == window; });
}

// The windows a dialog must not be covered by: the palettes and tool windows the player works in.
// A window that lets every click through and bypasses the window manager (the overlay that draws
// what the player carries) covers nothing and is left exactly as it is.
bool CoversDialogs(const QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    return flags.testFlag(Qt::WindowStaysOnTopHint) &&
           !flags.testFlag(Qt::WindowTransparentForInput) &&
           !flags.testFlag(Qt::BypassWindowManagerHint) &&
           !flags.testFlag(Qt::X11BypassWindowManagerHint);
}

void ApplyTopmost(QWidget* window, bool on) {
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

}  // namespace

void SetTopmost(QWidget* window, bool on) {
    if (window == nullptr) return;
    ModalState& modal = Modal();
    if (modal.depth > 0) {
        std::erase_if(modal.waiting,
                      [window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
        if (on) {
            modal.waiting.emplace_back(window);
            return;
        }
    }
    ApplyTopmost(window, on);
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

ModalDialogScope::ModalDialogScope(const QWidget* dialog) {
    ModalState& modal = Modal();
    ++modal.depth;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == dialog || !CoversDialogs(window) || Waits(window)) continue;
        modal.waiting.emplace_back(window);
        ApplyTopmost(window, false);
    }
}

ModalDialogScope::~ModalDialogScope() {
    ModalState& modal = Modal();
    if (--modal.depth > 0) return;
    const std::vector<QPointer<QWidget>> waiting = std::move(modal.waiting);
    modal.waiting.clear();
    for (const QPointer<QWidget>& w : waiting) {
        if (!w.isNull()) ApplyTopmost(w, true);
    }
}

}  // namespace platform::forms
