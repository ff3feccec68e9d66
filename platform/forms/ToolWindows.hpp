// Tool windows and palettes that stay on top of the main program without taking the activation.
//
// SetTopmost changes the window's stays-on-top state in place: a shown window stays shown where it
// is, with its size, and is not activated (Qt's setWindowFlags would hide it and make a new
// native window).
#pragma once

#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <vector>

namespace platform::forms {

// While a ModalDialogScope lives, SetTopmost(window, true) is remembered and takes effect when the
// last scope ends.
void SetTopmost(QWidget* window, bool on);
[[nodiscard]] bool IsTopmost(const QWidget* window);

// Shows the window without activating it; a window already shown stays as it is.
void ShowNoActivate(QWidget* window);

// While it lives, none of the windows is topmost; when it ends, every one of them still alive is
// topmost (the place the tool windows of the main program keep). No window is shown, hidden,
// moved or resized. Used around file and folder dialogs and other modal dialogs, so they are not
// covered by palettes.
class NotTopmostScope {
  public:
    explicit NotTopmostScope(std::vector<QWidget*> windows);
    NotTopmostScope(std::initializer_list<QWidget*> windows);
    ~NotTopmostScope();
    NotTopmostScope(const NotTopmostScope&) = delete;
    NotTopmostScope& operator=(const NotTopmostScope&) = delete;

  private:
    std::vector<QPointer<QWidget>> windows_;
};

// Modal dialogs (file and folder dialogs, message boxes, name and size dialogs) stand above every
// palette: while a scope lives, no window of the application except `dialog` is topmost, and a
// window made topmost meanwhile waits; when the last scope ends, every window that was or was to
// be topmost and is still alive is topmost again. Scopes nest (a box over a dialog).
class ModalDialogScope {
  public:
    explicit ModalDialogScope(const QWidget* dialog = nullptr);
    ~ModalDialogScope();
    ModalDialogScope(const ModalDialogScope&) = delete;
    ModalDialogScope& operator=(const ModalDialogScope&) = delete;
};

}  // namespace platform::forms
