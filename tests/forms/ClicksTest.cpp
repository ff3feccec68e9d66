// Click and double-click in the VCL's order, through the window system's own event sequence
// (QGuiApplication makes the double click), on a plain widget and on a list box's viewport.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <string>

#include "platform/forms/VclClicks.hpp"

namespace {

using platform::forms::ConnectClicks;

class ClicksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&form);
        plain = new QWidget(&form);
        plain->setMinimumSize(80, 40);
        list = new QListWidget(&form);
        list->addItems({"one", "two", "three"});
        layout->addWidget(plain);
        layout->addWidget(list);
        form.resize(200, 200);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        for (QWidget* w : {plain, list->viewport()}) {
            ConnectClicks(
                w, [this] { log += "C"; }, [this] { log += "D"; });
        }
    }

    // Window coordinates of a point of `w`.
    QPoint At(QWidget* w, QPoint p) const { return w->mapTo(&form, p); }
    QWindow* Native() { return form.windowHandle(); }

    QWidget form;
    QWidget* plain = nullptr;
    QListWidget* list = nullptr;
    std::string log;
};

TEST_F(ClicksTest, SingleClickIsOneClickAndDoubleClickIsClickThenDblClick) {
    for (QWidget* target : {plain, list->viewport()}) {
        SCOPED_TRACE(target == plain ? "plain widget" : "list viewport");
        log.clear();
        const QPoint p = At(target, QPoint(10, 8));
        QTest::mouseClick(Native(), Qt::LeftButton, {}, p);
        EXPECT_EQ(log, "C");
        QTest::mouseDClick(Native(), Qt::LeftButton, {}, p);
        EXPECT_EQ(log, "CCD");
        // The next click after a double click is a click of its own.
        QTest::mouseClick(Native(), Qt::LeftButton, {}, p);
        EXPECT_EQ(log, "CCDC");
    }
}

TEST_F(ClicksTest, RightButtonAndReleaseOutsideGiveNoClick) {
    QTest::mouseClick(Native(), Qt::RightButton, {}, At(plain, QPoint(10, 8)));
    QTest::mousePress(Native(), Qt::LeftButton, {}, At(plain, QPoint(10, 8)));
    QTest::mouseRelease(Native(), Qt::LeftButton, {}, At(list->viewport(), QPoint(10, 8)));
    EXPECT_EQ(log, "");
    // The list still works as a list: the click selected the row.
    QTest::mouseClick(Native(), Qt::LeftButton, {},
                      At(list->viewport(), list->visualItemRect(list->item(1)).center()));
    EXPECT_EQ(log, "C");
    EXPECT_EQ(list->currentRow(), 1);
}

}  // namespace
