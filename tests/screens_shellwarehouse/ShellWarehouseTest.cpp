// The shell warehouse: opening a shell in its workshop from the hub, paging, deleting the file an
// entry came from, the game chooser's duplicate dialog, refused launches and folders, and the
// clean-up of our own temporary files.
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include "model/common/CommonUtilities.hpp"
#include "screens/shared/FolderDialog.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/shellwarehouse/DuplicateDialog.hpp"
#include "screens/shellwarehouse/ShellWarehouse.hpp"
#include "screens/shellworkshops/PokamonoWorkshop.hpp"
#include "tests/screens_shellwarehouse/WarehouseFixture.hpp"
#include "tests/support/WindowInput.hpp"

namespace {

using model::TTamaType;
using screens::TFormA10;
using warehouse_test::WarehouseTest;
namespace fs = std::filesystem;

// Drives the warehouse window as a player would and checks what that leaves in the lists, stocks,
// files and recorded dialogs. Shells come from MakeShell and mostly enter through Store, which
// fills the shared warehouse behind Soko() and the folder on disk together. The window is opened
// modally through the hub, or by OpenWarehouse without blocking. Answers to modal dialogs and
// questions are queued ahead of the click that raises them. Lists are numbered from 1 in calls
// such as Count and SlotImage, while widget arrays and tab indices start at 0.
class ShellWarehouseTest : public WarehouseTest {
  protected:
    // Shows the window without a modal loop, so the test keeps control and can click through the
    // returned pointer. The mode is set before the window is shown, and pending events are run so
    // that the widgets have settled when they are examined. A test that depends on closing or
    // destroying the window does that itself.
    TFormA10* OpenWarehouse(uint8_t mode) {
        auto* form = new TFormA10(hub.get());
        form->SetMode(mode);
        form->show();
        QApplication::processEvents();
        return form;
    }
};

TEST_F(ShellWarehouseTest, AShellChosenFromTheHubOpensInTheWorkshopOfItsKind) {
    Store(MakeShell("菊", TTamaType::Warimono));
    Store(MakeShell("牡丹", TTamaType::Pokamono));
    bool seen = false;
    // The whole visit happens inside this answer, since the hub shows the window modally. `seen`
    // proves that it ran; without it, checks that were never reached would pass unnoticed.
    WhenModal([&seen](QWidget* modal) {
        auto* form = dynamic_cast<TFormA10*>(modal);
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->GetMode(), TFormA10::kModeWarehouse);
        // The warehouse folder ends in a separator, so its own filename() would be empty;
        // parent_path() drops the separator first and leaves the folder's name.
        EXPECT_EQ(
            form->windowTitle(),
            QString::fromStdString(model::FreeWarehouseFolder.parent_path().filename().string()));
        EXPECT_FALSE(form->btnCopy->isVisible());
        // Nothing is chosen yet, so there is no shell to open, while the key and random launches
        // need no choice and are ready at once.
        EXPECT_FALSE(form->btnOK->isEnabled());
        EXPECT_TRUE(form->btnKeyFire->isEnabled());
        EXPECT_TRUE(form->btnRandomFire->isEnabled());
        EXPECT_EQ(form->SorbelName[0][0]->text(), QStringLiteral("菊"));
        EXPECT_EQ(form->Size[0][0]->text(), QStringLiteral(" 5号"));
        EXPECT_FALSE(form->No[0][0]->isVisible());
        form->PageTabs->SetTabIndex(1);
        // The click lands on the picture and not on the panel around it; both have to choose the
        // slot.
        QTest::mouseClick(form->Image[1][0], Qt::LeftButton);
        EXPECT_EQ(form->SelectedTab(), 2);
        EXPECT_EQ(form->SelectedIndex(), 0);
        EXPECT_EQ(form->SlotImage(2, 0).pixel(0, 0), 0xFFFFFFFFu) << "corners go white";
        EXPECT_TRUE(form->btnFire->isEnabled());
        EXPECT_TRUE(form->btnDelete->isEnabled());
        // OK closes the window, and the hub then opens the workshop for the chosen shell, which
        // the checks after ClickHotspot look at.
        QTest::mouseClick(form->btnOK, Qt::LeftButton);
    });
    ClickHotspot(screens::HotspotCode::ShellWarehouse);
    ASSERT_TRUE(seen);
    // Kinds count from 0 here, so list 2 of the warehouse becomes kind 1. Size 5 is what MakeShell
    // gives a shell that is not a set piece.
    EXPECT_EQ(screens::NewTamaKind, 1);
    EXPECT_EQ(screens::NewTamaSize, 5);
    ASSERT_NE(model::WorkTama, nullptr);
    EXPECT_EQ(model::WorkTama->name, "牡丹");
    EXPECT_EQ(model::ScreenState, model::kScreenShellWorkshop);
    ASSERT_TRUE(screens::Form2);
    EXPECT_TRUE(screens::Form2->isVisible());
    EXPECT_EQ(Soko().Count(2), 1) << "the warehouse keeps its shell; the workshop edits a copy";
}

