// The set-piece workshop's form with the hub, under the offscreen platform and driven by mouse
// (the mouse moves before each click: a click on the grid acts where the mouse last moved). Three
// stars joined by fuses of two speeds and lit at one point are saved with their thumbnail into the
// shell warehouse, reopened equal from it and test-launched through the real engine, headless
// under the virtual clock, where the fuses burn to every star.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <optional>

#include "model/bridge/EngineBridge.hpp"
#include "model/common/CommonUtilities.hpp"
#include "model/setpiece/SetPieceInstall.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "platform/core/Library.hpp"
#include "platform/core/Text.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/hub/HubForm.hpp"
#include "screens/palettes/PaletteLinks.hpp"
#include "screens/setpieceworkshop/SetPieceWorkshopForm.hpp"
#include "screens/warehouses/StarWarehouseForm.hpp"
#include "tests/screens_setpieceworkshop/SetPieceFixture.hpp"
#include "tests/support/ButtonGlyphs.hpp"
#include "tests/support/EngineLibrary.hpp"
#include "tests/support/EngineProbes.hpp"
#include "tests/support/ScriptedShows.hpp"

namespace {

using namespace setpiece_test;
using screens::FormShikake;

namespace probe = lumivar_test::probe;

class FormShikakeTest : public SetPieceFolderTest {
  protected:
    void SetUp() override {
        SetPieceFolderTest::SetUp();
        auto asset = std::make_unique<model::TAsset>();
        asset->LoadForMode();
        hub = std::make_unique<screens::TFormFree>(std::move(asset));
        hub->show();
        platform::forms::ClearRecordedFileDialogsForTest();
        // The show ends by itself into its result screen; Esc leaves it.
        scripted.emplace(program_ / "input.txt", lumivar_test::EscAt(600));
        model::bridge::SetAfterShowHookForTest(
            [this](const ShowRequest& request, const platform::library::Library& engine) {
                auto read = lumivar_test::EngineLibrary::ProbeOf(engine);
                Shown seen;
                seen.kind = request.kind;
                const char* title = request.pEntry[0].title;
                seen.title = title != nullptr ? platform::text::ToUtf8(title) : "";
                for (const int32_t what :
                     {probe::kSetPieceShow, probe::kSetPieceSlots, probe::kSetPiecesFinished,
                      probe::kSetPieceVerticesDone, probe::kSetPieceSparks}) {
                    seen.probes.push_back(read != nullptr ? read(what) : -1);
                }
                seen.workshopVisible = FormShikake && FormShikake->isVisible();
                seen.hubVisible = hub->isVisible();
                shows.push_back(seen);
            });
    }
    void TearDown() override {
        scripted.reset();
        delete FormShikake.data();
        hub.reset();
        QApplication::processEvents();
        model::SetWorkTama(nullptr);
        screens::PaletteLinks::Reset();
        SetPieceFolderTest::TearDown();
    }

    struct Shown {
        int32_t kind = 0;
        std::string title;
        std::vector<int32_t> probes;
        bool workshopVisible = true;
        bool hubVisible = true;
    };

    // The mouse moves to the grid point, then clicks there.
    static void ClickGrid(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseMove(FormShikake->LargeImage, p);
        QTest::mouseClick(FormShikake->LargeImage, button, {}, p);
    }
    // The workshop from the hub, a lance held and placed twice on the grid (still held).
    bool OpenWithTwoStarsPlaced() {
        hub->OpenShikake();
        if (!FormShikake) return false;
        model::HeldStar = Lance();
        screens::PaletteLinks::NotifyHeldStarChanged();
        ClickGrid({40, 140});
        ClickGrid({160, 140});
        return true;
    }
    static void Click(QWidget* widget) {
        QTest::mouseMove(widget);
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    model::TShikakeSorbelWork& Work() { return *FormShikake->Workshop().Work(); }
    model::TSorbelSoko& Warehouse() { return *model::Asset->warehouse; }

    std::unique_ptr<screens::TFormFree> hub;
    std::vector<Shown> shows;
    std::optional<lumivar_test::ScriptedShows> scripted;
};

TEST_F(FormShikakeTest, ThreeStarsWithTwoFuseSpeedsAreSavedReopenedAndBurnInTheEngine) {
    // The hub's set-piece hotspot opens the workshop beside the star warehouse.
    hub->FormMouseMove({560, 90});
    hub->FormClick({560, 90});
    ASSERT_NE(FormShikake, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormShikake.data()));
    EXPECT_EQ(model::ScreenState, model::kScreenSetPiece);
    ASSERT_NE(screens::FreeA5, nullptr);
    EXPECT_TRUE(screens::FreeA5->isVisible());
    EXPECT_FALSE(FormShikake->btnKansei->isEnabled());

