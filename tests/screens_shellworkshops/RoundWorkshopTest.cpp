// The round-shell workshop driven by clicks on its shell picture and its buttons: placing and
// picking stars, the ring fill and its undo, the single-layer view and its rings, the clears the
// hub asks for, the charges, the close question, the mentor outside free mode, and the mends:
// a carried star survives the workshop's close, and a star whose size the shell's size does not
// take is neither picked up nor dropped.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>

#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/shells/Layer.hpp"
#include "model/user/UserFolders.hpp"
#include "screens/master/MasterAnime.hpp"
#include "screens/shared/CharacterData.hpp"
#include "screens/shellworkshops/RingScroll.hpp"
#include "screens/shellworkshops/RoundShellWorkshop.hpp"
#include "screens/shellworkshops/WarimonoMentor.hpp"
#include "tests/screens_shellworkshops/WorkshopFixture.hpp"

namespace {

using screens::TForm1;
using workshop_test::MakeStar;

// Each test opens the form on model::WorkTama and checks both sides: the model's layers, rings and
// stars, and the form's captions, buttons and sounds. Positions are shell coordinates around the
// centre, which At turns into picture points. References into a ring last only while the star
// stays there, so points needed after a click are copied first.
class RoundWorkshopTest : public workshop_test::WorkshopTest {
  protected:
    // A 5号 掛星: 22 pixels across in a shell of size 8.
    const model::TStar star = MakeStar(1, model::TStarType::STAR_KAKEBOSHI, 5);

    // The layer and the ring must exist, as nothing is checked here. Layer 0 is the outermost one.
    static model::TSlot& Ring(int32_t layer, int32_t ring = 0) {
        return *model::WorkTama->Layer(layer)->Ring(ring);
    }
    // The picture point of a placed star.
    static QPoint AtStar(const model::TSorbelStar& placed) { return At(placed.x, placed.y); }

    // Carries the star in and drops it at (x, 0); the placed star.
    model::TSorbelStar& Drop(TForm1* form, int x) {
        // At (x, 0) the distance from the centre is x itself, so the same number serves as the
        // radius that finds the layer. Callers pass a positive x.
        Carry(star);
        ClickShell(form, At(x, 0));
        const int32_t layer = model::WorkTama->LayerIndexByRadius(x);
        EXPECT_GE(layer, 0);
        // The newest star is the last one in ring 0 of its layer. The reference ends when that
        // star is picked up or cleared.
        return *Ring(layer).stars.back();
    }