TEST_F(ShellWarehouseTest, SevenShellsOfAKindScrollByOneRow) {
    for (int i = 0; i < 7; ++i) Store(MakeShell("菊" + std::to_string(i), TTamaType::Warimono));
    TFormA10* form = OpenWarehouse(TFormA10::kModeWarehouse);
    // Slots stand two to a row with three rows in view. Seven shells need four rows, which leaves
    // one step of scrolling.
    EXPECT_EQ(form->ScrollBar[0]->maximum(), 1);
    EXPECT_TRUE(form->ScrollBar[0]->isEnabled());
    EXPECT_FALSE(form->ScrollBar[1]->isEnabled());
    form->ScrollBar[0]->setValue(1);
    // One step moves the view by a row of two, so slot 0 shows 菊2 and slot 4 shows 菊6, the last
    // shell. Slot 5 is left empty.
    EXPECT_EQ(form->FirstIndex(1), 2);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(form->SorbelName[0][static_cast<size_t>(slot)]->text().toStdString(),
                  "菊" + std::to_string(slot + 2));
    }
    EXPECT_TRUE(form->SorbelName[0][5]->text().isEmpty());
    // An empty slot takes no click.
    sounds.clear();
    QTest::mouseClick(form->Panel[0][5], Qt::LeftButton);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(form->SelectedTab(), -1);
}

TEST_F(ShellWarehouseTest, DeletingAsksFirstAndRemovesTheFileTheEntryCameFrom) {
    Store(MakeShell("菊", TTamaType::Warimono));
    // The file gets a name that differs from the shell's and is then listed afresh. A delete that
    // built the path from the shell's name would look for 菊.srb and miss it.
    fs::rename(model::FreeWarehouseFolder / "菊.srb", model::FreeWarehouseFolder / "kiku-old.srb");
    Soko().Clear();
    model::Asset->LoadSoko(model::FreeWarehouseFolder);
    ASSERT_EQ(Soko().Count(1), 1);
    TFormA10* form = OpenWarehouse(TFormA10::kModeWarehouse);
    QTest::mouseClick(form->Panel[0][0], Qt::LeftButton);

    // The first press is answered with Cancel, which must leave the file in place; the second
    // press, answered with Ok, goes through with the delete.
    platform::dialog::QueueAnswersForTest({platform::dialog::Result::Cancel});
    sounds.clear();
    QTest::mouseClick(form->btnDelete, Qt::LeftButton);
    EXPECT_EQ(sounds, (std::vector<int>{7, 10}));
    EXPECT_TRUE(fs::exists(model::FreeWarehouseFolder / "kiku-old.srb"));

    platform::dialog::QueueAnswersForTest({platform::dialog::Result::Ok});
    QTest::mouseClick(form->btnDelete, Qt::LeftButton);
    EXPECT_EQ(platform::dialog::RecordedForTest().back().text,
              "花火を削除します。よろしいですか。");
    EXPECT_FALSE(fs::exists(model::FreeWarehouseFolder / "kiku-old.srb"));
    EXPECT_EQ(Soko().Count(0), 0);
    EXPECT_FALSE(form->btnKeyFire->isEnabled()) << "an empty warehouse launches nothing";
    EXPECT_FALSE(form->btnDelete->isEnabled());
    EXPECT_TRUE(form->SorbelName[0][0]->text().isEmpty());
}

