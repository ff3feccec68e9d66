// The star workshop with its gunpowder box, driven as the player drives them: picking powder,
// putting it into layers, taking it out again, filling by double click, the spark-colour limit,
// and how the box and the dropper live with the workshop.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStyleHints>
#include <QWindow>

#include "model/stars/KayakuColor.hpp"
#include "platform/core/Dialog.hpp"
#include "tests/screens_starworkshop/StarWorkshopFixture.hpp"
#include "tests/support/WindowInput.hpp"

namespace {

constexpr int kRed = 1, kBlue = 4, kSilver = 6, kNishiki = 7, kGold = 8;

TEST_F(StarWorkshopTest, TheHubOpensTheWorkshopBesideItsBoxWithTheStarWorkshopMenu) {
    ASSERT_NE(Open(1), nullptr);
    ASSERT_NE(screens::FormC4, nullptr);
    EXPECT_TRUE(Workshop().isVisible());
    EXPECT_TRUE(screens::FormC4->isVisible());
    EXPECT_EQ(model::ScreenState, model::kScreenStarWorkshop);
    EXPECT_EQ(hub_->menuBar(), hub_->MainMenuHoshiKobo);
    EXPECT_FALSE(hub_->ClientArea()->isVisible());
    EXPECT_EQ(Workshop().btnKansei->text(), screens::TFormC11::CaptionKind());
    ASSERT_EQ(Star().Layers().size(), 5u);
    for (const auto& layer : Star().Layers()) EXPECT_EQ(layer.colour, 10);
}

TEST_F(StarWorkshopTest, PickedPowderGoesIntoTheLayerUnderTheDroppersTip) {
    Open(1);
    // The slider's value is what the put copies; moving it afterwards leaves the layer alone.
    screens::FormC4->sb[kRed][0]->setValue(9);
    EXPECT_EQ(screens::FormC4->valueLabel[kRed][0]->text(), QStringLiteral("9"));
    PickPowder(kRed);
    EXPECT_EQ(Box().CarriedColour(), kRed);
    EXPECT_EQ(sounds_.back(), 4);
    ExpectSpriteFollowsCarrying();

    // The click lands 15 left of and 15 below the layer's point: the tip is on layer 3.
    const QPoint target = PointOn(3);
    Click(target - screens::kDropperTip);
    EXPECT_EQ(Layer(3).colour, kRed);
    EXPECT_EQ(Layer(3).state, screens::kLayerFilled);
    EXPECT_EQ(Layer(3).brightness, 9);
    EXPECT_EQ(sounds_.back(), 5);
    EXPECT_FALSE(Box().IsCarrying());
    ExpectSpriteFollowsCarrying();
    EXPECT_EQ(Workshop().btnKansei->text(), screens::TFormC11::CaptionFinish());
    EXPECT_TRUE(Workshop().IsModified());
    screens::FormC4->sb[kRed][0]->setValue(2);
    EXPECT_EQ(Layer(3).brightness, 9);
    // The image shows the layer in its colour now.
    const QRgb shown = Workshop().imgSagyojyo->Picture().pixel(target);
    EXPECT_GT(qRed(shown), qGreen(shown) + 30);
    EXPECT_GT(qRed(shown), qBlue(shown) + 30);
}

TEST_F(StarWorkshopTest, TakingPowderOutCarriesTheBoxesPowderOfThatColour) {
    Open(1);
    Put(kBlue, 2);
    screens::FormC4->sb[kBlue][1]->setValue(7);  // blink
    Click(PointOn(2));
    EXPECT_EQ(Layer(2).colour, 10);
    EXPECT_EQ(Layer(2).state, screens::kLayerEmpty);
    EXPECT_EQ(sounds_.back(), 4);
    EXPECT_EQ(Box().TakenColour(), kBlue);
    ExpectSpriteFollowsCarrying();
    EXPECT_EQ(Workshop().btnKansei->text(), screens::TFormC11::CaptionKind());
    Click(ClickFor(PointOn(5)));
    EXPECT_EQ(Layer(5).colour, kBlue);
    EXPECT_EQ(Layer(5).blink, 7);
    ExpectSpriteFollowsCarrying();

    // A click beside the star drops what is carried; clicking the box's picture again puts the
    // powder back.
    PickPowder(kRed);
    Click(QPoint(2, 20) - screens::kDropperTip);
    EXPECT_FALSE(Box().IsCarrying());
    ExpectSpriteFollowsCarrying();
    PickPowder(kRed);
    sounds_.clear();
    PickPowder(kRed);
    EXPECT_FALSE(Box().IsCarrying());
    EXPECT_EQ(sounds_, std::vector<int>{5});
    ExpectSpriteFollowsCarrying();
}

TEST_F(StarWorkshopTest, ADoubleClickFillsTheEmptyLayersUntilTheNextSingleClick) {
    Open(1);
    Put(kRed, 2);
    DoubleClick(PointOn(2));
    EXPECT_EQ(Layer(2).state, screens::kLayerFillSource);
    for (int n : {1, 3, 4, 5}) {
        EXPECT_EQ(Layer(n).colour, kRed) << n;
        EXPECT_EQ(Layer(n).state, screens::kLayerFilledByFill) << n;
    }
    // Again on the source: the fill is undone.
    DoubleClick(PointOn(2));
    for (int n : {1, 3, 4, 5}) EXPECT_EQ(Layer(n).state, screens::kLayerEmpty) << n;
    EXPECT_EQ(Layer(2).state, screens::kLayerFilled);

    // After a single click the fill stays: only the layer emptied since is filled again.
    DoubleClick(PointOn(2));
    Click(PointOn(1));  // takes layer 1 out
    EXPECT_EQ(Layer(1).state, screens::kLayerEmpty);
    PickPowder(kRed);  // put back into the box
    DoubleClick(PointOn(2));
    DoubleClick(PointOn(2));
    EXPECT_EQ(Layer(1).state, screens::kLayerEmpty);
    for (int n : {3, 4, 5}) EXPECT_EQ(Layer(n).colour, kRed) << n;
}

// Through the window system's events: a double click at any speed the desktop counts as one (its
// interval here 400 ms) fills, never takes the layer out first, and leaves the next click alone.
TEST_F(StarWorkshopTest, ADoubleClickAtTheDesktopsSpeedFillsAndLosesNoClick) {
    QStyleHints* hints = QGuiApplication::styleHints();
    const int desktopInterval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(400);
    for (const int gapMs : {50, 120, 200}) {
        SCOPED_TRACE(gapMs);
        Open(1);
        Put(kRed, 1);
        ASSERT_EQ(Layer(1).state, screens::kLayerFilled);
        const QPoint on1 = PointOn(1);
        view_->cursor = Workshop().imgSagyojyo->mapToGlobal(on1);
        lumivar_test::TwoClicks(Workshop().imgSagyojyo, on1, gapMs);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Workshop().Timer1->isActive(); }, 2000));
        EXPECT_EQ(Layer(1).state, screens::kLayerFillSource);
        for (int n : {2, 3, 4, 5}) EXPECT_EQ(Layer(n).colour, kRed) << n;
        EXPECT_FALSE(Box().IsCarrying());
        ExpectSpriteFollowsCarrying();
        // The next click is a click of its own: it takes layer 3 out.
        const QPoint on3 = PointOn(3);
        view_->cursor = Workshop().imgSagyojyo->mapToGlobal(on3);
        lumivar_test::WindowClick(Workshop().imgSagyojyo, on3);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Workshop().Timer1->isActive(); }, 2000));
        EXPECT_EQ(Layer(3).state, screens::kLayerEmpty);
        EXPECT_EQ(Box().TakenColour(), kRed);
        PickPowder(kRed);  // back into the box
    }
    hints->setMouseDoubleClickInterval(desktopInterval);
}

