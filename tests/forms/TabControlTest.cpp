// Tab changes that OnChanging refuses, by code, click and arrow key; OnChange after accepted ones;
// every tab in view on a bar narrower than the tabs would like.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "platform/forms/TabControl.hpp"

namespace {

using platform::forms::TabControl;

class TabControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"星", "玉", "プログラム"}) tabs.addTab(QString::fromUtf8(name));
        tabs.OnChanging = [this](int newIndex) {
            log += "changing " + std::to_string(tabs.TabIndex()) + "->" + std::to_string(newIndex) +
                   ";";
            return newIndex != refused;
        };
        tabs.OnChange = [this] { log += "change " + std::to_string(tabs.TabIndex()) + ";"; };
        tabs.resize(400, 30);
        tabs.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    }

    void ClickTab(int index) {
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
    }

    TabControl tabs;
    int refused = 2;
    std::string log;
};

TEST_F(TabControlTest, RefusedChangeByCodeOrClickKeepsTheTab) {
    tabs.SetTabIndex(2);
    EXPECT_EQ(tabs.TabIndex(), 0);
    ClickTab(2);
    EXPECT_EQ(tabs.TabIndex(), 0);
    EXPECT_EQ(log, "changing 0->2;changing 0->2;");
}

TEST_F(TabControlTest, AcceptedChangesAskWithTheOldTabThenTellTheNewOne) {
    ClickTab(1);
    EXPECT_EQ(tabs.TabIndex(), 1);
    tabs.SetTabIndex(0);
    EXPECT_EQ(tabs.TabIndex(), 0);
    ClickTab(0);  // the current tab: no change, nothing asked
    EXPECT_EQ(log, "changing 0->1;change 1;changing 1->0;change 0;");
}

TEST_F(TabControlTest, ArrowKeysAskToo) {
    QTest::keyClick(&tabs, Qt::Key_Right);
    EXPECT_EQ(tabs.TabIndex(), 1);
    QTest::keyClick(&tabs, Qt::Key_Right);  // refused
    EXPECT_EQ(tabs.TabIndex(), 1);
    EXPECT_EQ(log, "changing 0->1;change 1;changing 1->2;");
}

}  // namespace

// Too narrow for the tabs' usual padding, the bar still shows every whole tab and a click at the
// last one's middle chooses it; narrower than the captions themselves, scroll arrows appear.
TEST(TabControlFit, EveryTabStaysInViewOnANarrowBar) {
    TabControl tabs;
    for (const char* name : {"割物", "ポカ物", "型物", "打出物", "仕掛"}) {
        tabs.addTab(QString::fromUtf8(name));
    }
    int captions = 0;
    for (int i = 0; i < tabs.count(); ++i) {
        captions += tabs.fontMetrics().horizontalAdvance(tabs.tabText(i));
    }
    QTabBar plain;
    for (int i = 0; i < tabs.count(); ++i) plain.addTab(tabs.tabText(i));
    const int squeezed = captions + 10 * tabs.count();
    ASSERT_GT(plain.sizeHint().width(), squeezed) << "the tabs would like more room";
    tabs.resize(squeezed, 22);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    for (int i = 0; i < tabs.count(); ++i) {
        const QRect tab = tabs.tabRect(i);
        EXPECT_TRUE(tab.left() >= 0 && tab.right() < tabs.width())
            << i << ": " << tab.left() << "-" << tab.right() << " of " << tabs.width();
        EXPECT_TRUE(tab.top() >= 0 && tab.bottom() < tabs.height())
            << i << ": " << tab.top() << "-" << tab.bottom() << " of " << tabs.height();
        EXPECT_GE(tabs.tabRect(i).width(), tabs.fontMetrics().horizontalAdvance(tabs.tabText(i)))
            << i;
    }
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(4).center());
    EXPECT_EQ(tabs.TabIndex(), 4);

    tabs.resize(captions / 2, 22);
    QApplication::processEvents();
    bool arrows = false;
    for (QWidget* child : tabs.findChildren<QWidget*>()) arrows = arrows || child->isVisible();
    EXPECT_TRUE(arrows);
}
