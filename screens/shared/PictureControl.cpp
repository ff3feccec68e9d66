/*
 * Shows an image and turns mouse events into callbacks, leaving unset ones uncalled. Clicks come
 * by one of two routes: ConnectClicks raises them when double clicks are reported, otherwise the
 * release handler does, using the press remembered in pressed_.
 */
#include "screens/shared/PictureControl.hpp"

#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/VclClicks.hpp"

namespace screens {

TPictureControl::TPictureControl(QWidget* parent, QSize size, QColor background,
                                 TDoubleClicks doubleClicks)
    : QWidget(parent), picture_(size, QImage::Format_RGB32), doubleClicks_(doubleClicks) {
    setFixedSize(size);
    setMouseTracking(true);
    picture_.fill(background);
    // Wiring both routes would give two clicks for one release.
    if (doubleClicks_ != TDoubleClicks::Reported) return;
    platform::forms::ConnectClicks(
        this,
        [this] {
            if (OnClick) OnClick();
        },
        [this] {
            if (OnDblClick) OnDblClick();
        });
}

void TPictureControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

// The second press of a double click arrives here too (QWidget's double-click handler).
void TPictureControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        if (OnMouseDown) OnMouseDown(event->position().toPoint());
    }
    // Accepting stops Qt from passing the press on to the parent widget.
    event->accept();
}

void TPictureControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (doubleClicks_ != TDoubleClicks::AsClicks) return;
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    // A release outside the control ends the press without a click.
    if (rect().contains(event->position().toPoint()) && OnClick) OnClick();
}

void TPictureControl::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(event->position().toPoint());
    // The base handler ignores the event, so the move also travels to the parent.
    QWidget::mouseMoveEvent(event);
}

}  // namespace screens
