/*
 * Shows a fixed-size square picture, white at first, and passes mouse input on to callbacks that
 * may be left unset: a left press with its position, a move without one, and clicks and double
 * clicks through ConnectClicks.
 */
#include "screens/starworkshop/WorkImage.hpp"

#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/VclClicks.hpp"

namespace screens {

TWorkImage::TWorkImage(QWidget* parent, int edge)
    : QWidget(parent), picture_(edge, edge, QImage::Format_RGB32) {
    setFixedSize(edge, edge);
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    picture_.fill(Qt::white);
    platform::forms::ConnectClicks(
        this,
        [this] {
            if (OnClick) OnClick();
        },
        [this] {
            if (OnDblClick) OnDblClick();
        });
}

void TWorkImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void TWorkImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnMouseDown) {
        OnMouseDown(event->position().toPoint());
    }
    event->accept();
}

void TWorkImage::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove();
    QWidget::mouseMoveEvent(event);
}

}  // namespace screens
