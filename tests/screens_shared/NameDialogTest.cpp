// The name dialog: its name filter, its results (OK, discard, Cancel), the name checks of stars,
// shells and programmes, and the star-file buttons of free mode.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <fstream>

#include "model/programmes/ProgramSoko.hpp"
#include "platform/core/Text.hpp"
#include "screens/shared/NameDialog.hpp"
#include "tests/screens_palettes/PaletteFixture.hpp"

namespace {

using palette_test::PaletteTest;
using platform::dialog::Result;
using platform::forms::mrCancel;
using platform::forms::mrNone;
using platform::forms::mrOk;
using screens::TForm11;

// The filter changes text and caret in place. This wrapper returns the text alone, for cases where
// the caret does not matter.
std::string Filtered(const std::string& utf8) {
    std::string text = utf8;
    int caret = 0;
    screens::FilterWorkNameUtf8(text, caret);
    return text;
}

TEST(NameFilterTest, KeepsWhatMayNameAFileAndDropsTheRest) {
    const std::string longAscii(120, 'a');
    const struct {
        std::string typed, kept;
    } cases[] = {
        {".\\abc", "abc"},     // leading dot and backslash
        {"a b", "ab"},         // a blank inside
        {"星_ｶﾀ", "星_ｶﾀ"},    // underscore and half-width katakana stay
        {"../x", "x"},         // a path never gets through
        {"a/b\\c.d", "abcd"},  // separators and dots anywhere
        {".", ""},
        {"..", ""},
        {"ソ表", "ソ表"},  // trail bytes 0x5C of ソ and 表 are no backslashes
        {"纊犾", "纊犾"},  // lead bytes 0xED/0xFA and 0xFB (犾 is FB 5C) stay whole
        {longAscii, std::string(100, 'a')},
        {std::string(99, 'b') + "漢", std::string(99, 'b')},  // 漢 would cross byte 100
        {std::string(98, 'b') + "漢字", std::string(98, 'b') + "漢"},
    };
    // Each case is checked for its result, for staying the same when filtered again, and for its
    // length. The limit is 100 bytes: 98 letters and 漢 (2 bytes) fill it exactly, so 字 is dropped,
    // while after 99 letters 漢 would need byte 101 and is dropped whole instead of being split.
    for (const auto& c : cases) {
        const std::string once = Filtered(c.typed);
        EXPECT_EQ(once, c.kept) << c.typed;
        EXPECT_EQ(Filtered(once), once) << "filtering twice changes " << c.typed;
        // The limit counts code page 932 bytes and not UTF-8 ones: 漢 takes 2 here but 3 in the
        // string being tested.
        EXPECT_LE(platform::text::ToCp932(once).size(), screens::kWorkNameMaxBytes);
    }
}

TEST(NameFilterTest, CaretMovesBackWithWhatIsRemovedBeforeIt) {
    std::string text = ".a b.c";
    int caret = 4;  // after "a b."
    // Four characters stand before the caret. The leading dot and the blank among them are
    // removed, so it moves from 4 to 2, between b and c; the later dot lies behind it and must not
    // move it.
    screens::FilterWorkNameUtf8(text, caret);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(caret, 2);
}

class NameDialogTest : public PaletteTest {};

TEST_F(NameDialogTest, PastingOverASelectionIsFilteredLikeTyping) {
    TForm11 dialog;
    dialog.edtName->setText(QStringLiteral("abc"));
    dialog.edtName->selectAll();
    // insert replaces the selection as a paste does. The dots, the slash and the blank go, and
    // only 星x is left.
    dialog.edtName->insert(QStringLiteral("../星 x"));
    EXPECT_EQ(dialog.NameText(), "星x");
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    dialog.edtName->selectAll();
    // Nothing of this text survives the filter, so the field ends up empty and OK has to be
    // disabled again.
    dialog.edtName->insert(QStringLiteral(".."));
    EXPECT_EQ(dialog.NameText(), "");
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    // A name a caller proposes goes through the filter too.
    dialog.edtName->setText(QStringLiteral("\\/.."));
    EXPECT_EQ(dialog.NameText(), "");
}

TEST_F(NameDialogTest, ResultsOfTheThreeButtons) {
    {
        TForm11 dialog;
        dialog.SetKind(TForm11::kKindShell);
        dialog.edtName->setText(QStringLiteral("新玉"));
        // ShowModal does not return until the dialog closes, so the click is queued beforehand and
        // runs once the modal loop handles events.
        QTimer::singleShot(0, &dialog,
                           [&dialog] { QTest::mouseClick(dialog.btnOK, Qt::LeftButton); });
        EXPECT_EQ(dialog.ShowModal(), mrOk);
        EXPECT_EQ(dialog.NameText(), "新玉");
        EXPECT_EQ(sounds_, (std::vector<int>{9}));
    }
    // The sounds add up over the whole test, so they are cleared before each dialog to see its own
    // sound alone: 9 for OK, 10 for discard and for Cancel.
    sounds_.clear();
    {
        TForm11 dialog;
        dialog.edtName->setText(QStringLiteral("新玉"));
        QTimer::singleShot(0, &dialog,
                           [&dialog] { QTest::mouseClick(dialog.btnNo, Qt::LeftButton); });
        EXPECT_EQ(dialog.ShowModal(), TForm11::kResultDiscard);
        EXPECT_EQ(TForm11::kResultDiscard, 7);
        EXPECT_EQ(sounds_, (std::vector<int>{10}));
    }
    sounds_.clear();
    {
        TForm11 dialog;
        // Cancel is reached with Escape from the name field, and no name has been typed: leaving
        // this way needs none.
        QTimer::singleShot(0, &dialog,
                           [&dialog] { QTest::keyClick(dialog.edtName, Qt::Key_Escape); });
        EXPECT_EQ(dialog.ShowModal(), mrCancel);
        EXPECT_EQ(sounds_, (std::vector<int>{10}));
    }
    // Each dialog was destroyed at the end of its block, and the global pointer must not be left
    // pointing at one.
    EXPECT_EQ(screens::Form11, nullptr);
}

TEST_F(NameDialogTest, EnterActsAsOkOnlyWhileOkIsEnabled) {
    TForm11 dialog;
    // The dialog is not running modally here, so the key goes straight to the field and the result
    // can be read at once. With an empty name OK is disabled, and Enter must neither close the
    // dialog nor make a sound.
    QTest::keyClick(dialog.edtName, Qt::Key_Return);
    EXPECT_EQ(dialog.GetModalResult(), mrNone);
    EXPECT_TRUE(sounds_.empty());
    dialog.edtName->setText(QStringLiteral("ok"));
    QTest::keyClick(dialog.edtName, Qt::Key_Return);
    EXPECT_EQ(dialog.GetModalResult(), mrOk);
}

TEST_F(NameDialogTest, ANameInUseKeepsTheDialogOpen) {
    Stock(palette_test::Star(1, model::TStarType::STAR_KAKEBOSHI, 5, "赤星"));
    // The stocked name belongs to a star, yet it is refused for a shell as well: the two kinds
    // share one set of names.
    for (const uint8_t kind : {TForm11::kKindStar, TForm11::kKindShell}) {
        // Boxes recorded in the first pass would otherwise be counted in the second, where exactly
        // one is expected.
        platform::dialog::ClearRecordedForTest();
        TForm11 dialog;
        dialog.SetKind(kind);
        dialog.edtName->setText(QStringLiteral("赤星"));
        dialog.btnOKClick();
        EXPECT_EQ(dialog.GetModalResult(), mrNone) << int(kind);
        const auto boxes = platform::dialog::RecordedForTest();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "その名前はすでに使用されています。");
        EXPECT_EQ(boxes[0].caption, "");
    }
}

