// The pokamono, shaped-shell and throw-out workshops driven by clicks on their shell pictures:
// the volume gauge, the volume fill and its undo, a full shell refusing a drop, the size dialog,
// the tube's angle, and the shaped shell's refusal of overlapping stars.
#include <gtest/gtest.h>

#include <QTimer>
#include <cmath>

#include "model/shells/ShellGeometry.hpp"
#include "screens/shared/SizeDialog.hpp"
#include "screens/shellworkshops/PokamonoWorkshop.hpp"
#include "screens/shellworkshops/RoundShellWorkshop.hpp"
#include "screens/shellworkshops/ShapedShellWorkshop.hpp"
#include "screens/shellworkshops/ThrowOutWorkshop.hpp"
#include "screens/shellworkshops/VolumeFill.hpp"
#include "tests/screens_shellworkshops/WorkshopFixture.hpp"

namespace {

using screens::TForm1;
using screens::TForm2;
using screens::TForm3;
using screens::TForm4;
using workshop_test::MakeStar;

class FlatWorkshopTest : public workshop_test::WorkshopTest {
  protected:
    // A 8号 打ち星: 58 pixels across in a shell of size 8, 29 × 29 × 18 volume units.
    const model::TStar star = MakeStar(3, model::TStarType::STAR_UCHIBOSHI, 8);

    static model::TSorbelStarList& Stars() { return *model::WorkTama->FirstSlotStars(); }
    // A click on the form between the tabs and the shell picture.
    static void ClickBeside(QWidget* form) {
        QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(134, 321));
    }
    static int32_t Percent(int32_t volume, int32_t capacity) {
        return static_cast<int32_t>(static_cast<int64_t>(volume) * 100 / capacity);
    }

    // A point of the shell picture where only `target` lies (a fill may lay stars over parts of
    // it); its centre when nothing is found.
    static QPoint OnlyOver(const model::TSorbelStar& target) {
        for (int r = 0; r < 28; r += 2) {
            for (int k = 0; k < 16; ++k) {
                const model::TPoint p{target.x + static_cast<int>(r * std::cos(k * 0.3927)),
                                      target.y + static_cast<int>(r * std::sin(k * 0.3927))};
                int over = 0;
                for (const auto& placed : Stars()) over += placed->HitTest(p, 0) ? 1 : 0;
                if (over == 1 && target.HitTest(p, 0)) return At(p.x, p.y);
            }
        }
        return At(target.x, target.y);
    }

    // Whether a new shell of `size` opened in the workshop shows whole in its scroll box: its
    // drawing rect, placed in the picture, lies inside the box's viewport.
    template <class Form>
    bool ShowsWholeShell(int32_t size) {
        screens::NewTamaSize = size;
        Form* form = Open<Form>();
        const model::TRect r =
            model::TamaDrawRect(static_cast<int32_t>(model::WorkTama->type), size);
        const QWidget* viewport = form->scbSorbelTama->viewport();
        const QRect shell(form->imgSorbelTama->mapTo(viewport, At(r.left, r.top)),
                          form->imgSorbelTama->mapTo(viewport, At(r.right - 1, r.bottom - 1)));
        const bool whole = !shell.isEmpty() && viewport->rect().contains(shell);
        delete form;
        QApplication::processEvents();
        return whole;
    }

    // Answers the next size dialog with `size` (0: Cancel).
    static void AnswerSizeDialog(int32_t size) {
        QTimer::singleShot(0, [size] {
            auto* dialog = dynamic_cast<screens::TForm9*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (size > 0) {
                dialog->SetSize(size);
                dialog->SetModalResult(platform::forms::mrOk);
            } else {
                dialog->SetModalResult(platform::forms::mrCancel);
            }
        });
    }
};

