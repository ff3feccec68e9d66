// The shell picture of a shell workshop (imgSorbelTama): a picture control of 406 x 390 pixels
// that the shell model paints into, with the mouse events the workshop handles in the VCL's
// order (press, then click on release, then double click on the second press).
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

namespace screens {

class TShellPicture : public QWidget {
  public:
    static constexpr int kWidth = 406;
    static constexpr int kHeight = 390;

    explicit TShellPicture(QWidget* parent);

    // The picture the shell model draws on (TSorbelTama::SetImage); repaint after drawing.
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
