#include "screens/shared/PictureControl.hpp"

#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/VclClicks.hpp"

namespace screens {

TPictureControl::TPictureControl(QWidget* parent, QSize size, QColor background)
    : QWidget(parent), picture_(size, QImage::Format_RGB32) {
    setFixedSize(size);
    setMouseTracking(true);
    picture_.fill(background);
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

void TPictureControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnMouseDown) {
        OnMouseDown(event->position().toPoint());
    }
    event->accept();
}

void TPictureControl::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void TPictureControl::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

}  // namespace screens
