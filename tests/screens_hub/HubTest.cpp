// The hub: hotspots, highlights, the workshops it opens and how it comes back.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>

#include "model/assets/Asset.hpp"
#include "screens/hub/Hotspots.hpp"
#include "screens/palettes/ProgramInfoPalette.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "screens/shared/SizeDialog.hpp"
#include "screens/shellworkshops/PokamonoWorkshop.hpp"
#include "screens/shellworkshops/RoundShellWorkshop.hpp"
#include "screens/shellworkshops/ShapedShellWorkshop.hpp"
#include "screens/shellworkshops/ThrowOutWorkshop.hpp"
#include "screens/warehouses/StarWarehouseForm.hpp"
#include "tests/screens_hub/HubFixture.hpp"

namespace {

using screens::HotspotCode;
using screens::HotspotHitTest;

// Right and bottom edges are exclusive: the last point inside is (right - 1, bottom - 1), and
// (right, bottom) already hits nothing. That last check also requires that no other rectangle
// starts at this corner.
TEST(Hotspots, HitTestFindsEachRectangleAndNothingBetween) {
    for (const screens::Hotspot& h : screens::kHotspots) {
        EXPECT_EQ(HotspotHitTest(h.left, h.top), h.code);
        EXPECT_EQ(HotspotHitTest(h.right - 1, h.bottom - 1), h.code);
        EXPECT_EQ(HotspotHitTest(h.right, h.bottom), HotspotCode::None);
    }
    EXPECT_EQ(HotspotHitTest(133, 80), HotspotCode::None);   // between 割物 and ポカ物
    EXPECT_EQ(HotspotHitTest(300, 170), HotspotCode::None);  // between the rows
}

// The highlight follows the pointer through FormMouseMove alone, without a click. (80, 90) lies in
// the Warimono rectangle; (133, 80) lies in a gap, so moving there has to hide the highlight shown
// before and put no other in its place.
TEST_F(HubTest, PointingAtAHotspotShowsOnlyItsHighlight) {
    hub_->FormMouseMove({80, 90});
    EXPECT_TRUE(hub_->HotspotImage(HotspotCode::Warimono)->isVisible());
    for (const screens::Hotspot& h : screens::kHotspots) {
        if (h.code == HotspotCode::Warimono) continue;
        EXPECT_FALSE(hub_->HotspotImage(h.code)->isVisible());
    }
    hub_->FormMouseMove({133, 80});
    for (const screens::Hotspot& h : screens::kHotspots) {
        EXPECT_FALSE(hub_->HotspotImage(h.code)->isVisible());
    }
}

TEST_F(HubTest, CancellingTheSizeLeavesTheHubAsItWas) {
    // The answer is queued before the click, because the click does not return until the size
    // dialog is closed. The zero timer in WhenModal then fires inside the dialog's own event loop.
    WhenModal([](QWidget* modal) {
        auto* size = dynamic_cast<screens::TForm9*>(modal);
        ASSERT_NE(size, nullptr);
        size->btnCancel->click();
    });
    ClickHub({80, 90});
    EXPECT_EQ(model::ScreenState, model::kScreenHub);
    EXPECT_EQ(screens::Form1, nullptr);
    EXPECT_TRUE(hub_->ClientArea()->isVisible());
    EXPECT_EQ(hub_->menuBar(), hub_->MainMenu1);
}

TEST_F(HubTest, EachShellHotspotOpensItsWorkshopAndClosingItRestoresTheHub) {
    struct Case {
        QPoint at;
        // A getter and not a stored pointer: the form exists only between the click that opens it
        // and its closing, so the global has to be read anew at both checks.
        std::function<QWidget*()> form;
        int kind;
    };
    const std::vector<Case> cases = {
        {{80, 90}, [] { return static_cast<QWidget*>(screens::Form1.data()); }, 0},
        {{187, 90}, [] { return static_cast<QWidget*>(screens::Form2.data()); }, 1},
        {{294, 90}, [] { return static_cast<QWidget*>(screens::Form3.data()); }, 2},
        {{401, 90}, [] { return static_cast<QWidget*>(screens::Form4.data()); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        WhenModal([](QWidget* modal) {
            auto* size = dynamic_cast<screens::TForm9*>(modal);
            ASSERT_NE(size, nullptr);
            size->btnOK->click();
        });
        ClickHub(c.at);
        QWidget* workshop = c.form();
        ASSERT_NE(workshop, nullptr);
        EXPECT_TRUE(workshop->isVisible());
        EXPECT_EQ(screens::NewTamaKind, c.kind);
        EXPECT_EQ(model::ScreenState, model::kScreenShellWorkshop);
        EXPECT_EQ(hub_->menuBar(), hub_->MainMenuWariMono);
        EXPECT_FALSE(hub_->ClientArea()->isVisible());  // collapsed to its menu bar
        ASSERT_NE(model::WorkTama, nullptr);
        // 8 is the size that the dialog hands over when OK is clicked with nothing changed.
        EXPECT_EQ(model::WorkTama->size, 8);
        ASSERT_NE(screens::FreeA5, nullptr);
        EXPECT_TRUE(screens::FreeA5->isVisible());
        // Clicks on the collapsed hub do nothing while a workshop is open.
        hub_->FormClick({80, 90});
        hub_->itemExitClick();  // "フリーモードメニューに戻る": an untouched shell closes quietly
        // Pending events get their turn before the form pointer is read. The next case depends on
        // this clean return, since a collapsed hub ignores clicks on its hotspots.
        QApplication::processEvents();
        EXPECT_EQ(c.form(), nullptr);
        EXPECT_EQ(model::ScreenState, model::kScreenHub);
        EXPECT_EQ(hub_->menuBar(), hub_->MainMenu1);
        EXPECT_TRUE(hub_->ClientArea()->isVisible());
        EXPECT_EQ(model::WorkTama, nullptr);
    }
}

TEST_F(HubTest, TheWarehousesHideNoneOfTheirInfoPalettesAndThePalettesLeaveTheMenuBarFree) {
    // 花火倉庫, 星倉庫 and プログラム倉庫, each opened first after the start with a click on its
    // storehouse; the palette it shows beside it, new and placed at the hub's client area (which
    // begins below the menu bar), is looked at while the warehouse is open.
    struct Case {
        QPoint at;
        QWidget* (*palette)();
    };
    const Case cases[] = {
        {{340, 250}, [] { return static_cast<QWidget*>(screens::FormB3.data()); }},
        {{450, 250}, [] { return static_cast<QWidget*>(screens::Form6.data()); }},
        {{560, 250}, [] { return static_cast<QWidget*>(screens::FormB5.data()); }},
    };
    // Set before the first click, because the loop expects the program palette to be visible just
    // like the other two.
    model::Asset->userRecord.programInfoPaletteShown = 1;
    const QMenuBar* bar = hub_->menuBar();
    // The menu bar is mapped to screen coordinates, the system in which frameGeometry gives a
    // top-level window; otherwise the intersection below would compare unrelated positions.
    const QRect menu(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    ASSERT_GT(menu.height(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x());
        ASSERT_EQ(c.palette(), nullptr) << "not opened before";
        // Both rectangles start null, and a null QRect intersects nothing. Without the check of
        // `shown`, a palette that never appeared would pass both overlap checks.
        QRect warehouse, palette;
        bool shown = false;
        // Positions are taken inside the handler, while warehouse and palette are both on screen,
        // and before the close that lets ClickHub return. Capturing the locals by reference works
        // because the handler runs during that call.
        WhenModal([&](QWidget* modal) {
            warehouse = modal->frameGeometry();
            if (QWidget* p = c.palette()) {
                palette = p->frameGeometry();
                shown = p->isVisible();
            }
            modal->close();
        });
        ClickHub(c.at);
        QApplication::processEvents();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(palette.intersects(warehouse)) << palette.x() << " " << warehouse.right();
        EXPECT_FALSE(palette.intersects(menu))
            << "palette top " << palette.top() << ", menu bar bottom " << menu.bottom();
    }
}

TEST_F(HubTest, QuittingWithAnUntouchedWorkshopAsksOnlyWhetherToQuit) {
    WhenModal([](QWidget* modal) { dynamic_cast<screens::TForm9*>(modal)->btnOK->click(); });
    ClickHub({80, 90});
    ASSERT_NE(screens::Form1, nullptr);
    // Earlier boxes are dropped and the answer is queued before close(), which asks its question
    // synchronously. Exactly one recorded box then shows that no question about saving the
    // untouched shell came before the one about quitting.
    platform::dialog::ClearRecordedForTest();
    platform::dialog::QueueAnswersForTest({platform::dialog::Result::Cancel});
    EXPECT_FALSE(hub_->close());  // "終了しますか？" answered Cancel: the program stays
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "終了しますか？");
}

}  // namespace