    // Looks one level down, through the items of each top menu. An unknown text fails the test by
    // itself, since the plain false returned for it would otherwise satisfy an EXPECT_FALSE.
    [[nodiscard]] bool HubItemEnabled(const QString& text) const {
        for (QAction* top : hub->MainMenuWariMono->actions()) {
            if (top->menu() == nullptr) continue;
            for (QAction* item : top->menu()->actions()) {
                if (item->text() == text) return item->isEnabled();
            }
        }
        ADD_FAILURE() << text.toStdString();
        return false;
    }
};

TEST_F(RoundWorkshopTest, AStarIsDroppedPickedUpAndGivenBackBesideTheShell) {
    TForm1* form = Open<TForm1>();
    EXPECT_EQ(form->btnSize->text(), TForm1::CaptionResize());
    EXPECT_FALSE(form->btnTest->isEnabled());
    EXPECT_EQ(model::WorkTama->size, 8);
    EXPECT_EQ(model::WorkTama->viewSide, 0);
    EXPECT_TRUE(form->sbHoko2->Down());

    Carry(star);
    ASSERT_TRUE(model::IsDragActive());
    ClickShell(form, At(40, 0));
    EXPECT_EQ(LastSound(), 1);
    EXPECT_EQ(model::WorkTama->TotalStarCount(), 1);
    EXPECT_EQ(model::HeldStar, nullptr);
    EXPECT_FALSE(model::IsDragActive());
    EXPECT_FALSE(screens::bMouseCaptured);
    // One button serves two purposes: it offers the size while the shell is empty and the finish
    // once a star lies in it. Picking up the only star turns it back, as checked below.
    EXPECT_EQ(form->btnSize->text(), TForm1::CaptionFinish());
    EXPECT_TRUE(form->btnTest->isEnabled());
    EXPECT_TRUE(form->sbSheaf1->isVisibleTo(form));
    EXPECT_FALSE(form->sbSheaf2->isVisibleTo(form));

    const model::TSorbelStar& placed = *Ring(0).stars.front();
    // Copied, because the click picks the star up and takes it out of the ring that `placed`
    // refers to.
    const model::TPoint where = placed.Point();
    ClickShell(form, AtStar(placed));
    EXPECT_EQ(LastSound(), 3);
    ASSERT_NE(model::HeldStar, nullptr);
    EXPECT_TRUE(model::IsDragActive());
    // A pick-up remembers the kind and the place the star had, not just the star.
    EXPECT_EQ(model::GetPlaceState(), model::TSorbelStar::kFixed);
    EXPECT_EQ(screens::LoadPlacePoint(), where);
    EXPECT_EQ(model::WorkTama->TotalStarCount(), 0);
    EXPECT_EQ(form->btnSize->text(), TForm1::CaptionResize());
    EXPECT_FALSE(form->btnTest->isEnabled());

    // Beside the shell the carried star goes back to the stock.
    ClickShell(form, QPoint(2, 2));
    EXPECT_EQ(stock.putBack, 1);
    EXPECT_EQ(model::HeldStar, nullptr);
    EXPECT_FALSE(model::IsDragActive());
    // Without a carried star a click beside the shell does nothing at all.
    sounds.clear();
    ClickShell(form, QPoint(2, 2));
    EXPECT_TRUE(sounds.empty());
}

TEST_F(RoundWorkshopTest, ADoubleClickOnAStarFillsItsRingAndOneOnTheSeedUndoesTheFill) {
    TForm1* form = Open<TForm1>();
    // Kept as a picture point and not as a reference, since the double click rearranges the ring.
    const QPoint star = AtStar(Drop(form, 40));
    sounds.clear();

    DoubleClickShell(form, star);
    EXPECT_EQ(model::HeldStar, nullptr);
    // Searched for in the whole list, so the test does not depend on which other sounds a double
    // click plays or in what order.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), 2), sounds.end());
    const int32_t filled = model::WorkTama->TotalStarCount();
    ASSERT_GT(filled, 4);
    // The kinds tell the stars of a filled ring apart: exactly one seed is kByPlayer and the
    // others are kByFill.
    int seeds = 0;
    const model::TSorbelStar* seed = nullptr;
    for (const auto& placed : Ring(0).stars) {
        if (placed->kind == model::TSorbelStar::kByPlayer) {
            ++seeds;
            seed = placed.get();
        } else {
            EXPECT_EQ(placed->kind, model::TSorbelStar::kByFill);
        }
    }
    ASSERT_EQ(seeds, 1);
    // The seed was already lying there, so a ring of 13 stars needs at least 12 from the stock.
    EXPECT_GE(stock.taken, filled - 1);

    // The seed is found by its kind, as it need not be the first star of the ring. Its point is
    // read before the undo changes the ring.
    DoubleClickShell(form, AtStar(*seed));
    EXPECT_EQ(model::HeldStar, nullptr);
    ASSERT_EQ(model::WorkTama->TotalStarCount(), 1);
    // The star left over is an ordinary placed one again, so its kind goes back from kByPlayer to
    // kFixed.
    EXPECT_EQ(Ring(0).stars.front()->kind, model::TSorbelStar::kFixed);
    EXPECT_EQ(stock.putBack, filled - 1);
}

TEST_F(RoundWorkshopTest, OneLayerShowsItsRingsAndClicksBesideTheStarsMoveBetweenRingPairs) {
    TForm1* form = Open<TForm1>();
    Drop(form, 100);
    // With all layers in view there is no single layer to clear, so the menu item is off until one
    // layer is chosen.
    EXPECT_FALSE(HubItemEnabled(QStringLiteral("層をクリア")));
    QTest::mouseClick(form->sbSheaf1, Qt::LeftButton);
    EXPECT_EQ(model::WorkTama->GetSectionView(), 1);
    EXPECT_TRUE(form->sbSheaf1->Down());
    EXPECT_TRUE(form->GroupSlotChange->isVisibleTo(form));
    EXPECT_TRUE(HubItemEnabled(QStringLiteral("層をクリア")));
    EXPECT_TRUE(HubItemEnabled(QStringLiteral("段をクリア")));
    const int pairs = model::WorkTama->SlotPairCount();
    // Two steps outward are clicked below, so fewer than two pairs would leave the second one
    // nowhere to go.
    ASSERT_GE(pairs, 2);
    // The bar runs from 0 to the number of pairs, and the label shows the value plus one: value 0
    // reads "1" and value 1 reads "2".
    EXPECT_EQ(form->scbSlotChange->maximum(), pairs);
    EXPECT_EQ(form->lblCurSlot->text(), QStringLiteral("1"));
    EXPECT_EQ(form->lblTotSlot->text().toStdString(), screens::TRingScroll::TotalCaption(pairs));

    // Inside the ring shown: the next pair outward on the far side.
    ClickShell(form, At(0, 0));
    EXPECT_EQ(form->scbSlotChange->value(), 1);
    EXPECT_EQ(model::WorkTama->GetSlotIndex(), 1);
    EXPECT_EQ(form->lblCurSlot->text(), QStringLiteral("2"));
    EXPECT_EQ(form->imgSlotBar->x(), screens::TRingScroll::MarkerLeft(1, 0, pairs));
    ClickShell(form, At(0, 0));
    // The slot index goes 0, 1, 3: after the first step each further step moves it by two, a whole
    // pair. The click beside the ring leads from 3 back to 1.
    EXPECT_EQ(model::WorkTama->GetSlotIndex(), 3);
    // Beside it: back a pair.
    ClickShell(form, At(140, 0));
    EXPECT_EQ(form->scbSlotChange->value(), 1);
    EXPECT_EQ(model::WorkTama->GetSlotIndex(), 1);

    // Another tab returns to all layers.
    form->PageControl1->setCurrentIndex(2);
    EXPECT_EQ(model::WorkTama->GetSectionView(), 0);
    EXPECT_TRUE(form->sbNone->Down());
    EXPECT_FALSE(form->GroupSlotChange->isVisibleTo(form));
    EXPECT_FALSE(HubItemEnabled(QStringLiteral("段をクリア")));
}

// The ring marker is the arrow of "danb.bmp" with the white around it, which the corners
// join, let through; every other pixel is the picture's own.
TEST_F(RoundWorkshopTest, TheRingMarkerLetsTheWhiteJoinedToItsCornersThrough) {
    TForm1* form = Open<TForm1>();
    const QImage marker = form->imgSlotBar->pixmap().toImage();
    const QImage picture = model::To24Bit(model::LoadBmp(model::PartsPicturePath("danb.bmp")));
    ASSERT_FALSE(picture.isNull());
    // Equal sizes are required before the loops below read both pictures at the same coordinates.
    ASSERT_EQ(marker.size(), picture.size());
    const int r = picture.width() - 1;
    const int b = picture.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)}) {
        EXPECT_EQ(qAlpha(marker.pixel(corner)), 0);
    }
    EXPECT_EQ(qAlpha(marker.pixel(picture.width() / 2, b - 2)), 255);  // inside the arrow
    for (int y = 0; y <= b; ++y) {
        for (int x = 0; x <= r; ++x) {
            const QRgb shown = marker.pixel(x, y);
            // The alpha bits are masked off on both sides, so only the colours are compared.
            const QRgb own = picture.pixel(x, y) & 0xFFFFFF;
            // Checked in one direction only: a transparent pixel must have been white. White that
            // is not joined to a corner may stay opaque, and then it has to keep its own colour.
            if (qAlpha(shown) == 0) {
                EXPECT_EQ(own, 0xFFFFFFu) << x << "," << y;
            } else {
                EXPECT_EQ(shown & 0xFFFFFF, own) << x << "," << y;
            }
        }
    }
}

