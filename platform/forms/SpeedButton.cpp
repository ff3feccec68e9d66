/*
 * Lets group rules, not Qt's check toggle, decide which buttons are down. A click reaches
 * nextCheckState and code calls SetDown; both end in ShowDown, the one place that writes down_ and
 * copies it to the checked state. Siblings searches the parent's direct children at each call, so
 * no member list has to be kept up to date.
 */
#include "platform/forms/SpeedButton.hpp"

#include <QMouseEvent>

namespace platform::forms {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);  // the checked look is the down state
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, &SpeedButton::Click);
}

QList<SpeedButton*> SpeedButton::Siblings() const {
    QList<SpeedButton*> group;
    if (groupIndex_ <= 0 || parentWidget() == nullptr) return group;
    for (SpeedButton* b : parentWidget()->findChildren<SpeedButton*>(Qt::FindDirectChildrenOnly)) {
        if (b != this && b->groupIndex_ == groupIndex_) group.push_back(b);
    }
    return group;
}

void SpeedButton::SetGroupIndex(int groupIndex) {
    groupIndex_ = groupIndex;
    if (groupIndex_ <= 0) {
        ShowDown(false);
    } else if (down_) {
        for (SpeedButton* b : Siblings()) b->ShowDown(false);
    }
}

void SpeedButton::SetAllowAllUp(bool allow) {
    allowAllUp_ = allow;
    for (SpeedButton* b : Siblings()) b->allowAllUp_ = allow;
}

// One button's permission counts for its whole group, so a button that joins later needs no copy
// of the flag.
bool SpeedButton::AllowAllUp() const {
    if (allowAllUp_) return true;
    for (const SpeedButton* b : Siblings()) {
        if (b->allowAllUp_) return true;
    }
    return false;
}

void SpeedButton::SetDown(bool down) {
    if (groupIndex_ <= 0) down = false;
    if (down == down_) return;
    if (down) {
        // Raised through ShowDown, because SetDown would refuse to raise the down button of a
        // group without all-up.
        for (SpeedButton* b : Siblings()) b->ShowDown(false);
    } else if (!AllowAllUp()) {
        return;
    }
    ShowDown(down);
}

void SpeedButton::ShowDown(bool down) {
    down_ = down;
    if (isChecked() != down) setChecked(down);
}

void SpeedButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) wasDownBeforePress_ = down_;
    QToolButton::mousePressEvent(event);
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint pos = event->position().toPoint();
        // Emitted before the base handler, which runs nextCheckState and the click on a release
        // over the button.
        emit MouseUp(pos, rect().contains(pos), wasDownBeforePress_);
    }
    QToolButton::mouseReleaseEvent(event);
}

void SpeedButton::nextCheckState() {
    if (groupIndex_ <= 0) {
        ShowDown(false);
    } else if (!down_) {
        SetDown(true);
    } else if (AllowAllUp()) {
        SetDown(false);
    } else {
        ShowDown(true);
    }
}

}  // namespace platform::forms
