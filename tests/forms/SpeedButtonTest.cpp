// Speed-button groups: at most one down, all up only where the group allows it, and the order
// of MouseUp and Click on a release.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "platform/forms/SpeedButton.hpp"

namespace {

using platform::forms::SpeedButton;

// Builds a row of three buttons in group 1 and a lone button in group 2 on one shown panel, then
// clicks them or calls SetDown and compares the down states of the whole row. The group 2 button
// starts down, so a change that leaked out of group 1 would raise it. The last test uses its own
// panel and a button left in its initial group. The panel is the parent of the buttons and deletes
// them.
class SpeedButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (size_t i = 0; i < group.size(); ++i) {
            group[i] = new SpeedButton(&panel);
            group[i]->SetGroupIndex(1);
            // Buttons 36 wide at x = 0, 40 and 80 leave gaps of 4, so a click at a button's middle
            // reaches that button alone.
            group[i]->setGeometry(static_cast<int>(i) * 40, 0, 36, 24);
        }
        other = new SpeedButton(&panel);  // another group under the same parent
        other->SetGroupIndex(2);
        other->setGeometry(0, 30, 36, 24);
        other->SetDown(true);
        panel.resize(200, 60);
        panel.show();
    }

    // Gives the down states in group order, so one comparison covers both the button that changed
    // and its siblings.
    [[nodiscard]] std::vector<bool> Downs() const {
        std::vector<bool> downs;
        for (const SpeedButton* b : group) downs.push_back(b->Down());
        return downs;
    }

    QWidget panel;
    std::array<SpeedButton*, 3> group{};
    SpeedButton* other = nullptr;
};

TEST_F(SpeedButtonTest, ClickPutsAButtonDownAndRaisesTheRestOfItsGroupOnly) {
    QTest::mouseClick(group[0], Qt::LeftButton);
    EXPECT_EQ(Downs(), (std::vector<bool>{true, false, false}));
    QTest::mouseClick(group[2], Qt::LeftButton);
    EXPECT_EQ(Downs(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(group[2]->isChecked());  // drawn down
    EXPECT_FALSE(group[0]->isChecked());
    EXPECT_TRUE(other->Down());

    // SetDown from code raises the siblings too.
    group[1]->SetDown(true);
    EXPECT_EQ(Downs(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(other->Down());
}

TEST_F(SpeedButtonTest, TheDownButtonStaysDownUnlessTheGroupAllowsAllUp) {
    group[1]->SetDown(true);
    // Clicking the button that is already down would leave the group all up, which is not allowed
    // yet, so the state stays.
    QTest::mouseClick(group[1], Qt::LeftButton);
    EXPECT_EQ(Downs(), (std::vector<bool>{false, true, false}));
    group[1]->SetDown(false);  // refused as well: no button of the group would be down
    EXPECT_TRUE(group[1]->Down());

    group[2]->SetAllowAllUp(true);  // set on one button, it is the group's
    EXPECT_TRUE(group[0]->AllowAllUp());
    QTest::mouseClick(group[1], Qt::LeftButton);
    EXPECT_EQ(Downs(), (std::vector<bool>{false, false, false}));
    // With all up allowed, the same button toggles: the click before raised it and this one puts
    // it down again.
    QTest::mouseClick(group[1], Qt::LeftButton);
    EXPECT_EQ(Downs(), (std::vector<bool>{false, true, false}));
    group[1]->SetDown(false);
    EXPECT_EQ(Downs(), (std::vector<bool>{false, false, false}));
}

TEST_F(SpeedButtonTest, MouseUpComesFirstAndTellsTheStateBeforeThePress) {
    // Without this the second click below could not raise the button, and both clicks would report
    // down=1.
    group[0]->SetAllowAllUp(true);
    std::vector<std::string> events;
    SpeedButton* b = group[0];
    QObject::connect(b, &SpeedButton::MouseUp, [&](QPoint, bool inside, bool wasDown) {
        // Both wasDown and the current Down() are logged, to show that the state has not yet
        // changed when MouseUp arrives: the first click gives wasDown=0 down=0, and only the Click
        // after it sees down=1.
        events.push_back(std::string("up inside=") + (inside ? "1" : "0") +
                         " wasDown=" + (wasDown ? "1" : "0") + " down=" + (b->Down() ? "1" : "0"));
    });
    QObject::connect(b, &SpeedButton::Click, [&] {
        events.push_back(std::string("click down=") + (b->Down() ? "1" : "0"));
    });

    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    // Released outside: MouseUp only, and the state stays.
    QTest::mousePress(b, Qt::LeftButton);
    // The point (-10, -10) lies left of and above the button, so the release counts as outside and
    // no Click follows.
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-10, -10));

    const std::vector<std::string> want{"up inside=1 wasDown=0 down=0", "click down=1",  //
                                        "up inside=1 wasDown=1 down=1", "click down=0",  //
                                        "up inside=0 wasDown=0 down=0"};
    EXPECT_EQ(events, want);
}

// The group index is never set here. SetDown(true) has no lasting effect and a click leaves the
// button up, yet Click is still emitted once, as for a plain push button.
TEST(SpeedButtonAlone, GroupZeroNeverStaysDown) {
    QWidget panel;
    auto* b = new SpeedButton(&panel);
    b->resize(30, 20);
    int clicks = 0;
    QObject::connect(b, &SpeedButton::Click, [&] { ++clicks; });
    b->SetDown(true);
    EXPECT_FALSE(b->Down());
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(b->Down());
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
