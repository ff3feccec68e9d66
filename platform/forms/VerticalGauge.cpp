/*
 * Keeps a progress value within its range and paints it as two stacked bars. The setters hold
 * minimum_ <= progress_ <= maximum_ and request a repaint, in which FilledRows gives the height
 * where the colours meet.
 */
#include "platform/forms/VerticalGauge.hpp"

#include <QPainter>
#include <algorithm>
#include <cstdint>

namespace platform::forms {

VerticalGauge::VerticalGauge(QWidget* parent) : QWidget(parent) {}

void VerticalGauge::SetMinMax(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    progress_ = std::clamp(progress_, minimum_, maximum_);
    update();
}

void VerticalGauge::SetProgress(int progress) {
    const int clamped = std::clamp(progress, minimum_, maximum_);
    if (clamped == progress_) return;
    progress_ = clamped;
    update();
}

void VerticalGauge::SetForeColor(QColor color) {
    fore_ = color;
    update();
}

void VerticalGauge::SetBackColor(QColor color) {
    back_ = color;
    update();
}

int VerticalGauge::FilledRows() const {
    const int inside = std::max(0, height() - 2);
    // An empty range would divide by zero below, so it shows as unfilled. Otherwise the division
    // rounds down: range 0 to 3, progress 2 and 100 inside rows give 66.
    if (maximum_ == minimum_) return 0;
    // 64-bit: a range near the int limits times the height must not overflow.
    return static_cast<int>((int64_t{progress_} - minimum_) * inside /
                            (int64_t{maximum_} - minimum_));
}

void VerticalGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (inside.isEmpty()) return;
    const int filled = FilledRows();
    painter.fillRect(QRect(inside.left(), inside.top(), inside.width(), inside.height() - filled),
                     back_);
    // QRect's bottom() is the last row inside, hence the + 1; with nothing filled the rectangle is
    // empty.
    painter.fillRect(QRect(inside.left(), inside.bottom() - filled + 1, inside.width(), filled),
                     fore_);
}

}  // namespace platform::forms