TEST_F(RoundWorkshopTest, ViewButtonsAreRefusedWhileAStarIsCarried) {
    TForm1* form = Open<TForm1>();
    // A layer must exist first, or sbSheaf1 would not be there to click. The second star is then
    // carried to cause the refusal.
    Drop(form, 100);
    Carry(star);
    sounds.clear();
    QTest::mouseClick(form->sbSheaf1, Qt::LeftButton);
    // The whole list is compared, so the refusal has to give sound 12 once and nothing else.
    EXPECT_EQ(sounds, std::vector<int>{12});
    EXPECT_EQ(model::WorkTama->GetSectionView(), 0);
    // A refused view button must not stay down: the buttons keep showing the view that is still in
    // force.
    EXPECT_TRUE(form->sbNone->Down());
    QTest::mouseClick(form->sbHoko1, Qt::LeftButton);
    EXPECT_EQ(model::WorkTama->viewSide, 0);
    EXPECT_TRUE(form->sbHoko2->Down());
    QTest::mouseClick(form->btnSize, Qt::LeftButton);
    EXPECT_EQ(LastSound(), 12);
}

TEST_F(RoundWorkshopTest, TheNearSideMirrorsTheEquatorAndTheDirectionCyclesThePictures) {
    TForm1* form = Open<TForm1>();
    // The point is copied, because changing the side rewrites the coordinates in the star itself:
    // x changes its sign and y stays, so a star at (100, 0) moves to (-100, 0).
    const model::TPoint before = Drop(form, 100).Point();
    QTest::mouseClick(form->sbHoko1, Qt::LeftButton);
    EXPECT_EQ(model::WorkTama->viewSide, 1);
    EXPECT_EQ(Ring(0).stars.front()->Point(), (model::TPoint{-before.x, before.y}));
    const QImage nearPicture = form->imgHankyu->pixmap().toImage();
    QTest::mouseClick(form->sbChangeHoko, Qt::LeftButton);
    EXPECT_EQ(model::WorkTama->direction, 1);
    EXPECT_EQ(form->sbHoko1->text(), QStringLiteral("左"));
    EXPECT_EQ(form->sbHoko2->text(), QStringLiteral("右"));
    EXPECT_NE(form->imgHankyu->pixmap().toImage(), nearPicture);
    QTest::mouseClick(form->sbChangeHoko, Qt::LeftButton);
    QTest::mouseClick(form->sbChangeHoko, Qt::LeftButton);
    // Three clicks in all lead back to direction 0, and the side buttons get their first captions
    // again.
    EXPECT_EQ(model::WorkTama->direction, 0);
    EXPECT_EQ(form->sbHoko1->text(), QStringLiteral("手前"));
}