TEST_F(ShellWarehouseTest, TheGameChooserDuplicatesAShellFromTheStarStock) {
    model::SetGameMode(model::TGameMode::Game);
    auto shell = MakeShell("菊", TTamaType::Warimono);
    // Copied now because the shell is moved into the warehouse on the next line, while the star is
    // still needed for the stock and for the checks at the end.
    const model::TStar star = *shell->stars[0]->star;
    model::TSokoSorbel* entry = Soko().Add(std::move(shell));
    ASSERT_NE(entry, nullptr);
    // Makes the present stock of 1 the committed value, so the window starts from a settled entry.
    entry->CommitStock();
    // Five stars in stock against one star per shell means that five duplicates are the most that
    // can be made.
    model::Asset->AddEachStar(std::make_unique<model::TEachStar>(star, 5));

    TFormA10* form = OpenWarehouse(TFormA10::kModeChooser);
    EXPECT_TRUE(form->btnCopy->isVisible());
    EXPECT_FALSE(form->btnDelete->isVisible());
    EXPECT_FALSE(form->PageTabs->isTabVisible(4)) << "no set pieces in the chooser";
    EXPECT_EQ(form->No[0][0]->text(), QStringLiteral("x 1"));
    QTest::mouseClick(form->Panel[0][0], Qt::LeftButton);
    ASSERT_TRUE(form->btnCopy->isEnabled());

    bool seen = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<screens::TForm12*>(modal);
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->lblSorbelName->text(), QStringLiteral("菊を"));
        EXPECT_EQ(dialog->SpinEdit1->value(), 1);
        ASSERT_EQ(dialog->lstHoshiNum->count(), 1);
        EXPECT_EQ(dialog->lstHoshiNum->item(0)->text().toStdString(),
                  screens::TForm12::FormatNeedLine(star.name, 1));
        // The values walk over the limit: 6 is one too many, 5 uses up the stock exactly and is
        // allowed, and 3 is what gets made.
        dialog->SpinEdit1->setValue(6);
        EXPECT_FALSE(dialog->btnOK->isEnabled()) << "six need more stars than the five in stock";
        dialog->SpinEdit1->setValue(5);
        EXPECT_TRUE(dialog->btnOK->isEnabled());
        dialog->SpinEdit1->setValue(3);
        EXPECT_EQ(dialog->memoTotal->text(), QStringLiteral("3"));
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(form->btnCopy, Qt::LeftButton);
    ASSERT_TRUE(seen);
    // The single shell plus three duplicates gives 4, and three of the five stars are used up,
    // which leaves 2. The committed stock has moved along, so a later RestoreStock would not take
    // the duplicates back.
    EXPECT_EQ(entry->stock, 4);
    EXPECT_EQ(entry->committedStock, 4);
    EXPECT_EQ(model::Asset->FindEachStar(star)->count, 2);
    EXPECT_EQ(form->No[0][0]->text(), QStringLiteral("x 4"));
    // Read back from disk into a fresh entry, to show that the new stock was written to the game's
    // warehouse folder and not just held in memory.
    model::TSokoSorbel saved;
    ASSERT_TRUE(saved.LoadByName(model::GameWarehouseFolder / "菊.srb"));
    EXPECT_EQ(saved.stock, 4);
}

