// The picture control's clicks: a quick second click is a double click, or on a control that takes
// no double clicks (the programme chart) a click of its own; presses stay the control's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <string>

#include "screens/shared/PictureControl.hpp"

namespace {

// A widget that notes the presses and releases that reach it.
class Form : public QWidget {
  public:
    std::string seen;

  protected:
    void mousePressEvent(QMouseEvent*) override { seen += "press "; }
    void mouseReleaseEvent(QMouseEvent*) override { seen += "release "; }
};

void Send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, to->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

// The events of a double click as a window delivers them.
void DoubleClick(QWidget* to, QPoint at) {
    for (const QEvent::Type type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
          QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        Send(to, type, at);
    }
}

struct ClickCase {
    screens::TDoubleClicks mode;
    const char* handled;  // the handlers a double click calls, in order
};

TEST(PictureControl, QuickSecondClickIsADoubleClickOrAClickOfItsOwn) {
    for (const ClickCase& c : {ClickCase{screens::TDoubleClicks::Reported, "click dbl "},
                               ClickCase{screens::TDoubleClicks::AsClicks, "click click "}}) {
        Form form;
        auto* control = new screens::TPictureControl(&form, QSize(20, 10), Qt::black, c.mode);
        std::string handled;
        QPoint pressedAt;
        control->OnMouseDown = [&pressedAt](QPoint p) { pressedAt = p; };
        control->OnClick = [&handled] { handled += "click "; };
        control->OnDblClick = [&handled] { handled += "dbl "; };
        EXPECT_EQ(control->size(), QSize(20, 10));
        EXPECT_EQ(control->Picture().pixel(19, 9), qRgb(0, 0, 0));

        DoubleClick(control, QPoint(4, 5));
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(pressedAt, QPoint(4, 5));

        // A release away from the control and a right click are no clicks.
        handled.clear();
        Send(control, QEvent::MouseButtonPress, QPoint(4, 5));
        Send(control, QEvent::MouseButtonRelease, QPoint(40, 5));
        Send(control, QEvent::MouseButtonPress, QPoint(4, 5), Qt::RightButton);
        Send(control, QEvent::MouseButtonRelease, QPoint(4, 5), Qt::RightButton);
        EXPECT_EQ(handled, "");
        EXPECT_EQ(pressedAt, QPoint(4, 5)) << "a right press is not passed on";
        EXPECT_EQ(form.seen, "") << "presses and releases stay the control's";
    }
}

}  // namespace