    // A star from the warehouse, placed three times in a chain of medium fuses.
    model::HeldStar = Lance();
    screens::PaletteLinks::NotifyHeldStarChanged();
    ASSERT_EQ(FormShikake->Workshop().BringItem(), kHoldStar);
    const QPoint chain[3] = {{40, 140}, {160, 140}, {280, 140}};
    for (const QPoint p : chain) ClickGrid(p);
    ASSERT_EQ(Work().VertexCount(), 3);
    EXPECT_FALSE(FormShikake->Overlay().XorLines().empty());  // the band from the last star
    ClickGrid({200, 260}, Qt::RightButton);
    EXPECT_TRUE(FormShikake->Overlay().XorLines().empty());
    ClickGrid({200, 260}, Qt::RightButton);  // the star goes back to the warehouse
    EXPECT_EQ(model::HeldStar, nullptr);
    EXPECT_EQ(FormShikake->Workshop().BringItem(), kHoldNothing);

    // A fast fuse closes the triangle from the first star to the last.
    Click(FormShikake->BtnDoukasenSet1);
    Click(FormShikake->BitBtn1);
    ASSERT_EQ(FormShikake->Workshop().BringItem(), kHoldFuse);
    ClickGrid(chain[0]);
    ClickGrid(chain[2]);
    ClickGrid({200, 260}, Qt::RightButton);
    ASSERT_EQ(Work().Graph().SideCount(), 3);
    EXPECT_EQ(Work().GetSideType(0), kFuseMedium);
    EXPECT_EQ(Work().GetSideType(2), kFuseFast);
    EXPECT_TRUE(Work().isSetChakkaten(0));

    // 再計算: the last star now burns along the fast fuse (398 units at 39 a tick).
    ASSERT_TRUE(FormShikake->BtnRecalc->isEnabled());
    Click(FormShikake->BtnRecalc);
    EXPECT_FALSE(FormShikake->BtnRecalc->isEnabled());
    EXPECT_EQ(Work().GetFireTime(0), 0);
    EXPECT_EQ(Work().GetFireTime(1), 9);
    EXPECT_EQ(Work().GetFireTime(2), 10);
    QTest::mouseMove(FormShikake->LargeImage, chain[2]);
    EXPECT_TRUE(FormShikake->LabelFireTime->isVisible());
    EXPECT_EQ(FormShikake->LabelFireTime->text(), QStringLiteral("0.3"));

    // 完成 saves it into the shell warehouse and closes the workshop.
    const fs::path file = model::PathIn(model::FreeWarehouseFolder, "三角.sks");
    platform::forms::QueueFileDialogAnswersForTest({file});
    bool warehouseOnTopDuringDialog = true;
    platform::forms::SetFileDialogHooks(
        {[&] { warehouseOnTopDuringDialog = platform::forms::IsTopmost(screens::FreeA5.data()); },
         {}});
    Click(FormShikake->btnKansei);
    platform::forms::SetFileDialogHooks({});
    EXPECT_FALSE(warehouseOnTopDuringDialog);  // it would cover the dialog's buttons
    QApplication::processEvents();
    EXPECT_EQ(FormShikake, nullptr);
    EXPECT_EQ(model::ScreenState, model::kScreenHub);
    ASSERT_TRUE(fs::exists(file));
    ASSERT_EQ(Warehouse().Count(5), 1);
    model::TSokoSorbel* entry = Warehouse().GetItem(5, 0);
    EXPECT_EQ(entry->name, "三角");
    const QImage thumbnail = entry->GetThumbnail();
    EXPECT_EQ(thumbnail.width(), 62);
    // The picture shows the stars and fuses on the dark grid, not a blank square.
    int lit = 0;
    for (int y = 0; y < thumbnail.height(); ++y)
        for (int x = 0; x < thumbnail.width(); ++x)
            lit += thumbnail.pixelColor(x, y).lightness() > 60;
    EXPECT_GT(lit, 10);