TEST_F(FlatWorkshopTest, APokamonoFillsToAFullGaugeAndADoubleClickOnTheSeedUndoesIt) {
    TForm2* form = Open<TForm2>();
    const int32_t capacity = form->Volume().Capacity();
    ASSERT_EQ(capacity, 304862);
    const int32_t volume = 29 * 29 * 18;

    Carry(star);
    ClickShell(form, At(0, 100));
    EXPECT_EQ(LastSound(), 1);
    ASSERT_EQ(Stars().size(), 1u);
    EXPECT_EQ(form->Gauge1->Progress(), Percent(volume, capacity));
    EXPECT_EQ(form->btnSize->text(), TForm2::CaptionFinish());

    const model::TSorbelStar& placed = *Stars().front();
    sounds.clear();
    DoubleClickShell(form, At(placed.x, placed.y));
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), 2), sounds.end());
    EXPECT_EQ(model::HeldStar, nullptr);
    EXPECT_EQ(model::GetPlaceState(), model::TSorbelStar::kByPlayer);
    const size_t filled = Stars().size();
    ASSERT_GT(filled, 10u);
    EXPECT_GE(form->Volume().Percent(), 100);
    EXPECT_LT(Percent(form->Volume().Volume() - volume, capacity), 100);
    EXPECT_EQ(form->Gauge1->Progress(), 100);
    const int32_t a = screens::FillHalfSize(*model::WorkTama, star);
    const model::TSorbelStar* seed = nullptr;
    for (const auto& p : Stars()) {
        if (p->kind == model::TSorbelStar::kByPlayer) seed = p.get();
        EXPECT_TRUE(screens::OutsideChamber(8, a, p->Point())) << p->x << "," << p->y;
    }
    ASSERT_NE(seed, nullptr);

    // A full shell refuses another star; beside the shell it goes back to the stock.
    Carry(star);
    ClickShell(form, At(-100, 60));
    EXPECT_EQ(LastSound(), 12);
    EXPECT_NE(model::HeldStar, nullptr);
    ClickBeside(form);
    EXPECT_EQ(model::HeldStar, nullptr);
    EXPECT_FALSE(model::IsDragActive());

    const int putBackBefore = stock.putBack;
    DoubleClickShell(form, OnlyOver(*seed));
    ASSERT_EQ(Stars().size(), 1u);
    EXPECT_EQ(Stars().front()->kind, model::TSorbelStar::kFixed);
    EXPECT_EQ(stock.putBack - putBackBefore, static_cast<int>(filled) - 1);
    EXPECT_EQ(form->Gauge1->Progress(), Percent(volume, capacity));
}

TEST_F(FlatWorkshopTest, TheSizeDialogChangesTheCapacityAndCancelKeepsTheShell) {
    TForm2* form = Open<TForm2>();
    AnswerSizeDialog(5);
    QTest::mouseClick(form->btnSize, Qt::LeftButton);
    EXPECT_EQ(model::WorkTama->size, 5);
    EXPECT_EQ(screens::NewTamaSize, 5);
    EXPECT_EQ(form->Volume().Capacity(), 91 * 91 * 91 / 10);
    EXPECT_EQ(form->edWariyaku->text(), QStringLiteral("3"));

    const model::TStar small = MakeStar(4, model::TStarType::STAR_UCHIBOSHI, 5);
    Carry(small);
    ClickShell(form, At(0, 60));
    ASSERT_EQ(model::WorkTama->TotalStarCount(), 1);
    // "完成" now: the button saves (through the hub) instead of asking a size.
    EXPECT_EQ(form->btnSize->text(), TForm2::CaptionFinish());

    form->ClearShell();
    EXPECT_EQ(form->Gauge1->Progress(), 0);
    Carry(small);
    ClickShell(form, At(0, 60));
    form->SetSizeButtonMode(TForm2::SizeButtonMode::Resize);
    AnswerSizeDialog(0);
    QTest::mouseClick(form->btnSize, Qt::LeftButton);
    EXPECT_EQ(model::WorkTama->size, 5);
    EXPECT_EQ(model::WorkTama->TotalStarCount(), 1);
}

TEST_F(FlatWorkshopTest, TheTubeStartsUprightAndItsAngleFollowsTheScrollBar) {
    TForm4* form = Open<TForm4>();
    EXPECT_EQ(model::WorkTama->angle, 2);
    EXPECT_EQ(form->scbAngle->value(), 2);
    EXPECT_EQ(form->memoAngle->toPlainText(), QStringLiteral("真上に"));
    // The picture's frame is flooded with the window's silver.
    const QImage picture = form->imgAngle->pixmap().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0xC0C0C0u);
    EXPECT_NE(picture.pixel(picture.width() / 2, 20) & 0xFFFFFF, 0xC0C0C0u);

    const QImage upright = picture;
    form->scbAngle->setValue(0);
    EXPECT_EQ(model::WorkTama->angle, 0);
    EXPECT_EQ(form->memoAngle->toPlainText(), QStringLiteral("左に４５度"));
    EXPECT_NE(form->imgAngle->pixmap().toImage(), upright);
    EXPECT_EQ(std::string(TForm4::ViewOfAngle(4).memo), "右に４５度");
    EXPECT_EQ(std::string(TForm4::ViewOfAngle(3).picture), "tutu_r30.bmp");
    // The throw-out workshop shows only the lift charge.
    EXPECT_EQ(form->scbWariyaku, nullptr);
    ASSERT_NE(form->scbAgeyaku, nullptr);
    EXPECT_EQ(form->edAgeyaku->text(), QStringLiteral("5"));
}

