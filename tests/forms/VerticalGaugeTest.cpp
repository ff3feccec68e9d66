// The vertical gauge fills from the bottom in proportion to the progress, clamped to its range.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/forms/VerticalGauge.hpp"

namespace {

using platform::forms::VerticalGauge;

TEST(VerticalGauge, FillsFromTheBottomInProportion) {
    VerticalGauge gauge;
    gauge.resize(12, 102);  // 100 rows inside the frame
    gauge.SetMinMax(100, 300);
    gauge.SetForeColor(Qt::red);
    gauge.SetBackColor(Qt::blue);
    gauge.SetProgress(150);
    EXPECT_EQ(gauge.FilledRows(), 25);
    const QImage picture = gauge.grab().toImage();
    EXPECT_EQ(picture.pixelColor(6, 100), QColor(Qt::red));  // lowest inside row
    EXPECT_EQ(picture.pixelColor(6, 76), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(6, 75), QColor(Qt::blue));
    EXPECT_EQ(picture.pixelColor(6, 1), QColor(Qt::blue));

    gauge.SetProgress(900);
    EXPECT_EQ(gauge.Progress(), 300);
    gauge.SetProgress(-5);
    EXPECT_EQ(gauge.Progress(), 100);
    EXPECT_EQ(gauge.FilledRows(), 0);
}

}  // namespace
