#include "platform/forms/MenuBarHost.hpp"

#include <QLayout>
#include <algorithm>

namespace platform::forms {

MenuBarHost::MenuBarHost(QMainWindow* window) : window_(window) {}

void MenuBarHost::Add(QMenuBar* bar) {
    if (bar == nullptr || window_.isNull()) return;
    if (std::find(bars_.begin(), bars_.end(), bar) != bars_.end()) return;
    bars_.emplace_back(bar);
    if (bar->parentWidget() != window_) bar->setParent(window_);
    if (bar != Current()) bar->hide();
}

void MenuBarHost::Show(QMenuBar* bar) {
    if (window_.isNull()) return;
    Add(bar);
    QMenuBar* old = Current();
    if (old == bar) {
        if (bar != nullptr) bar->show();
        return;
    }
    // Take the shown bar out of the window's layout first: with no bar in place the window has
    // nothing to delete when it gets the new one.
    if (QLayout* layout = window_->layout()) layout->setMenuBar(nullptr);
    if (old != nullptr) old->hide();
    if (bar != nullptr) {
        window_->setMenuBar(bar);
        bar->show();
    }
}

QMenuBar* MenuBarHost::Current() const {
    if (window_.isNull()) return nullptr;
    return qobject_cast<QMenuBar*>(window_->menuWidget());
}

}  // namespace platform::forms
