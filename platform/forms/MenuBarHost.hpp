// Several menu bars for one main window, one shown at a time (a VCL form's Menu property). Every
// bar added is a hidden child of the window until shown and lives as long as the window; a swap
// never deletes a bar (QMainWindow::setMenuBar alone would delete the bar it replaces).
#pragma once

#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <vector>

namespace platform::forms {

class MenuBarHost {
  public:
    explicit MenuBarHost(QMainWindow* window);

    // The window becomes the bar's parent; the bar stays hidden until Show.
    void Add(QMenuBar* bar);
    // Makes `bar` the window's menu bar (adding it when needed) and hides the one shown before.
    // nullptr leaves the window without a menu bar.
    void Show(QMenuBar* bar);
    [[nodiscard]] QMenuBar* Current() const;

  private:
    QPointer<QMainWindow> window_;
    std::vector<QPointer<QMenuBar>> bars_;
};

}  // namespace platform::forms