TEST_F(RoundWorkshopTest, ClearsOfALayerARingAndTheWholeShell) {
    TForm1* form = Open<TForm1>();
    // The radii 40 and 100 are far enough apart to make two layers, so the inner one can be told
    // from the outer one after the clear.
    Drop(form, 40);
    Drop(form, 100);
    ASSERT_EQ(model::WorkTama->LayerCount(), 2);
    EXPECT_TRUE(form->sbSheaf2->isVisibleTo(form));

    // "１層" is the outermost layer.
    QTest::mouseClick(form->sbSheaf1, Qt::LeftButton);
    // ClearSheaf works on the layer in view, so the layer button has to be clicked first. The form
    // then returns to all layers.
    form->ClearSheaf();
    ASSERT_EQ(model::WorkTama->LayerCount(), 1);
    // The layer left is the one at 40, which shows that the outer one was cleared. The tolerance
    // allows for a star that does not land exactly on the clicked point.
    EXPECT_NEAR(model::WorkTama->Layer(0)->radius, 40, 2);
    EXPECT_EQ(model::WorkTama->GetSectionView(), 0);
    EXPECT_TRUE(form->sbNone->Down());
    EXPECT_FALSE(form->sbSheaf2->isVisibleTo(form));
    EXPECT_EQ(form->btnSize->text(), TForm1::CaptionFinish());
    EXPECT_TRUE(form->btnTest->isEnabled());

    // The same button now stands for the layer at 40, the only one left. Its shown ring holds the
    // last star, so clearing the ring empties the shell.
    QTest::mouseClick(form->sbSheaf1, Qt::LeftButton);
    form->ClearSlot();
    EXPECT_EQ(model::WorkTama->TotalStarCount(), 0);
    EXPECT_EQ(form->btnSize->text(), TForm1::CaptionResize());
    EXPECT_FALSE(form->btnTest->isEnabled());

    QTest::mouseClick(form->sbNone, Qt::LeftButton);
    Drop(form, 60);
    // The tail star goes straight into the model, so the form has to be told by TailStarsChanged.
    model::WorkTama->tailStars.push_back(std::make_unique<model::TStar>(star));
    form->TailStarsChanged();
    const int putBackBefore = stock.putBack;
    form->ClearShell();
    EXPECT_EQ(model::WorkTama->LayerCount(), 0);
    EXPECT_TRUE(model::WorkTama->tailStars.empty());
    // Two stars go back: the one dropped at 60 and the tail star.
    EXPECT_EQ(stock.putBack, putBackBefore + 2);
    EXPECT_EQ(form->btnSize->text(), TForm1::CaptionResize());
    EXPECT_TRUE(form->btnSize->isEnabled());
    EXPECT_FALSE(form->btnTest->isEnabled());
}

