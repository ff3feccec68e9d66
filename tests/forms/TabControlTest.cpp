// Tab changes that OnChanging refuses, by code, click and arrow key; OnChange after accepted ones.
#include <gtest/gtest.h>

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
