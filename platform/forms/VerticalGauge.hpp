// The VCL gauge as a vertical bar: the part of the height that the progress covers between
// minimum and maximum is filled with the fore colour from the bottom, the rest with the back
// colour, inside a one-pixel frame.
#pragma once

#include <QColor>
#include <QWidget>

namespace platform::forms {

class VerticalGauge : public QWidget {
  public:
    explicit VerticalGauge(QWidget* parent = nullptr);

    // A maximum below the minimum is taken as the minimum; the progress is clamped again.
    void SetMinMax(int minimum, int maximum);
    // Clamped to the minimum and maximum.
    void SetProgress(int progress);
    [[nodiscard]] int Progress() const { return progress_; }
    void SetForeColor(QColor color);
    void SetBackColor(QColor color);

    // Rows of the inside (without the frame) that are filled, counted from the bottom.
    [[nodiscard]] int FilledRows() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int minimum_ = 0;
    int maximum_ = 100;
    int progress_ = 0;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
};

}  // namespace platform::forms
