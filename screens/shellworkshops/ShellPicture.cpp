#include "screens/shellworkshops/ShellPicture.hpp"

#include <QMouseEvent>
#include <QPainter>

#include "model/shells/SorbelTama.hpp"
#include "platform/forms/VclClicks.hpp"

namespace screens {

TShellPicture::TShellPicture(QWidget* parent)
    : QWidget(parent), picture_(kWidth, kHeight, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("imgSorbelTama"));
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);
    picture_.fill(QColor::fromRgb(model::kButtonFace));
    platform::forms::ConnectClicks(
        this,
        [this] {
            if (OnClick) OnClick();
        },
        [this] {
            if (OnDblClick) OnDblClick();
        });
}

void TShellPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void TShellPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnMouseDown) {
        OnMouseDown(event->position().toPoint());
    }
    // The picture's clicks are its own: they never reach the form as a click beside the shell.
    event->accept();
}

void TShellPicture::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void TShellPicture::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

}  // namespace screens