TEST_F(NameDialogTest, AProgrammeNameInUseAsksToOverwrite) {
    // The name check for programmes looks in this global store, so the test sets one up and
    // removes it at the end to keep it from later tests.
    model::ProgramSokoGlobal = std::make_unique<model::TProgramSoko>();
    auto programme = std::make_unique<model::TProgram>();
    programme->name = "夏祭り";
    ASSERT_TRUE(model::ProgramSokoGlobal->Add(std::move(programme)));
    TForm11 dialog;
    dialog.SetKind(TForm11::kKindProgram);
    dialog.edtName->setText(QStringLiteral("夏祭り"));
    // The answers are used in order: the first click gets No and leaves the dialog open, the
    // second gets Yes and closes it with OK.
    platform::dialog::QueueAnswersForTest({Result::No, Result::Yes});
    dialog.btnOKClick();
    EXPECT_EQ(dialog.GetModalResult(), mrNone);
    dialog.btnOKClick();
    EXPECT_EQ(dialog.GetModalResult(), mrOk);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "その名前はすでに使用されています。上書きしますか？");
    EXPECT_EQ(boxes[0].buttons, platform::dialog::Buttons::YesNo);
    model::ProgramSokoGlobal.reset();
}

// The extension is cut whatever its case, the folder is dropped, and a name without an extension
// stays whole.
TEST_F(NameDialogTest, StarFileNameIsCutBeforeItsExtension) {
    EXPECT_EQ(screens::StarSokoName("/x/y/taroの星倉庫.str"), "taroの星倉庫");
    EXPECT_EQ(screens::StarSokoName("/x/other.STR"), "other");
    EXPECT_EQ(screens::StarSokoName("/x/plain"), "plain");
    TForm11 dialog;
    // FormShow is called directly and no window opens, so the next checks use isHidden; isVisible
    // would be false for any child of a window that is not shown.
    dialog.FormShow();
    EXPECT_EQ(dialog.lblSokoName->text(), QStringLiteral("taroの星倉庫"));
    EXPECT_FALSE(dialog.GroupBox1->isHidden());
}

