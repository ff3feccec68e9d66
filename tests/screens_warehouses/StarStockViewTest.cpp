// The game-mode star-stock view, drawn into a window that holds the named controls it expects.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>

#include "model/shells/SorbelTama.hpp"
#include "screens/warehouses/StarStockView.hpp"
#include "tests/screens_palettes/PaletteFixture.hpp"

namespace {

using model::TStarType;
using palette_test::PaletteTest;
using palette_test::Star;

// A window with every control of the view: four groups of their page's slots.
class StockWindow : public QWidget {
  public:
    // Names end in the group and then the slot, one digit each: group 1, slot 0 gives pnlStar010,
    // imgStar010 and lblName010. Groups count from 1 in the names while kStarStockPages is indexed
    // from 0, hence g - 1.
    StockWindow() {
        for (int g = 1; g <= 4; ++g) {
            auto* bar = new QScrollBar(Qt::Vertical, this);
            bar->setObjectName(QStringLiteral("ScrollBar0%1").arg(g));
            for (int s = 0; s < screens::kStarStockPages[static_cast<size_t>(g - 1)]; ++s) {
                const QString slot = QStringLiteral("%1%2").arg(g).arg(s);
                auto* panel = new QWidget(this);
                panel->setObjectName(QStringLiteral("pnlStar0") + slot);
                auto* image = new QLabel(panel);
                image->setObjectName(QStringLiteral("imgStar0") + slot);
                image->resize(64, 64);
                for (const char* prefix :
                     {"lblSize0", "lblGoyo0", "lblBatu0", "lblCnt0", "lblKoso", "lblName0"}) {
                    auto* label = new QLabel(panel);
                    label->setObjectName(QString::fromLatin1(prefix) + slot);
                }
            }
        }
    }
    template <typename T = QLabel>
    T* Get(const QString& name) const {
        // The search goes down through the panels, so a label is found from the window although
        // its parent is the slot's panel. A name that is absent, or belongs to another type, gives
        // null.
        return findChild<T*>(name);
    }
};

class StarStockViewTest : public PaletteTest {
  protected:
    void SetUp() override {
        // The base fixture goes first, so that the mode and program folder set here are the ones
        // in force when the test starts.
        PaletteTest::SetUp();
        model::SetGameMode(model::TGameMode::Game);
        // The generated pictures of the build's program folder, read through its packed-file
        // library.
        model::ExeFolder = savedProgramDir_;
        setenv("LUMIVAR_PROGRAM_DIR", savedProgramDir_.c_str(), 1);
    }
};

TEST_F(StarStockViewTest, StarsFallIntoFourGroupsWithScrollRanges) {
    for (int i = 0; i < 7; ++i) {
        Stock(Star(i + 1, TStarType::STAR_KAKEBOSHI, 5, "小" + std::to_string(i)), 2);
    }
    Stock(Star(10, TStarType::STAR_SAKIWARI, 30, "大先割"));
    Stock(Star(11, TStarType::STAR_HACHI, 8, "蜂"));
    // The same type at two sizes, 8 and 50, lands in two groups: groups 2 to 4 are expected to
    // hold one star each.
    Stock(Star(12, TStarType::STAR_HACHI, 50, "大蜂"));
    Stock(Star(13, TStarType::STAR_LANCE, 10, "槍"));  // lances are left out
    StockWindow window;
    screens::SplitStarStock(&window);
    EXPECT_EQ(model::StarViewLists[0].size(), 7u);
    EXPECT_EQ(model::StarViewLists[1].size(), 1u);
    EXPECT_EQ(model::StarViewLists[2].size(), 1u);
    EXPECT_EQ(model::StarViewLists[3].size(), 1u);
    auto* bar1 = window.Get<QScrollBar>(QStringLiteral("ScrollBar01"));
    EXPECT_TRUE(bar1->isEnabled());
    // Seven entries less a last position of 2 leave five in view at the far end.
    EXPECT_EQ(bar1->maximum(), 2);
    EXPECT_EQ(bar1->pageStep(), 4);
    EXPECT_FALSE(window.Get<QScrollBar>(QStringLiteral("ScrollBar02"))->isEnabled());

    bar1->setValue(2);
    // The pair is the group, from 1, and the index in that group's list, not the slot: with the
    // bar at 2, entry 3 stands in slot 1.
    screens::DrawStarStock(&window, {1, 3});
    EXPECT_EQ(window.Get(QStringLiteral("lblName010"))->text(), QStringLiteral("小2"));
    EXPECT_EQ(window.Get(QStringLiteral("lblCnt010"))->text(), QStringLiteral("2"));
    EXPECT_EQ(window.Get(QStringLiteral("lblSize010"))->text(), QStringLiteral("5"));
    // Entry 3 is selected: its panel is white.
    EXPECT_EQ(window.Get<QWidget>(QStringLiteral("pnlStar011"))->palette().color(QPalette::Window),
              QColor(Qt::white));
    // A group with fewer entries than its page hides the labels of its empty slots.
    EXPECT_FALSE(window.Get(QStringLiteral("lblName021"))->isVisibleTo(&window));

    // The count changes in the stock itself, and the update is given the star, not its slot. Entry
    // 2 is in slot 0 because the bar still stands at 2.
    asset_->Entries()[2]->count = 9;  // 小2
    screens::UpdateStarStockCount(&window, *asset_->Entries()[2]->star);
    EXPECT_EQ(window.Get(QStringLiteral("lblCnt010"))->text(), QStringLiteral("9"));
}

TEST_F(StarStockViewTest, AStarWithoutASizeInTheOpenShellShowsTheCross) {
    Stock(Star(1, TStarType::STAR_HACHI, 50, "大蜂"));
    model::TSorbelTama shell;
    shell.SetType(model::TTamaType::Warimono);
    shell.SetSize(5);
    model::SetWorkTama(&shell);
    StockWindow window;
    screens::SplitStarStock(&window);
    screens::DrawStarStock(&window);
    // The work shell is a local of this test, so the global pointer is cleared before an ASSERT
    // can leave the function.
    model::SetWorkTama(nullptr);
    const QImage picture = window.Get(QStringLiteral("imgStar040"))->pixmap().toImage();
    ASSERT_FALSE(picture.isNull());
    // The cross is red in the middle of the slot.
    const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    EXPECT_GT(middle.red(), 150);
    EXPECT_LT(middle.green(), 80);
}

TEST_F(StarStockViewTest, TheApprenticeTestHidesTheCounts) {
    model::SetGameMode(model::TGameMode::ApprenticeTest);
    Stock(Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星"));
    StockWindow window;
    screens::SplitStarStock(&window);
    screens::DrawStarStock(&window);
    // The window is not shown here, so isVisible would be false for its labels; isVisibleTo tells
    // whether they would show along with it. The visible name below proves that the slot is
    // filled, so the hidden labels are not those of an empty slot.
    EXPECT_FALSE(window.Get(QStringLiteral("lblCnt010"))->isVisibleTo(&window));
    EXPECT_FALSE(window.Get(QStringLiteral("lblBatu010"))->isVisibleTo(&window));
    EXPECT_TRUE(window.Get(QStringLiteral("lblName010"))->isVisibleTo(&window));
}

}  // namespace