// The window manager owns the captions: all the program hears of a press on one is the window
// moving. A move of the workshop or of the box while a powder is carried puts the powder back
// into the box, so no powder rides on a moving window.
TEST_F(StarWorkshopTest, AWindowMovedWhileAPowderIsCarriedPutsThePowderBack) {
    Open(1);
    for (QWidget* window :
         {static_cast<QWidget*>(screens::FormC4.data()), static_cast<QWidget*>(&Workshop())}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        PickPowder(kRed);
        ASSERT_TRUE(Box().IsCarrying());
        QWindow* native = window->windowHandle();
        ASSERT_NE(native, nullptr);
        native->setPosition(native->position() + QPoint(30, 10));
        QCoreApplication::processEvents();
        EXPECT_FALSE(Box().IsCarrying());
        ExpectSpriteFollowsCarrying();
        native->setPosition(native->position() + QPoint(-30, -10));
        QCoreApplication::processEvents();
        EXPECT_FALSE(Box().IsCarrying());
    }
}

TEST_F(StarWorkshopTest, ADoubleClickDropsWhatIsCarried) {
    Open(1);
    // Picked from the box: a double click on an empty layer changes nothing and drops it.
    PickPowder(kBlue);
    DoubleClick(PointOn(4));
    for (const auto& layer : Star().Layers()) EXPECT_EQ(layer.state, screens::kLayerEmpty);
    EXPECT_FALSE(Box().IsCarrying());
    ExpectSpriteFollowsCarrying();
    // Taken out of a layer: the same.
    Put(kRed, 1);
    Click(PointOn(1));
    ASSERT_EQ(Box().TakenColour(), kRed);
    DoubleClick(PointOn(3));
    EXPECT_FALSE(Box().IsCarrying());
    ExpectSpriteFollowsCarrying();
}