    // Chosen in the warehouse, it opens again equal, and flies.
    model::SetWorkTama(new model::TSorbelTama(*entry));
    screens::NewTamaKind = 5;
    hub->OpenShellWorkshopOfKind(5);
    ASSERT_NE(FormShikake, nullptr);
    EXPECT_EQ(model::WorkTama, nullptr);
    ASSERT_EQ(Work().VertexCount(), 3);
    EXPECT_EQ(Work().name, "三角");
    EXPECT_EQ(Work().Graph().SideCount(), 3);
    EXPECT_EQ(Work().GetFireTime(2), 10);
    EXPECT_TRUE(FormShikake->btnTest->isEnabled());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormShikake.data()));

    Click(FormShikake->btnTest);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].kind, 9);
    EXPECT_EQ(shows[0].title, "三角");
    EXPECT_FALSE(shows[0].workshopVisible);
    EXPECT_FALSE(shows[0].hubVisible);
    EXPECT_EQ(shows[0].probes[0], 1);  // a set-piece show
    EXPECT_EQ(shows[0].probes[1], 1);  // of one set piece
    EXPECT_EQ(shows[0].probes[2], 1);  // burnt out
    EXPECT_EQ(shows[0].probes[3], 3);  // fire reached every star
    EXPECT_GT(shows[0].probes[4], 0);  // the fuses sparked on their way
    EXPECT_TRUE(FormShikake->isVisible());
    EXPECT_TRUE(hub->isVisible());
    EXPECT_EQ(Work().name, "三角");
    EXPECT_FALSE(fs::exists(model::GetTempDir() / "三角.sk~"));
    EXPECT_FALSE(fs::exists(model::EngineGraphFilePath(1)));
}

// The form sees every key first: with the delay box focused (as after typing a delay) Ctrl+Z
// takes the last star away and leaves the box's text alone.
TEST_F(FormShikakeTest, TheToolButtonsShowTheirFaceAroundTheirPictures) {
    hub->FormMouseMove({560, 90});
    hub->FormClick({560, 90});
    ASSERT_NE(FormShikake, nullptr);
    EXPECT_EQ(lumivar_test::GlyphCoversFace(*FormShikake->BitBtn1), "") << "fuse";
    EXPECT_EQ(lumivar_test::GlyphCoversFace(*FormShikake->BtnFire), "") << "ignition point";
}

TEST_F(FormShikakeTest, CtrlZUndoesTheLastStarWhileTheDelayBoxHasTheFocus) {
    ASSERT_TRUE(OpenWithTwoStarsPlaced());
    ASSERT_EQ(Work().VertexCount(), 2);
    // The keys go to the form's focused control, the box the click focused.
    Click(FormShikake->FireEdit);
    QWidget* focused = FormShikake->focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_TRUE(focused == FormShikake->FireEdit || FormShikake->FireEdit->isAncestorOf(focused));
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused, "7");
    ASSERT_EQ(FormShikake->FireEdit->value(), 7);
    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Work().VertexCount(), 1);
    EXPECT_EQ(FormShikake->FireEdit->value(), 7);
    EXPECT_EQ(FormShikake->focusWidget(), focused);
    // Enter ends the typing and presses no button.
    const bool zoomedIn = FormShikake->Workshop().ZoomOutEnabled();
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_EQ(FormShikake->Workshop().ZoomOutEnabled(), zoomedIn);
    EXPECT_EQ(Work().VertexCount(), 1);
    EXPECT_TRUE(FormShikake->isVisible());
}

TEST_F(FormShikakeTest, TheWorkshopRefusesToCloseWhileAStarIsHeldAndCtrlZUndoes) {
    ASSERT_TRUE(OpenWithTwoStarsPlaced());
    FormShikake->close();
    QApplication::processEvents();
    EXPECT_NE(FormShikake, nullptr);
    EXPECT_EQ(sounds.back(), 12);
    QTest::keyClick(FormShikake.data(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Work().VertexCount(), 1);
    hub->itemClearClick();  // refused while a star is held
    EXPECT_EQ(Work().VertexCount(), 1);
    ClickGrid({200, 260}, Qt::RightButton);
    ClickGrid({200, 260}, Qt::RightButton);
    ASSERT_EQ(model::HeldStar, nullptr);
    hub->itemClearClick();
    EXPECT_EQ(Work().VertexCount(), 0);
    // Before a modal dialog the hub takes the workshop and its warehouse off the top, after it
    // puts them back.
    hub->SetToolWindowsZOrder(false);
    EXPECT_FALSE(platform::forms::IsTopmost(FormShikake.data()));
    EXPECT_FALSE(platform::forms::IsTopmost(screens::FreeA5.data()));
    hub->SetToolWindowsZOrder(true);
    EXPECT_TRUE(platform::forms::IsTopmost(FormShikake.data()));
    EXPECT_TRUE(platform::forms::IsTopmost(screens::FreeA5.data()));
    // Nothing to save: the workshop closes at once.
    FormShikake->close();
    QApplication::processEvents();
    EXPECT_EQ(FormShikake, nullptr);
    EXPECT_EQ(model::ScreenState, model::kScreenHub);
}

}  // namespace
