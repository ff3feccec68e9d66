/*
 * Shows an image that callers paint into through Picture() and turns mouse events into optional
 * callbacks. A left press reports its position at once and arms pressed_; the release reports a
 * click when it was armed and lies inside the widget. New drawing appears at the next repaint, so
 * a caller has to ask for one with update().
 */
#include "screens/programmeworkshop/ChartPicture.hpp"

#include <QMouseEvent>
#include <QPainter>

#include "screens/programmeworkshop/ProgramChart.hpp"

namespace screens {

TChartPicture::TChartPicture(QWidget* parent)
    : QWidget(parent),
      picture_(TProgramChart::kWidth, TProgramChart::kHeight, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("imgProgram"));
    setFixedSize(TProgramChart::kWidth, TProgramChart::kHeight);
    // Without tracking, Qt would deliver moves only while a button is held.
    setMouseTracking(true);
    picture_.fill(Qt::black);
}

void TChartPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void TChartPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    if (OnMouseDown) OnMouseDown(event->position().toPoint());
}

void TChartPicture::mouseMoveEvent(QMouseEvent*) {
    if (OnMouseMove) OnMouseMove();
}

void TChartPicture::mouseReleaseEvent(QMouseEvent* event) {
    // The form's own release handling (FormMouseUp) sees the event too.
    event->ignore();
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()) && OnClick) OnClick();
}

}  // namespace screens