// Dropping a programme unsaved puts the warehouse stocks back to their committed values; only
// the game keeps stocks, so in free mode the warehouse is left as it is.
TEST_F(ShellWarehouseTest, RestoringStockUndoesUncommittedChangesInTheGameOnly) {
    for (const auto& [mode, expected] :
         {std::pair{model::TGameMode::Game, 2}, std::pair{model::TGameMode::Free, 7}}) {
        model::SetGameMode(mode);
        model::TSokoSorbel* entry = Soko().Add(MakeShell("牡丹", TTamaType::Warimono));
        ASSERT_NE(entry, nullptr);
        // 2 is committed and 7 is the uncommitted change on top. The game goes back to 2, while
        // free mode keeps 7.
        entry->stock = 2;
        entry->CommitStock();
        entry->stock = 7;
        // The window is not shown, as RestoreStock works on the shared warehouse and needs nothing
        // on screen.
        TFormA10 form(hub.get());
        form.RestoreStock();
        EXPECT_EQ(entry->stock, expected) << static_cast<int>(mode);
        // Empties the warehouse so that the next mode starts without this round's shell. `entry`
        // must not be used after this.
        Soko().Clear();
    }
}

TEST(DuplicateLineTest, NamesTakeFourteenBytesAndNeedsFivePlaces) {
    struct Case {
        std::string name;
        int32_t need;
        std::string shown;  // the name as the line shows it
        size_t blanks;      // after it, to 14 bytes
        std::string need5;  // the need in its five places
    };
    // A Japanese character counts as two bytes: 菊星 takes 4 and gets 10 blanks. Nine kana would
    // take 18, so they are cut to seven. With a leading `a`, the seventh kana would end at byte
    // 15, so it is dropped whole and one blank fills the gap. A negative need shows as 0, and a
    // need of five digits widens its field to six places, keeping a blank in front.
    const std::vector<Case> cases = {
        {"菊星", 3, "菊星", 10, "    3"},
        {"菊星", 0, "菊星", 10, "    0"},
        {"菊星", -2, "菊星", 10, "    0"},
        {"abc", 12, "abc", 11, "   12"},
        {"abc", 123, "abc", 11, "  123"},
        {"abc", 12345, "abc", 11, " 12345"},
        {"あいうえおかきくけ", 7, "あいうえおかき", 0, "    7"},
        {"aあいうえおかき", 1, "aあいうえおか", 1, "    1"},  // no half character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screens::TForm12::FormatNeedLine(c.name, c.need),
                  c.shown + std::string(c.blanks, ' ') + c.need5)
            << c.name << " " << c.need;
    }
}

// Every tab lies whole on its bar in the warehouse and in the programme workshop's palette, and
// a click where the window shows 仕掛 chooses that tab and its set pieces.
TEST_F(ShellWarehouseTest, EveryTabIsInViewAndTheSetPieceTabIsChosenWithAClick) {
    // A set piece has to be there, or the click on the last tab would have no name to show in its
    // first slot.
    Store(MakeShell("仕掛", TTamaType::Shikake));
    for (const uint8_t mode : {TFormA10::kModeWarehouse, TFormA10::kModePalette}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TFormA10* form = OpenWarehouse(mode);
        QTabBar* tabs = form->PageTabs;
        ASSERT_EQ(tabs->count(), 5);
        EXPECT_GE(tabs->height(), form->PageTabs->NaturalHeight()) << "captions shown whole";
        // The visible region leaves out what parents clip away, so a tab that lies on the bar but
        // beyond the window's edge fails the comparison below.
        const QRect shownPart = tabs->visibleRegion().boundingRect();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            ASSERT_TRUE(tabs->isTabVisible(tab)) << tab;
            const QRect rect = tabs->tabRect(tab);
            EXPECT_TRUE(rect.left() >= shownPart.left() && rect.right() <= shownPart.right())
                << tab << ": " << rect.left() << "-" << rect.right() << " of " << shownPart.left()
                << "-" << shownPart.right();
        }
        const QPoint onShikake = tabs->tabRect(4).center();
        // Makes sure the tab bar itself lies on top at that point. A widget covering it would take
        // a real click, even though the tab's rectangle looks right.
        ASSERT_EQ(form->childAt(tabs->mapTo(form, onShikake)), tabs);
        lumivar_test::WindowClick(tabs, onShikake);
        // ActiveTab counts from 1, so the tab at index 4 answers 5, while the name label is still
        // found under index 4.
        EXPECT_EQ(form->ActiveTab(), 5);
        EXPECT_TRUE(form->SorbelName[4][0]->isVisible());
        EXPECT_EQ(form->SorbelName[4][0]->text(), QStringLiteral("仕掛"));
        form->close();
        // The window goes before the next mode is tried, so the palette round examines a window of
        // its own.
        delete form;
    }
}