TEST_F(StarWorkshopTest, AThirdSparkColourIsRefusedAndNothingStaysCarried) {
    Open(1);
    Put(kSilver, 1);
    Put(kGold, 2);
    EXPECT_EQ(Star().SparkSlots(), (std::array<int32_t, 2>{kSilver, kGold}));
    platform::dialog::ClearRecordedForTest();
    sounds_.clear();
    PickPowder(kNishiki);
    EXPECT_EQ(sounds_.back(), 12);
    ASSERT_EQ(platform::dialog::RecordedForTest().size(), 1u);
    EXPECT_EQ(platform::dialog::RecordedForTest()[0].text,
              "火の粉の火薬は１つの星につき２種類までしか入れられません。");
    EXPECT_EQ(platform::dialog::RecordedForTest()[0].caption, "メッセージボックス");
    EXPECT_FALSE(Box().IsCarrying());
    ExpectSpriteFollowsCarrying();

    // An exchange that is refused leaves nothing carried either.
    PickPowder(kSilver);
    EXPECT_EQ(Box().CarriedColour(), kSilver);
    PickPowder(kNishiki);
    EXPECT_FALSE(Box().IsCarrying());
    ExpectSpriteFollowsCarrying();
    // The two colours in use stay allowed, and a flame colour is never limited.
    PickPowder(kGold);
    EXPECT_EQ(Box().CarriedColour(), kGold);
    PickPowder(kRed);
    EXPECT_EQ(Box().CarriedColour(), kRed);
}

TEST_F(StarWorkshopTest, TheLancesKeepToTheirPages) {
    Open(11);
    sounds_.clear();
    screens::FormC4->TabbedNotebook1->SetTabIndex(screens::TFormC4::kPageSpark);
    EXPECT_EQ(screens::FormC4->PageIndex(), screens::TFormC4::kPageFlame);
    EXPECT_EQ(sounds_, std::vector<int>{12});
    hub_->itemExitClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Open(12);
    EXPECT_EQ(screens::FormC4->PageIndex(), screens::TFormC4::kPageSpark);
    screens::FormC4->TabbedNotebook1->SetTabIndex(screens::TFormC4::kPageFlame);
    EXPECT_EQ(screens::FormC4->PageIndex(), screens::TFormC4::kPageSpark);
}

TEST_F(StarWorkshopTest, TheBoxLivesExactlyAsLongAsTheWorkshop) {
    Open(1);
    // The box does not close on its own.
    EXPECT_FALSE(screens::FormC4->close());
    screens::FormC4->sb[kRed][2]->setValue(1);
    PickPowder(kRed);
    ASSERT_TRUE(model::IsDragActive());
    hub_->itemExitClick();  // an untouched star closes without a question
    EXPECT_EQ(screens::FormC4, nullptr);
    EXPECT_EQ(screens::CurrentPowderBox(), nullptr);
    EXPECT_FALSE(model::IsDragActive());
    EXPECT_FALSE(screens::bMouseCaptured);
    EXPECT_EQ(model::ScreenState, model::kScreenHub);
    EXPECT_EQ(hub_->menuBar(), hub_->MainMenu1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screens::FormC11, nullptr);

    // A new box: nothing carried, every slider at its start.
    Open(1);
    EXPECT_FALSE(Box().IsCarrying());
    EXPECT_EQ(Box().Entry(kRed).burn, 5);
    ExpectSpriteFollowsCarrying();
}

TEST_F(StarWorkshopTest, AClickWhereNoLayerIsChangesNothing) {
    // A kind without layers: what is carried stays carried.
    Open(9);
    PickPowder(kRed);
    Click(QPoint(165, 165));
    EXPECT_EQ(Box().CarriedColour(), kRed);
    ExpectSpriteFollowsCarrying();
    hub_->itemExitClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // 先割's tip is no layer: the click drops what is carried and fills nothing.
    Open(2);
    PickPowder(kRed);
    const QRect tip = Star().PartRect(6);
    Click(tip.center() - screens::kDropperTip);
    EXPECT_FALSE(Box().IsCarrying());
    for (const auto& layer : Star().Layers()) EXPECT_EQ(layer.state, screens::kLayerEmpty);
}

TEST_F(StarWorkshopTest, TheButtonIsRefusedWhileAPowderIsCarried) {
    Open(1);
    Put(kRed, 1);
    PickPowder(kBlue);
    sounds_.clear();
    Workshop().btnKanseiClick();
    EXPECT_EQ(sounds_, std::vector<int>{12});
}

}  // namespace