TEST_F(RoundWorkshopTest, ADigitTypedIntoAChargeSetsItAndOtherKeysAreSwallowed) {
    TForm1* form = Open<TForm1>();
    EXPECT_EQ(form->edWariyaku->text(), QStringLiteral("5"));
    QTest::keyClick(form->edWariyaku, Qt::Key_1);
    // The typed digit replaces the 5 and is not added to it, and it reaches the model, the scroll
    // bar and the text together.
    EXPECT_EQ(model::WorkTama->wariyaku, 1);
    EXPECT_EQ(form->scbWariyaku->value(), 1);
    EXPECT_EQ(form->edWariyaku->text(), QStringLiteral("1"));
    QTest::keyClick(form->edWariyaku, Qt::Key_A);
    QTest::keyClick(form->edAgeyaku, Qt::Key_Minus);
    EXPECT_EQ(form->edWariyaku->text(), QStringLiteral("1"));
    EXPECT_EQ(model::WorkTama->ageyaku, 5);
    // The other way round: moving the scroll bar sets the model and the text.
    form->scbLead->setValue(9);
    EXPECT_EQ(model::WorkTama->doukasen, 9);
    EXPECT_EQ(form->edLead->text(), QStringLiteral("9"));
}

TEST_F(RoundWorkshopTest, ClosingAFinishedShellAsksToSaveAndCancelKeepsTheWorkshop) {
    TForm1* form = Open<TForm1>();
    // Set by hand, so that the return to kScreenHub at the end is a real change.
    model::ScreenState = model::kScreenShellWorkshop;
    Drop(form, 60);
    // Becomes null once the form is destroyed, which tells a deleted workshop from one that is
    // merely hidden.
    QPointer<TForm1> alive(form);

    // The answer must be queued before close(), which asks the question during the call.
    platform::dialog::QueueAnswersForTest({platform::dialog::Result::Cancel});
    form->close();
    QApplication::processEvents();
    ASSERT_FALSE(alive.isNull());
    EXPECT_TRUE(form->isVisible());
    const auto asked = platform::dialog::RecordedForTest();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "保存しますか？");
    EXPECT_EQ(asked[0].caption, "保存の確認");

    platform::dialog::QueueAnswersForTest({platform::dialog::Result::No});
    form->close();
    QApplication::processEvents();
    // processEvents alone does not carry out a deleteLater here, so the deferred deletions are
    // sent explicitly before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(model::WorkTama, nullptr);
    EXPECT_EQ(model::ScreenState, model::kScreenHub);
    EXPECT_EQ(hub->menuBar(), hub->MainMenu1);
}

TEST_F(RoundWorkshopTest, ClosingWhileAStarIsCarriedGivesTheStarBackToTheStock) {
    TForm1* form = Open<TForm1>();
    Carry(star);
    form->close();
    QApplication::processEvents();
    EXPECT_EQ(stock.putBack, 1);
    EXPECT_EQ(model::HeldStar, nullptr);
    // The held star and the drag state belong to the model and not to the form, so the close has
    // to settle both.
    EXPECT_FALSE(model::IsDragActive());
    EXPECT_EQ(model::WorkTama, nullptr);
    // Nothing was asked: the shell was never started.
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
}

