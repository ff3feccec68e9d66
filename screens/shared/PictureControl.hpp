// A picture control of a workshop: an image the model draws into, with the mouse events the
// workshop handles in the VCL's order (press, then click on release, then double click on the
// second press, or a second click where a control takes no double clicks). Its presses and
// releases are its own: they never reach the form around it; its moves do.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace screens {

// What a control makes of a quick second click.
enum class TDoubleClicks : uint8_t {
    // A double click: OnDblClick on the second press, and no click on its release.
    Reported,
    // Two clicks: the second press is a press of its own and its release another click (the
    // programme chart, where quick clicks drop and pick up launches).
    AsClicks,
};

class TPictureControl : public QWidget {
  public:
    TPictureControl(QWidget* parent, QSize size, QColor background,
                    TDoubleClicks doubleClicks = TDoubleClicks::Reported);

    // The picture drawn on; call update() after drawing.
    [[nodiscard]] QImage& Picture() { return picture_; }

    std::function<void(QPoint)> OnMouseDown;  // client coordinates of the picture
    std::function<void(QPoint)> OnMouseMove;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
    TDoubleClicks doubleClicks_;
    bool pressed_ = false;  // a left press that a release makes a click (TDoubleClicks::AsClicks)
};

}  // namespace screens
