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

}  // namespace platform::forms