TEST_F(FlatWorkshopTest, OnlyTheThrowOutDoubleClickClearsARefusedDrop) {
    // Beside the tube's wall and the pokamono's casing: inside the shell, yet no room.
    TForm4* tube = Open<TForm4>();
    Carry(star);
    DoubleClickShell(tube, At(-95, 0));
    EXPECT_EQ(model::GetPlaceState(), model::kPlaceNone);
    EXPECT_NE(model::HeldStar, nullptr);
    ClickBeside(tube);
    delete tube;

    TForm2* poka = Open<TForm2>();
    Carry(star);
    DoubleClickShell(poka, At(0, 130));
    EXPECT_EQ(model::GetPlaceState(), model::kPlaceRefused);
    EXPECT_NE(model::HeldStar, nullptr);
}

TEST_F(FlatWorkshopTest, AThrowOutTubeFillsWithinItsWalls) {
    TForm4* form = Open<TForm4>();
    Carry(star);
    ClickShell(form, At(0, 0));
    ASSERT_EQ(Stars().size(), 1u);
    const model::TSorbelStar& placed = *Stars().front();
    DoubleClickShell(form, At(placed.x, placed.y));
    EXPECT_GT(Stars().size(), 5u);
    EXPECT_GE(form->Volume().Percent(), 100);
    for (const auto& p : Stars()) {
        EXPECT_TRUE(model::WorkTama->IsInside(p->Point()));
    }
}

TEST_F(FlatWorkshopTest, AShapedShellKeepsItsStarsApartAndDrawsThemAtOnce) {
    TForm2* other = Open<TForm2>();
    const int otherWidth = other->width();
    delete other;
    TForm3* form = Open<TForm3>();
    EXPECT_EQ(form->width(), otherWidth + TForm3::kClientWidth3 - TForm2::kClientWidth);
    EXPECT_EQ(form->Gauge1, nullptr);
    EXPECT_EQ(form->PageControl1->tabText(0), QStringLiteral("外"));
    Carry(star);
    const QColor before = form->imgSorbelTama->Picture().pixelColor(At(0, 0));
    ClickShell(form, At(0, 0));
    EXPECT_EQ(LastSound(), 1);
    ASSERT_EQ(Stars().size(), 1u);
    EXPECT_NE(form->imgSorbelTama->Picture().pixelColor(At(0, 0)), before);

    // On top of it: refused, the star stays carried and the next drop is marked refused.
    Carry(star);
    ClickShell(form, At(4, 4));
    EXPECT_EQ(LastSound(), 12);
    EXPECT_EQ(model::GetPlaceState(), model::kPlaceRefused);
    EXPECT_NE(model::HeldStar, nullptr);
    ClickShell(form, At(0, 100));
    EXPECT_EQ(Stars().size(), 2u);
    // Its stars keep their kinds: a shaped shell never fixes them.
    model::WorkTama->FirstSlotStars()->front()->kind = model::TSorbelStar::kByPlayer;
    ClickShell(form, At(-100, 0));
    EXPECT_EQ(Stars().front()->kind, model::TSorbelStar::kByPlayer);
}

}  // namespace

TEST_F(FlatWorkshopTest, EveryShellSizeShowsWholeInItsWorkshopsView) {
    for (const int32_t size : {3, 5, 8, 10, 15, 20, 30, 50}) {
        EXPECT_TRUE(ShowsWholeShell<TForm1>(size)) << "round " << size;
        EXPECT_TRUE(ShowsWholeShell<TForm2>(size)) << "pokamono " << size;
        EXPECT_TRUE(ShowsWholeShell<TForm3>(size)) << "shaped " << size;
    }
    for (const int32_t size : {5, 8, 10}) {
        EXPECT_TRUE(ShowsWholeShell<TForm4>(size)) << "throw-out " << size;
    }
}
