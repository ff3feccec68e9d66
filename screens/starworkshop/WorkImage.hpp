// The star workshop's picture control (imgSagyojyo): a square image the star in progress is drawn
// into, with the mouse events the workshop handles in the VCL's order (press, then click on
// release, then double click on the second press).
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

namespace screens {

class TWorkImage : public QWidget {
  public:
    TWorkImage(QWidget* parent, int edge);

    // The picture drawn on; call update() after drawing.
    [[nodiscard]] QImage& Picture() { return picture_; }

    std::function<void(QPoint)> OnMouseDown;  // client coordinates of the picture
    std::function<void()> OnMouseMove;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
};

}  // namespace screens