TEST_F(NameDialogTest, NewStarFileAsksBeforeOverwritingAndStartsEmpty) {
    // A star is stocked first so that the empty list expected below proves that starting a new
    // file clears it.
    Stock(palette_test::Star(1, model::TStarType::STAR_KAKEBOSHI, 5, "赤星"));
    const auto folder = model::FreeStarPath.parent_path();
    // One byte is enough to tell later, by the file's size, whether the refused file was written
    // to.
    std::ofstream(folder / "old.str") << "x";
    TForm11 dialog;
    // The existing file is refused once (Cancel asks for another name), then a new name.
    platform::forms::QueueFileDialogAnswersForTest({folder / "old", folder / "fresh.STR"});
    // The first answer names old without an extension and must still be recognised as old.str.
    // Only that one asks; fresh.STR does not exist yet, so a single answer is enough.
    platform::dialog::QueueAnswersForTest({Result::Cancel});
    dialog.btnNewClick();
    EXPECT_EQ(model::FreeStarPath, folder / "fresh.STR");
    EXPECT_TRUE(asset_->Entries().empty());
    // A new star file is written at once, unlike one chosen with the change button, which appears
    // only when something is saved.
    EXPECT_TRUE(std::filesystem::exists(folder / "fresh.STR"));
    EXPECT_EQ(std::filesystem::file_size(folder / "old.str"), 1u);  // untouched
    EXPECT_EQ(dialog.lblSokoName->text(), QStringLiteral("fresh"));
    const auto dialogs = platform::forms::RecordedFileDialogsForTest();
    // Two file dialogs were opened by one click: refusing to overwrite leads back to choosing a
    // name instead of giving up.
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].filter, "星倉庫ファイル|*.STR");
    EXPECT_EQ(dialogs[0].initialFolder, folder);

    // Cancelling the file dialog changes nothing.
    platform::forms::QueueFileDialogAnswersForTest({std::nullopt});
    dialog.btnNewClick();
    EXPECT_EQ(model::FreeStarPath, folder / "fresh.STR");
}

TEST_F(NameDialogTest, ChangingTheStarFileLoadsAnExistingOneAndEmptiesForANewOne) {
    Stock(palette_test::Star(1, model::TStarType::STAR_KAKEBOSHI, 5, "赤星"));
    const auto folder = model::FreeStarPath.parent_path();
    const auto kept = folder / "kept.str";
    ASSERT_EQ(asset_->SaveStarFile(kept), model::WriteResult::Written);
    // The stock is emptied after saving, so the star found later can only have come from the file.
    asset_->ClearStars();
    TForm11 dialog;
    platform::forms::QueueFileDialogAnswersForTest({folder / "kept"});
    dialog.btnChangeSokoClick();
    EXPECT_EQ(model::FreeStarPath, kept);
    ASSERT_EQ(asset_->Entries().size(), 1u);
    EXPECT_EQ(asset_->Entries()[0]->star->name, "赤星");
    platform::forms::QueueFileDialogAnswersForTest({folder / "blank.str"});
    // No such file exists, so the star just loaded must go and the path must change all the same;
    // otherwise the next save would put the old stars into the new file.
    dialog.btnChangeSokoClick();
    EXPECT_EQ(model::FreeStarPath, folder / "blank.str");
    EXPECT_TRUE(asset_->Entries().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "blank.str"));  // written with the next star
}

}  // namespace
