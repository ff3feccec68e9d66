// The programme chart imgProgram: a picture control of 269 x 360 pixels that the workshop draws
// the chart into, with the mouse events in the VCL's order (press, then click on release).
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

namespace screens {

class TChartPicture : public QWidget {
  public:
    explicit TChartPicture(QWidget* parent);

    [[nodiscard]] QImage& Picture() { return picture_; }

    std::function<void(QPoint)> OnMouseDown;  // client coordinates of the chart
    std::function<void()> OnMouseMove;
    std::function<void()> OnClick;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
    bool pressed_ = false;
};

}  // namespace screens
