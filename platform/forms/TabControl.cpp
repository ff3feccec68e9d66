#include "platform/forms/TabControl.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace platform::forms {

TabControl::TabControl(QWidget* parent) : QTabBar(parent) {
    connect(this, &QTabBar::currentChanged, this, [this](int index) { Changed(index); });
}

bool TabControl::MayChangeTo(int index) const {
    if (index == currentIndex()) return false;
    if (index < 0 || index >= count() || !isTabEnabled(index)) return false;
    return !OnChanging || OnChanging(index);
}

void TabControl::SetTabIndex(int index) {
    if (MayChangeTo(index)) setCurrentIndex(index);
}

void TabControl::Changed(int index) {
    if (index == lastIndex_) return;
    lastIndex_ = index;
    if (OnChange) {
        const auto handler = OnChange;  // the handler may replace OnChange
        handler();
    }
}

void TabControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const int index = tabAt(event->position().toPoint());
        if (index >= 0 && index != currentIndex() && !MayChangeTo(index)) {
            event->accept();
            return;
        }
    }
    QTabBar::mousePressEvent(event);
}

void TabControl::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    if (event->key() == Qt::Key_Left) step = -1;
    if (event->key() == Qt::Key_Right) step = 1;
    if (step == 0) {
        QTabBar::keyPressEvent(event);
        return;
    }
    if (layoutDirection() == Qt::RightToLeft) step = -step;
    for (int index = currentIndex() + step; index >= 0 && index < count(); index += step) {
        if (isTabEnabled(index) && isTabVisible(index)) {
            SetTabIndex(index);
            break;
        }
    }
    event->accept();
}

void TabControl::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace platform::forms
