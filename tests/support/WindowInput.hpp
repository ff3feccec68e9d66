// Mouse input the way the window system hands it to the program: every event enters at the
// widget's top-level window and Qt finds the widget under the point, makes the double click from
// the presses' time stamps and the desktop's double-click interval, and real time passes between
// the clicks of a double click (so the program's own timers run as they would for a player).
#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace lumivar_test {

// A press and a release at `p` (a point of `widget`) at the given time stamp, milliseconds.
inline void PressAndRelease(QWidget* widget, QPoint p, int timestamp) {
    QWindow* window = widget->window()->windowHandle();
    const QPointF local = widget->mapTo(widget->window(), p);
    const QPointF global = widget->mapToGlobal(p);
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, timestamp + 1);
    QCoreApplication::processEvents();
}

// Two clicks at `p`, `gapMs` apart (press to press) in time stamps and in real time. Qt decides
// whether they make a double click; a gap of at least the double-click interval is two clicks.
inline void TwoClicks(QWidget* widget, QPoint p, int gapMs) {
    // Far after any earlier click of QTest's own, so the first press starts nothing double.
    QTest::lastMouseTimestamp += 10 * QTest::mouseDoubleClickInterval;
    const int first = QTest::lastMouseTimestamp;
    PressAndRelease(widget, p, first);
    QTest::qWait(gapMs);
    PressAndRelease(widget, p, first + gapMs);
    QTest::lastMouseTimestamp = first + gapMs + 10 * QTest::mouseDoubleClickInterval;
}

// One click at `p` that no earlier click can pair with.
inline void WindowClick(QWidget* widget, QPoint p) {
    QTest::lastMouseTimestamp += 10 * QTest::mouseDoubleClickInterval;
    PressAndRelease(widget, p, QTest::lastMouseTimestamp);
    QTest::lastMouseTimestamp += 10 * QTest::mouseDoubleClickInterval;
}

}  // namespace lumivar_test
