// A picture control of a workshop: an image the model draws into, with the mouse events the
// workshop handles in the VCL's order (press, then click on release, then double click on the
// second press). Its presses and releases are its own: they never reach the form around it.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <functional>

namespace screens {

class TPictureControl : public QWidget {
  public:
    TPictureControl(QWidget* parent, QSize size, QColor background);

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
};

}  // namespace screens