TEST_F(RoundWorkshopTest, AShellWhoseSizeTakesNoStarSizeRefusesPickAndDrop) {
    // A warehouse shell of size 20: its size takes no star size at all.
    auto shell = std::make_unique<model::TSorbelTama>();
    shell->SetType(model::TTamaType::Warimono);
    shell->SetSize(20);
    shell->stars.push_back(std::make_unique<model::TEachStar>(star, 1));
    auto layer = std::make_unique<model::TLayer>();
    layer->radius = 60;
    layer->rings.push_back(std::make_unique<model::TSlot>(60, 50, 70, 0));
    // The placed star is built on the star in the shell's own list, so that list has to be filled
    // first.
    layer->rings[0]->stars.push_back(std::make_unique<model::TSorbelStar>(
        shell->stars[0]->star, model::TSorbelStar::kFixed, model::TPoint{60, 0}));
    shell->layers.push_back(std::move(layer));
    // The shell is handed over before the form opens, so the workshop starts with it and its one
    // star. The release passes the ownership on.
    model::SetWorkTama(shell.release());
    TForm1* form = Open<TForm1>();
    ASSERT_EQ(model::WorkTama->TotalStarCount(), 1);
    const model::TPoint where = Ring(0).stars.front()->Point();

    ClickShell(form, At(where.x, where.y));
    EXPECT_EQ(LastSound(), 12);
    EXPECT_EQ(model::HeldStar, nullptr);
    // A refused pick-up leaves the star in its ring.
    EXPECT_EQ(model::WorkTama->TotalStarCount(), 1);

    Carry(star);
    ClickShell(form, At(0, 120));
    EXPECT_EQ(LastSound(), 12);
    EXPECT_EQ(model::GetPlaceState(), model::kPlaceRefused);
    // After a refused drop the star is still carried, and the shell's count is unchanged.
    EXPECT_NE(model::HeldStar, nullptr);
    EXPECT_EQ(model::WorkTama->TotalStarCount(), 1);
}

TEST_F(RoundWorkshopTest, TheMentorStandsBesideTheShellOnlyOutsideFreeMode) {
    TForm1* free = Open<TForm1>();
    EXPECT_FALSE(free->CharaAnime1->isVisibleTo(free->imgSorbelTama));
    delete free;

    // The mode is set before the form is opened, and the first form, opened in free mode, is
    // already deleted.
    model::SetGameMode(model::TGameMode::ApprenticeTest);
    TForm1* form = Open<TForm1>();
    EXPECT_TRUE(form->CharaAnime1->isVisibleTo(form->imgSorbelTama));
    EXPECT_EQ(form->CharaAnime1->geometry(), QRect(40, 256, 72, 120));
    EXPECT_EQ(form->btnSize->text(), TForm1::CaptionAppraisal());
    EXPECT_EQ(form->Mentor()->LastLine(), screens::SerifuTutorial[0]);
    EXPECT_TRUE(form->WaitTimer->isActive());
    // Launching an empty shell: he tells how it is done instead.
    QTest::mouseClick(form->btnSize, Qt::LeftButton);
    EXPECT_EQ(form->Mentor()->LastLine(), screens::SerifuTutorial[9]);

    struct Case {
        QPoint at;
        int32_t look;
    };
    // LookAt is static and needs only a point. Near the middle it gives 4, and around it 2 at the
    // lower right, 3 at the upper right, 5 at the upper left and 6 at the lower left. The point
    // (405, 405) gives -1, no look at all.
    for (const Case& c : {Case{{150, 150}, 4}, Case{{300, 300}, 2}, Case{{300, 50}, 3},
                          Case{{50, 50}, 5}, Case{{50, 300}, 6}, Case{{405, 405}, -1}}) {
        EXPECT_EQ(screens::TWarimonoMentor::LookAt(c.at), c.look) << c.at.x() << "," << c.at.y();
    }
}

}  // namespace