// The launch buttons' captions lie inside the buttons' faces, and the last tab ends inside the
// window, with its own right side shown.
TEST_F(ShellWarehouseTest, CaptionsAndTabsStayInsideTheirControls) {
    TFormA10* form = OpenWarehouse(TFormA10::kModeWarehouse);
    for (QPushButton* button : {form->btnFire, form->btnKeyFire, form->btnRandomFire}) {
        QStyleOptionButton option;
        option.initFrom(button);
        // The style reports the area it leaves for the caption inside the frame. Measuring against
        // the full button width would let text run over the border unnoticed.
        const QRect face =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), face.width())
            << button->text().toStdString();
    }
    QTabBar* tabs = form->PageTabs;
    const QRect last = tabs->tabRect(tabs->count() - 1);
    // The tab's edge is turned into window coordinates and must stay left of the last pixel
    // column: in a window 400 wide, it may reach column 398 but not 399.
    EXPECT_LT(tabs->mapTo(form, last.topRight()).x(), form->width() - 1);
    form->close();
    delete form;
}

TEST_F(ShellWarehouseTest, SetPiecesAloneRefuseTheKeyAndRandomLaunches) {
    Store(MakeShell("仕掛", TTamaType::Shikake));
    TFormA10* form = OpenWarehouse(TFormA10::kModeWarehouse);
    EXPECT_TRUE(form->PageTabs->isTabVisible(4));
    // The buttons go by whether the warehouse holds anything at all, so a lone set piece leaves
    // them enabled and the refusal comes as a box after the click.
    EXPECT_TRUE(form->btnKeyFire->isEnabled()) << "the warehouse holds a set piece";
    EXPECT_FALSE(form->Size[4][0]->isVisible()) << "set pieces have no size";
    for (QPushButton* button : {form->btnKeyFire, form->btnRandomFire}) {
        // Cleared for each button so that the count of one box belongs to this click. The text is
        // the same for both, and the caption tells which launch was refused.
        platform::dialog::ClearRecordedForTest();
        QTest::mouseClick(button, Qt::LeftButton);
        const auto boxes = platform::dialog::RecordedForTest();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption,
                  button == form->btnKeyFire ? "キー打ち上げ" : "ランダム打ち上げ");
        EXPECT_EQ(boxes[0].text,
                  "仕掛け花火以外の花火玉がなければ、ランダム打ち上げとキー打ち上げはできません。");
    }
}

TEST_F(ShellWarehouseTest, AnotherFolderIsReadButNeverTheMarket) {
    Store(MakeShell("菊", TTamaType::Warimono));
    const fs::path home = model::FreeWarehouseFolder;
    const fs::path other = program_ / "友達の花火倉庫";
    fs::create_directories(other);
    model::FreeWarehouseFolder = other;
    auto shell = MakeShell("柳", TTamaType::Katamono);
    model::TSokoSorbel copy(*shell, 1);
    ASSERT_EQ(copy.SaveToFolder(other), model::WriteResult::Written);
    // The folder is put back before the window opens, so the window starts on the home warehouse
    // and the other folder is reached just through the dialog.
    model::FreeWarehouseFolder = home;

    TFormA10* form = OpenWarehouse(TFormA10::kModeWarehouse);
    const auto readFolder = [&](const fs::path& folder) {
        // The answer is queued before the button is pressed, because it has to run while the
        // folder dialog is up. It holds its own copy of the folder, as it runs later from a timer.
        WhenModal([folder](QWidget* modal) {
            auto* dialog = dynamic_cast<screens::TDirDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("花火倉庫読み込み"));
            dialog->SetDirectory(folder);
            QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
        });
        QTest::mouseClick(form->btnReadSoko, Qt::LeftButton);
    };
    // The market is tried first, while the home list is still loaded, so the checks can show that
    // a refusal leaves both the folder and its one shell as they were.
    readFolder(model::MarketFolder);
    EXPECT_EQ(platform::dialog::RecordedForTest().back().text,
              "市場の花火を開くことはできません。");
    EXPECT_EQ(model::FreeWarehouseFolder, home);
    EXPECT_EQ(Soko().Count(1), 1);

    readFolder(other);
    // The accepted folder is stored with a trailing separator, which the empty part adds to the
    // expected path.
    EXPECT_EQ(model::FreeWarehouseFolder, other / "");
    // Reading a folder replaces the list and does not add to it: 菊 from home is gone from list 1,
    // and 柳 stands alone in list 3.
    EXPECT_EQ(Soko().Count(1), 0);
    ASSERT_EQ(Soko().Count(3), 1);
    EXPECT_EQ(form->SorbelName[2][0]->text(), QStringLiteral("柳"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("友達の花火倉庫"));
}

