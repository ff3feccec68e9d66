// The star-kind chooser: OK sets NewStarKind, Cancel (or nothing chosen) leaves it as it was, and
// game mode offers what the money pays for.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "screens/warehouses/StarKindChooser.hpp"
#include "tests/screens_palettes/PaletteFixture.hpp"

namespace {

using palette_test::PaletteTest;
using platform::forms::mrCancel;
using platform::forms::mrOk;
using screens::NewStarKind;
using screens::TFormC6;

class StarKindChooserTest : public PaletteTest {};

TEST_F(StarKindChooserTest, OkTakesTheKindOfTheButtonDown) {
    NewStarKind = 0;
    TFormC6 chooser;
    // ShowModal blocks until the form ends, so the clicks are queued first and run inside its
    // event loop. Without a click that closes the form, the test would hang.
    QTimer::singleShot(0, &chooser, [&chooser] {
        // 掛け星 is proposed; the player takes 蜂 instead.
        EXPECT_TRUE(chooser.spdBtnKake->Down());
        EXPECT_TRUE(chooser.btnOk->isEnabled());
        QTest::mouseClick(chooser.spdBtnHachi, Qt::LeftButton);
        QTest::mouseClick(chooser.btnOk, Qt::LeftButton);
    });
    EXPECT_EQ(chooser.ShowModal(), mrOk);
    // The starting value 0 means no kind yet, for which the form proposes kind 1; 5 can only come
    // from the button clicked.
    EXPECT_EQ(NewStarKind, 5);
    EXPECT_EQ(sounds_, (std::vector<int>{7, 8}));
    EXPECT_FALSE(chooser.spdBtnLance->isHidden());
    EXPECT_EQ(chooser.spdBtnTaki->text(), QStringLiteral("滝ランス"));
}

TEST_F(StarKindChooserTest, CancelLeavesTheKindAsItWas) {
    for (const uint8_t before : {uint8_t{0}, uint8_t{7}}) {
        NewStarKind = before;
        TFormC6 chooser;
        QTimer::singleShot(0, &chooser, [&chooser] {
            // A kind is picked before cancelling, to show that pressing a kind button alone does
            // not write NewStarKind.
            QTest::mouseClick(chooser.spdBtnTaki, Qt::LeftButton);
            QTest::mouseClick(chooser.btnCancel, Qt::LeftButton);
        });
        EXPECT_EQ(chooser.ShowModal(), mrCancel);
        EXPECT_EQ(NewStarKind, before);
    }
}

TEST_F(StarKindChooserTest, RaisingEveryButtonTurnsOkOffAndOkThenChoosesNothing) {
    NewStarKind = 4;
    TFormC6 chooser;
    chooser.show();
    EXPECT_TRUE(chooser.spdBtnKowari->Down());
    QTest::mouseClick(chooser.spdBtnKowari, Qt::LeftButton);  // all buttons may be up
    EXPECT_FALSE(chooser.spdBtnKowari->Down());
    EXPECT_FALSE(chooser.btnOk->isEnabled());
    // Called directly because a disabled button ignores clicks. With no button down, OK has to end
    // as mrCancel and leave the kind at 4.
    chooser.btnOkClick();
    EXPECT_EQ(chooser.GetModalResult(), mrCancel);
    EXPECT_EQ(NewStarKind, 4);
}

TEST(StarKindOfferTest, GameModeOffersWhatTheMoneyPaysFor) {
    const struct {
        int32_t money;
        uint8_t current;
        int enabled;  // enabled buttons
        uint8_t kind;
    } cases[] = {
        {5000, 4, 6, 4},
        {1500, 4, 1, 1},  // only 掛け星
        {500, 1, 0, 0},   // nothing
        {500, 0, 0, 0},
    };
    // With 5000 the current kind 4 is affordable and stays. With 1500 it is not, so the offer
    // falls back to kind 1. With 500 nothing can be paid for and the kind becomes 0.
    for (const auto& c : cases) {
        const screens::StarKindOffer offer = screens::OfferStarKinds(true, c.money, c.current);
        int enabled = 0;
        // Shown and enabled are separate flags, and a button counts only with both. Index i stands
        // for kind i + 1.
        for (size_t i = 0; i < offer.enabled.size(); ++i)
            enabled += offer.shown[i] && offer.enabled[i];
        EXPECT_EQ(enabled, c.enabled) << c.money;
        EXPECT_EQ(offer.kind, c.kind) << c.money;
        EXPECT_FALSE(offer.shown[6]);  // no lances in game mode
        EXPECT_FALSE(offer.shown[7]);
        EXPECT_EQ(offer.enabled[0], c.money >= 1000);
    }
    // Outside game mode having no money does not matter, and a current kind of 0 is replaced by
    // the proposal 1.
    EXPECT_EQ(screens::OfferStarKinds(false, 0, 0).kind, 1);
}

TEST_F(StarKindChooserTest, GameModeShowsPricesAndAShorterForm) {
    model::SetGameMode(model::TGameMode::Game);
    // Enough for 掛け星 at 1000円 but not for the current kind 4, so the form must propose another.
    asset_->userRecord.money = 1500;
    NewStarKind = 4;
    TFormC6 chooser;
    chooser.show();
    EXPECT_EQ(chooser.height(), TFormC6::kClientHeight - 54);
    EXPECT_TRUE(chooser.lblPrice->isVisible());
    EXPECT_EQ(chooser.spdBtnKake->text(), QStringLiteral("掛け星 1000円"));
    EXPECT_TRUE(chooser.spdBtnKake->isEnabled());
    EXPECT_FALSE(chooser.spdBtnSaki->isEnabled());
    // The fallback shows only in the buttons; NewStarKind keeps its 4.
    EXPECT_TRUE(chooser.spdBtnKake->Down());
    EXPECT_TRUE(chooser.spdBtnLance->isHidden());
    EXPECT_EQ(NewStarKind, 4);  // only OK writes it
}

}  // namespace
