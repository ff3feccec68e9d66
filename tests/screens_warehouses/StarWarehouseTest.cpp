// The star warehouse: its tab lists and scrolling, the size boxes, picking a star up as HeldStar
// and dropping it back, the set-piece workshop's lance tab, and the modal window's selection,
// deletion and star-file reading.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <fstream>

#include "model/shells/ShellGeometry.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "screens/warehouses/StarWarehouseForm.hpp"
#include "tests/screens_palettes/PaletteFixture.hpp"
#include "tests/support/RemoveErrorBox.hpp"

namespace {

using model::TStarType;
using palette_test::PaletteTest;
using palette_test::Star;
using platform::dialog::Result;
using screens::TFreeA5;

// Makes the warehouse form in its two modes over the stock, sounds and drag view of the base
// fixture. Tests fill the stock and set the game mode or screen state before calling Palette or
// Modal, because the form is already shown when these return.
class StarWarehouseTest : public PaletteTest {
  protected:
    // A palette beside a shell workshop of `shellSize`, shown.
    std::unique_ptr<TFreeA5> Palette(int32_t shellSize = 8) {
        // The shell size reaches the form through a global, so it is set before the form is made
        // and shown.
        screens::NewTamaSize = shellSize;
        auto form = std::make_unique<TFreeA5>();
        form->SetMode(TFreeA5::kModePalette);
        form->show();
        return form;
    }
    std::unique_ptr<TFreeA5> Modal() {
        auto form = std::make_unique<TFreeA5>();
        // Taken before the mode is set, as the width to compare with.
        const int paletteWidth = form->width();
        form->SetMode(TFreeA5::kModeModal);
        // The modal window is wider at once, so the hub can centre it before showing it.
        EXPECT_GT(form->width(), paletteWidth);
        form->show();
        return form;
    }
    // Sends a real press and release through Qt, so the control's own event handling is tested as
    // well as what the click leads to.
    static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
};

TEST_F(StarWarehouseTest, SixEntriesScrollByOne) {
    for (int i = 0; i < 6; ++i) {
        Stock(Star(i + 1, TStarType::STAR_KAKEBOSHI, 5, "星" + std::to_string(i)));
    }
    Stock(Star(20, TStarType::STAR_HACHI, 5, "蜂星"));
    auto form = Palette();
    EXPECT_TRUE(form->ScrollBar[0]->isEnabled());
    // Five slots show at a time, so six entries leave one step of scrolling: 6 - 5 = 1. The single
    // entry of the second tab fits, and its bar is disabled.
    EXPECT_EQ(form->ScrollBar[0]->maximum(), 1);
    EXPECT_FALSE(form->ScrollBar[1]->isEnabled());
    EXPECT_EQ(form->lblName[0][0]->text(), QStringLiteral("星0"));
    // Moving the bar is enough to redraw: slot n now shows entry n + 1, so slot 4 shows entry 5.
    // The second tab keeps its own position and still starts at its first star.
    form->ScrollBar[0]->setValue(1);
    EXPECT_EQ(form->Lists().firstIndex[0], 1);
    EXPECT_EQ(form->lblName[0][0]->text(), QStringLiteral("星1"));
    EXPECT_EQ(form->lblName[0][4]->text(), QStringLiteral("星5"));
    EXPECT_EQ(form->lblName[1][0]->text(), QStringLiteral("蜂星"));
    EXPECT_EQ(form->lblName[1][1]->text(), QString());
}

TEST_F(StarWarehouseTest, SizeBoxesFollowTheShellSize) {
    auto form = Palette(8);
    // RememberedSize counts tabs from 1 and cmbBox from 0, so both of these lines are about the
    // first tab. The third tab remembers a size by name, not by number.
    EXPECT_EQ(form->RememberedSize(1), "8");
    EXPECT_EQ(form->cmbBox[0]->count(), 9);  // 3-10 and 15
    EXPECT_EQ(form->RememberedSize(3), "中");
    EXPECT_EQ(form->GetSize(), 8);
    // A 30号 shell takes no 8号 掛星: the smallest size it takes is offered.
    form->SetShellSize(30);
    EXPECT_EQ(form->RememberedSize(1), "15");
    EXPECT_EQ(form->cmbBox[0]->currentText(), QStringLiteral("15"));
    // The second tab takes the shell's own size of 30 where the first had to move to 15. GetSize
    // answers for the open tab, here the first, and so gives 15.
    EXPECT_EQ(form->RememberedSize(2), "30");
    EXPECT_EQ(form->GetSize(), 15);
    form->SetShellSize(0);  // no size means 8
    EXPECT_EQ(form->RememberedSize(2), "8");
}

TEST_F(StarWarehouseTest, AnUnlistedSizeTypedIntoABoxGivesWayToTheLastValidOne) {
    auto form = Palette(8);
    // 12 falls in the gap between 10 and 15 in the list, so the box returns to 8, the size it held
    // before.
    form->cmbBox[0]->setEditText(QStringLiteral("12"));
    EXPECT_EQ(form->cmbBox[0]->currentText(), QStringLiteral("8"));
    form->cmbBox[0]->setCurrentIndex(form->cmbBox[0]->findText(QStringLiteral("10")));
    EXPECT_EQ(form->GetSize(), 10);
    // The size to return to is the last one chosen, 10, and not the 8 the palette opened with.
    // Text that is no number is treated like an unlisted number.
    form->cmbBox[0]->setEditText(QStringLiteral("x"));
    EXPECT_EQ(form->cmbBox[0]->currentText(), QStringLiteral("10"));
    EXPECT_EQ(form->GetSize(), 10);
}

TEST_F(StarWarehouseTest, APickedStarIsHeldAtTheChosenSizeAndGoesBackOnAClick) {
    Stock(Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星"), 2);
    auto form = Palette(8);
    // The box is set to 10 while the stocked star has size 5, so the held star's size below can be
    // told apart from the size in the stock.
    form->cmbBox[0]->setCurrentIndex(form->cmbBox[0]->findText(QStringLiteral("10")));
    Click(form->imgStar[0][0]);
    ASSERT_TRUE(model::HeldStar);
    EXPECT_EQ(model::HeldStar->name, "赤星");
    EXPECT_EQ(model::HeldStar->size, 10);
    EXPECT_TRUE(model::IsDragActive());
    ASSERT_FALSE(view_->calls.empty());
    // The picture has to be given to the sprite view before anything else is asked of it, so the
    // first recorded call is checked and not merely that the call occurs.
    EXPECT_EQ(view_->calls.front(), model::RecordingDragSpriteView::Call::SetSprite);
    // No shell is open: the sprite has the star's own size.
    const model::TRect own = model::StarRect(model::HeldStar.get());
    EXPECT_EQ(model::DragSpriteState().image.size(),
              QSize(model::RectWidth(own), model::RectHeight(own)));
    // The list grows over the whole test: 3 is played for the pick, and the put-back below adds 1
    // after it.
    EXPECT_EQ(sounds_, (std::vector<int>{3}));
    // A second click on a slot while a star is held puts it back.
    Click(form->imgStar[0][0]);
    EXPECT_FALSE(model::HeldStar);
    EXPECT_FALSE(model::IsDragActive());
    EXPECT_EQ(sounds_, (std::vector<int>{3, 1}));
    // Esc does not close the palette beside its workshop.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
    // Free mode never counts stars off the stock.
    ASSERT_EQ(asset_->Entries().size(), 1u);
    EXPECT_EQ(asset_->Entries()[0]->count, 2);
}

TEST_F(StarWarehouseTest, TheHeldStarsSlotNameTurnsBlue) {
    Stock(Star(1, TStarType::STAR_KAKEBOSHI, 8, "赤星"));
    Stock(Star(2, TStarType::STAR_KAKEBOSHI, 8, "青星"));
    auto form = Palette(8);
    Click(form->imgStar[0][1]);
    ASSERT_TRUE(model::HeldStar);
    // Reads the text colour from the label's palette. The picked slot is the second one, so a form
    // that always coloured the first slot would fail here.
    auto colour = [&](int slot) {
        return form->lblName[0][static_cast<size_t>(slot)]->palette().color(QPalette::WindowText);
    };
    EXPECT_EQ(colour(1), QColor(Qt::blue));
    EXPECT_EQ(colour(0), QColor(Qt::black));
}

TEST_F(StarWarehouseTest, GameModeCountsThePickOffAndThePutBackOn) {
    model::SetGameMode(model::TGameMode::Game);
    Stock(Star(1, TStarType::STAR_KAKEBOSHI, 8, "赤星"), 3);
    auto form = Palette(8);
    Click(form->imgStar[0][0]);
    ASSERT_TRUE(model::HeldStar);
    EXPECT_EQ(asset_->Entries()[0]->count, 2);
    // The put-back is made on the name label and the pick on the picture: both parts of a slot
    // take the click. The count goes from 3 to 2 and back to 3.
    Click(form->lblName[0][0]);
    EXPECT_FALSE(model::HeldStar);
    EXPECT_EQ(asset_->Entries()[0]->count, 3);
}

TEST_F(StarWarehouseTest, AShellThatTakesNoSizeOfTheTabRefusesThePick) {
    Stock(Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星"));
    auto form = Palette(15);  // a 15号 shell takes no 掛星 at all
    // With no size to offer, the box is empty, and the click is refused with sound 12 before a
    // star is held or a drag begins.
    EXPECT_EQ(form->cmbBox[0]->count(), 0);
    Click(form->imgStar[0][0]);
    EXPECT_FALSE(model::HeldStar);
    EXPECT_FALSE(model::IsDragActive());
    EXPECT_EQ(sounds_, (std::vector<int>{12}));
    // An empty slot ignores the click without a sound.
    Click(form->imgStar[0][3]);
    EXPECT_EQ(sounds_, (std::vector<int>{12}));
}

TEST_F(StarWarehouseTest, TheTailStarEditorTakesEightStarsAtMost) {
    Stock(Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星"));
    auto form = Palette(8);
    int inEditor = 8;
    // The palette asks for the editor's star count through this link. The lambda holds inEditor by
    // reference, so changing the variable later changes the answer without setting the link again.
    screens::PaletteLinks::TailStarCount = [&inEditor] { return inEditor; };
    Click(form->imgStar[0][0]);
    EXPECT_FALSE(model::HeldStar);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "曲導には８個の星しか入れられません。");
    // One below the limit: with 7 stars in the editor there is room for an eighth, and the same
    // click now picks the star up.
    inEditor = 7;
    Click(form->imgStar[0][0]);
    EXPECT_TRUE(model::HeldStar);
}

TEST_F(StarWarehouseTest, TheSetPieceWorkshopShowsOnlyLancesUnlessAllStarsAreAllowed) {
    Stock(Star(1, TStarType::STAR_LANCE, 10, "槍"));
    // Set before the palette is shown, since the screen state decides which tabs are visible.
    model::ScreenState = model::kScreenSetPiece;
    auto form = Palette(8);
    EXPECT_EQ(form->ActiveTab(), screens::kTabLance);
    EXPECT_FALSE(form->SokoTabs->isTabVisible(0));
    EXPECT_FALSE(form->SokoTabs->isTabVisible(1));
    EXPECT_TRUE(sounds_.empty());  // the program's own tab change is not refused
    // Choosing a hidden tab is refused: the lance tab stays open and sound 12 is played.
    form->SokoTabs->SetTabIndex(0);
    EXPECT_EQ(form->ActiveTab(), screens::kTabLance);
    EXPECT_EQ(sounds_, (std::vector<int>{12}));
    // A lance is carried at its size in a size-8 shell seen from the side, as the workshop
    // carries it again after placing it: a small sprite, not a block over the grid.
    Click(form->imgStar[2][0]);
    ASSERT_TRUE(model::HeldStar);
    EXPECT_EQ(model::HeldStar->size, 10);  // 中
    const model::TRect rect = model::StarRectInTama(8, model::HeldStar.get(), 1, false);
    EXPECT_EQ(model::DragSpriteState().image.size(),
              QSize(model::RectWidth(rect), model::RectHeight(rect)));
    // The rectangle above is computed by the model and would move along with a change there; the
    // fixed 18 by 18 pins the size itself.
    EXPECT_EQ(model::DragSpriteState().image.size(), QSize(18, 18));

    screens::ShikakeAllStars = true;
    // FormShow works out the visible tabs again, so it is called after a change of the flag or the
    // screen state.
    form->FormShow();
    EXPECT_TRUE(form->SokoTabs->isTabVisible(0));
    form->SokoTabs->SetTabIndex(0);
    EXPECT_EQ(form->ActiveTab(), screens::kTabKake);

    // The flag for all stars is still true here, and the lance tab is hidden in the shell workshop
    // all the same.
    model::ScreenState = model::kScreenShellWorkshop;
    form->FormShow();
    EXPECT_FALSE(form->SokoTabs->isTabVisible(2));
}

TEST_F(StarWarehouseTest, ModalSelectionShowsInTheStarInfoPaletteAndCanBeDeleted) {
    Stock(Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星"));
    Stock(Star(2, TStarType::STAR_KAKEBOSHI, 5, "青星"));
    // The info palette is a separate window that the test never links to the form; it has to pick
    // up the selection, and later its loss, by itself.
    auto palette = std::make_unique<screens::TForm6>();
    palette->show();
    auto form = Modal();
    EXPECT_TRUE(form->lblSize[0]->isHidden());
    EXPECT_FALSE(form->btnDelete->isEnabled());
    // The second slot is clicked, so that the star shown and deleted is not simply the first in
    // the stock.
    Click(form->lblName[0][1]);
    ASSERT_TRUE(screens::SelectedStar);
    EXPECT_EQ(screens::SelectedStar->name, "青星");
    EXPECT_TRUE(form->btnDelete->isEnabled());
    EXPECT_EQ(palette->lblStarName->text(), QStringLiteral("青星"));
    // The selected slot is white, the others keep the button face.
    EXPECT_EQ(form->SlotImage(1, 1).pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(form->SlotImage(1, 0).pixel(0, 0), model::kButtonFace);

    // The answers are used in order: the first press is cancelled and leaves both stars, the
    // second is confirmed and removes the selected one.
    platform::dialog::QueueAnswersForTest({Result::Cancel, Result::Ok});
    form->btnDeleteClick();
    EXPECT_EQ(asset_->Entries().size(), 2u);
    form->btnDeleteClick();
    ASSERT_EQ(asset_->Entries().size(), 1u);
    EXPECT_EQ(asset_->Entries()[0]->star->name, "赤星");
    EXPECT_FALSE(screens::SelectedStar);
    EXPECT_FALSE(form->btnDelete->isEnabled());
    EXPECT_TRUE(std::filesystem::exists(model::FreeStarPath));
    EXPECT_EQ(platform::dialog::RecordedForTest()[0].text, "削除します。よろしいですか。");
    EXPECT_EQ(palette->lblStarName->text(), QString());
}

TEST_F(StarWarehouseTest, AStarTheStockFileStillHoldsStaysListedWithItsPicture) {
    Stock(Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星"));
    Stock(Star(2, TStarType::STAR_KAKEBOSHI, 5, "青星"));
    ASSERT_EQ(asset_->SaveStarFile(model::FreeStarPath), model::WriteResult::Written);
    const auto picture = model::FreeStarPictureFolder / "青星.bmp";
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // delete. Its content is no real bitmap; the test looks at whether the file exists.
    std::ofstream(picture) << "bmp";
    auto form = Modal();
    Click(form->lblName[0][1]);
    ASSERT_TRUE(screens::SelectedStar);
    // A folder with a file in it stands where the stock file was, so it cannot be written.
    std::filesystem::remove(model::FreeStarPath);
    std::filesystem::create_directories(model::FreeStarPath);
    // An empty folder could be taken away by a plain remove, which would clear the path; one with
    // a file in it cannot.
    std::ofstream(model::FreeStarPath / "keep") << "x";

    // Earlier boxes are dropped so that the indexes are fixed: box 0 is the question and box 1 the
    // error.
    platform::dialog::ClearRecordedForTest();
    platform::dialog::QueueAnswersForTest({Result::Ok});
    Click(form->btnDelete);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 2u);
    ExpectRemoveErrorBox(boxes[1], model::FreeStarPath.string() + "は開けません。");
    // After the failed write nothing may be half done: the entry, the picture file, the slot's
    // name and the selection all have to be as before. The picture may therefore go only once the
    // stock file has been written.
    EXPECT_EQ(asset_->Entries().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(picture)) << "the picture stays with its star";
    EXPECT_EQ(form->lblName[0][1]->text(), QStringLiteral("青星"));
    ASSERT_TRUE(screens::SelectedStar);
    EXPECT_EQ(screens::SelectedStar->name, "青星");
    EXPECT_TRUE(form->btnDelete->isEnabled());

    // Once the file can be written, the same press takes the star and its picture.
    std::filesystem::remove_all(model::FreeStarPath);
    platform::dialog::QueueAnswersForTest({Result::Ok});
    Click(form->btnDelete);
    ASSERT_EQ(asset_->Entries().size(), 1u);
    EXPECT_EQ(asset_->Entries()[0]->star->name, "赤星");
    EXPECT_FALSE(std::filesystem::exists(picture));
    EXPECT_TRUE(std::filesystem::is_regular_file(model::FreeStarPath));
    EXPECT_FALSE(form->btnDelete->isEnabled());
}

// A delete the read-only stock file refuses reads as every other refused delete does.
TEST_F(StarWarehouseTest, AReadOnlyStockFileRefusesTheDeleteWithTheDeleteErrorBox) {
    Stock(Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星"));
    ASSERT_EQ(asset_->SaveStarFile(model::FreeStarPath), model::WriteResult::Written);
    // Compared at the end to show that the refused delete left the file's length unchanged.
    const auto before = std::filesystem::file_size(model::FreeStarPath);
    std::filesystem::permissions(model::FreeStarPath, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    auto form = Modal();
    Click(form->lblName[0][0]);
    ASSERT_TRUE(screens::SelectedStar);

    platform::dialog::ClearRecordedForTest();
    platform::dialog::QueueAnswersForTest({Result::Ok});
    Click(form->btnDelete);
    // The write permission comes back before the checks, because a failing ASSERT leaves the test
    // at once and the file would stay read-only.
    std::filesystem::permissions(model::FreeStarPath, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 2u);
    // A read-only file has its own wording, different from the one for a path that cannot be
    // opened.
    ExpectRemoveErrorBox(boxes[1], model::FreeStarPath.string() + "は読取専用ファイルです。");
    EXPECT_EQ(asset_->Entries().size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(model::FreeStarPath), before);
}

TEST_F(StarWarehouseTest, ClosingTheModalWarehouseClearsTheSelectionAndHidesThePalettes) {
    Stock(Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星"));
    auto palette = std::make_unique<screens::TForm6>();
    palette->show();
    auto form = Modal();
    Click(form->lblName[0][0]);
    ASSERT_TRUE(screens::SelectedStar);
    // ShowModal does not return until the window closes, so the click is queued beforehand and
    // fires once the modal event loop runs. With the form as its context, the timer is dropped if
    // the form is destroyed first.
    QTimer::singleShot(0, form.get(), [&form] { Click(form->btnCancel); });  // 戻る
    EXPECT_EQ(form->ShowModal(), platform::forms::mrCancel);
    EXPECT_FALSE(screens::SelectedStar);
    EXPECT_FALSE(palette->isVisible());
    EXPECT_EQ(palette->lblStarName->text(), QString());
}

TEST_F(StarWarehouseTest, ReadingAStarFileSetsItsPictureFolder) {
    Stock(Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星"));
    const auto folder = program_ / "elsewhere";
    std::filesystem::create_directories(folder);
    ASSERT_EQ(asset_->SaveStarFile(folder / "hanakoの星倉庫.str"), model::WriteResult::Written);
    // The stock is emptied after saving, so the name that appears in the slot later can have come
    // only from the file.
    asset_->ClearStars();
    auto form = Modal();
    EXPECT_EQ(form->lblName[0][0]->text(), QString());
    platform::forms::QueueFileDialogAnswersForTest({folder / "hanakoの星倉庫.str"});
    form->btnReadSokoClick();
    EXPECT_EQ(model::FreeStarPath, folder / "hanakoの星倉庫.str");
    // The picture folder stands beside the stock file and takes the part of its name before の星倉庫:
    // hanakoの星倉庫.str gives hanako_BMP.
    EXPECT_EQ(model::FreeStarPictureFolder, folder / "hanako_BMP");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("hanakoの星倉庫"));
    EXPECT_EQ(form->lblName[0][0]->text(), QStringLiteral("赤星"));
    const auto dialogs = platform::forms::RecordedFileDialogsForTest();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "星倉庫読込");
    EXPECT_EQ(dialogs[0].initialFolder, model::FreeStarRoot);
    EXPECT_TRUE(platform::forms::IsTopmost(form.get()));

    // StarSoko.str has no such owner part in its name, and its pictures are looked for in GameStar
    // in the same folder.
    ASSERT_EQ(asset_->SaveStarFile(folder / "StarSoko.str"), model::WriteResult::Written);
    platform::forms::QueueFileDialogAnswersForTest({folder / "StarSoko.str"});
    form->btnReadSokoClick();
    EXPECT_EQ(model::FreeStarPictureFolder, folder / "GameStar");
}

TEST_F(StarWarehouseTest, SlotPicturesTakeTheSlotColourAroundTheStar) {
    auto star = Star(1, TStarType::STAR_KAKEBOSHI, 5, "赤星");
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 6; y < 14; ++y)
        for (int x = 6; x < 14; ++x) picture.setPixel(x, y, qRgb(200, 0, 0));
    // The picture is set before the star is moved into the stock; the local pointer must not be
    // used after that.
    star->frontPicture = picture;
    Stock(std::move(star));
    auto form = Palette(8);
    const QImage& shown = form->SlotImage(1, 0);
    ASSERT_EQ(shown.size(), QSize(TFreeA5::kImageEdge, TFreeA5::kImageEdge));
    // The white around the star in its own picture has to come out as the button face, while the
    // star's red pixels keep their colour.
    EXPECT_EQ(shown.pixel(0, 0), model::kButtonFace);
    EXPECT_EQ(shown.pixel(39, 39), model::kButtonFace);
    EXPECT_EQ(shown.pixel(20, 20), qRgb(200, 0, 0));
    EXPECT_TRUE(form->SlotImage(1, 1).isNull());
}

}  // namespace