TEST_F(ShellWarehouseTest, FilesThatCannotBeReadAreNamedWhenAFolderIsRead) {
    const fs::path other = program_ / "友達の花火倉庫";
    fs::create_directories(other);
    const fs::path home = model::FreeWarehouseFolder;
    model::FreeWarehouseFolder = other;
    for (const char* name : {"柳", "菊"}) {
        model::TSokoSorbel copy(*MakeShell(name, TTamaType::Katamono), 1);
        ASSERT_EQ(copy.SaveToFolder(other), model::WriteResult::Written);
    }
    model::FreeWarehouseFolder = home;
    // Half of a valid file still begins like a shell, so it is reported as cut off. The text file
    // with the .sks extension is instead reported as unreadable.
    fs::resize_file(other / "菊.srb", fs::file_size(other / "菊.srb") / 2);
    std::ofstream(other / "壊れ.sks") << "not a set piece";

    TFormA10* form = OpenWarehouse(TFormA10::kModeWarehouse);
    WhenModal([other](QWidget* modal) {
        auto* dialog = dynamic_cast<screens::TDirDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->SetDirectory(other);
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    });
    platform::dialog::ClearRecordedForTest();
    QTest::mouseClick(form->btnReadSoko, Qt::LeftButton);
    // One bad file does not stop the reading: 柳 is listed although the other two files are
    // refused.
    ASSERT_EQ(Soko().Count(3), 1);
    EXPECT_EQ(form->SorbelName[2][0]->text(), QStringLiteral("柳"));
    const auto boxes = platform::dialog::RecordedForTest();
    // Both refused files share a single box, a line for each with its own reason, so the player
    // has one message to close.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "次のファイルは一覧に入れませんでした。\n菊.srb：途中で切れています。"
              "\n壊れ.sks：読み込めません。");
    EXPECT_EQ(boxes[0].caption, "ファイル読込みエラー");
}

TEST_F(ShellWarehouseTest, ClosingDeletesOnlyOurOwnTemporaryFiles) {
    const fs::path temp = model::GetTempDir();
    const fs::path data = model::ExeFolder / "data";
    fs::create_directories(data);
    // Two files match what is cleaned up: .sk~ in the temporary folder and .tmp in the data
    // folder. The others come close, with a longer extension or the right extension in a warehouse
    // or programme folder, and must survive.
    for (const fs::path& file :
         {temp / "a.sk~", temp / "a.sk~1", temp / "b.txt", model::FreeWarehouseFolder / "c.sk~",
          data / "d.tmp", data / "d.tmpx", model::FreeProgramFolder / "e.sk~"}) {
        std::ofstream(file) << "x";
    }
    // The window is destroyed without a call to close() first, and the clean-up has to be done by
    // the time delete returns.
    delete OpenWarehouse(TFormA10::kModeWarehouse);
    EXPECT_FALSE(fs::exists(temp / "a.sk~"));
    EXPECT_FALSE(fs::exists(data / "d.tmp"));
    for (const fs::path& kept :
         {temp / "a.sk~1", temp / "b.txt", model::FreeWarehouseFolder / "c.sk~", data / "d.tmpx",
          model::FreeProgramFolder / "e.sk~"}) {
        EXPECT_TRUE(fs::exists(kept)) << kept;
    }
}

}  // namespace
