// The programme warehouse: a saved programme reopened from the hub, paging by rows, deleting the
// file an entry came from, reading another folder through the folder dialog, and programmes whose
// files cannot be read named and never opened.
#include <functional>

#include "platform/core/Dialog.hpp"
#include "screens/programmewarehouse/ProgrammeWarehouse.hpp"
#include "screens/programmeworkshop/ProgrammeTimeline.hpp"
#include "screens/programmeworkshop/ProgrammeWorkshopFrame.hpp"
#include "screens/shared/FolderDialog.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "tests/screens_shellwarehouse/WarehouseFixture.hpp"
#include "tests/support/ProgramSaveTime.hpp"
#include "tests/support/RemoveErrorBox.hpp"

namespace {

using screens::TFormB6;
using warehouse_test::WarehouseTest;
namespace fs = std::filesystem;

// Drives the warehouse form with Qt mouse and key events, against programme files each test writes
// into model::FreeProgramFolder. A test reaches the form by the hub's hotspot, where it is modal
// and is worked from a WhenModal handler, or by OpenWarehouse, which shows it without blocking and
// hands back a pointer. The results are read from the slots' texts and panels, the files on disk,
// ProgramSokoGlobal, and the recorded boxes and sounds. These records outlast a single click, so
// handlers and answers are set before the click that needs them, and a test clears a record before
// counting in it. The later tests work the folder dialog alone, and the last checks its name mask
// without a window.
class ProgrammeWarehouseTest : public WarehouseTest {
  protected:
    TFormB6* OpenWarehouse() {
        auto* form = new TFormB6(hub.get());
        // Closing the form also schedules its deletion, so a test must not use the returned
        // pointer after close() and processEvents().
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        QApplication::processEvents();
        return form;
    }
    static void DoubleClick(QWidget* widget) {
        // Spells out the events of a real double click: press, release, double-click, release. The
        // handlers of a single click therefore run before the one that opens the programme.
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::mouseDClick(widget, Qt::LeftButton);
        QTest::mouseRelease(widget, Qt::LeftButton);
    }
};

TEST_F(ProgrammeWarehouseTest, ASavedProgrammeOpensFromTheHubByADoubleClickOnItsPicture) {
    SaveProgramme("花火A", "a.prg");
    SaveProgramme("花火B", "b.prg");
    bool seen = false;
    // Registered before the hotspot is clicked, because the form is shown and closed within that
    // click. An ASSERT in the handler leaves only the handler, so `seen` is what tells the test
    // body that the right form came up.
    WhenModal([&seen](QWidget* modal) {
        auto* form = dynamic_cast<TFormB6*>(modal);
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(model::ScreenState, model::kScreenProgramme);
        EXPECT_EQ(form->Edit[0]->text(), QStringLiteral("花火A"));
        EXPECT_EQ(form->Edit[1]->text(), QStringLiteral("花火B"));
        // Two programmes fill slots 0 and 1, so the third panel is hidden and the bar has nowhere
        // to go. Nothing is selected yet, which keeps the open button disabled.
        EXPECT_FALSE(form->Panel[2]->isVisible());
        EXPECT_FALSE(form->btnModify->isEnabled());
        EXPECT_FALSE(form->ScrollBar1->isEnabled());
        DoubleClick(form->Image[1]);
    });
    ClickHotspot(screens::HotspotCode::ProgramWarehouse);
    ASSERT_TRUE(seen);
    ASSERT_TRUE(screens::CurrentProgram);
    EXPECT_EQ(screens::CurrentProgram->name, "花火B");
    EXPECT_EQ(screens::CurrentProgram->path, model::FreeProgramFolder / "b.prg");
    // The state was already this one while the warehouse was up, and cancelling puts it back to
    // kScreenHub, so the value also shows that the double click did not end as a cancel.
    EXPECT_EQ(model::ScreenState, model::kScreenProgramme) << "the programme workshop opened";
    // The workshop reads it whole from its file.
    model::TProgram reopened;
    // Only the name and path are carried over to a fresh programme, so the entries checked below
    // can come from nowhere but the file.
    reopened.name = screens::CurrentProgram->name;
    reopened.path = screens::CurrentProgram->path;
    reopened.Reload();
    ASSERT_EQ(reopened.entries.size(), 1u);
    EXPECT_EQ(reopened.entries[0]->shell->name, "玉");
}

TEST_F(ProgrammeWarehouseTest, UnreadableAndSameNamedFilesAreNamedInOneBoxWhenTheFolderIsRead) {
    const fs::path folder = model::FreeProgramFolder;
    SaveProgramme("Show", "a.prg");
    SaveProgramme("SHOW", "b.prg");  // names are matched without regard to case
    // The times are set by hand because two saves in a row could get the same one, and then the
    // file named like its programme would be preferred instead of the newer.
    SetProgramSaveTime(folder / "a.prg", 2.0);
    SetProgramSaveTime(folder / "b.prg", 1.0);  // saved earlier: left out
    SaveProgramme("切れ", "c.prg");
    // Losing its last 10 bytes leaves a file that starts as a programme and ends too early. It
    // gets a different message from d.prg, which is no programme at all.
    fs::resize_file(folder / "c.prg", fs::file_size(folder / "c.prg") - 10);
    std::ofstream(folder / "d.prg") << "not a programme";
    SaveProgramme("Other", "e.prg");
    // The relative target is looked up in the link's own folder, so the link points at itself and
    // never reaches a file.
    fs::create_symlink("Loop.PRG", folder / "Loop.PRG");
    // One line for each file left out, in byte order of the file names: the capital L of Loop.PRG
    // comes before the small b.
    const std::string expected =
        "次のファイルは一覧に入れませんでした。"
        "\nLoop.PRG：行き先のないリンクです。"
        "\nb.prg：一覧にあるa.prgと同じプログラム名です。"
        "\nc.prg：途中で切れています。"
        "\nd.prg：読み込めません。"
        "\n同じプログラム名のファイルが二つ以上あるときは、保存日時の新しいものを一覧に"
        "入れます（同じ日時なら、プログラム名と同じ名前のファイルを）。";

    platform::dialog::ClearRecordedForTest();
    TFormB6* form = OpenWarehouse();
    auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, expected);
    EXPECT_EQ(boxes[0].caption, "ファイル読込みエラー");
    EXPECT_EQ(form->Edit[0]->text(), QStringLiteral("Show"));
    EXPECT_EQ(form->Edit[1]->text(), QStringLiteral("Other"));
    EXPECT_FALSE(form->Panel[2]->isVisible());

    // 倉庫読込 of the same folder names them again.
    WhenModal([folder](QWidget* modal) {
        auto* dialog = dynamic_cast<screens::TDirDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->SetDirectory(folder);
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    });
    platform::dialog::ClearRecordedForTest();
    QTest::mouseClick(form->btnReadSoko, Qt::LeftButton);
    boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, expected);
    // Of the six names in the folder only a.prg and e.prg are listed, and reading the folder again
    // replaces the list instead of adding to it.
    EXPECT_EQ(model::ProgramSokoGlobal->Count(), 2);
    // Every file stays where it was.
    for (const char* file : {"a.prg", "b.prg", "c.prg", "d.prg", "e.prg"}) {
        EXPECT_TRUE(fs::exists(folder / file)) << file;
    }
    // Asks about the link itself; fs::exists would follow it round its loop.
    EXPECT_TRUE(fs::is_symlink(folder / "Loop.PRG"));
}

TEST_F(ProgrammeWarehouseTest, OpenOnAProgrammeWhoseFileIsCutOrGoneOpensNoWorkshop) {
    // A workshop an earlier test opened is gone.
    if (screens::FormB1) delete screens::FormB1.data();
    // These pointers become null when their form is deleted, which the checks after each case rely
    // on to tell that no new workshop was opened.
    if (screens::FormB0) delete screens::FormB0.data();
    for (const ListedFileFault& c : ListedFileFaults()) {
        SCOPED_TRACE(c.what);
        SaveListedProgramme(c);
        platform::dialog::ClearRecordedForTest();
        WhenModal([&c](QWidget* modal) {
            auto* form = dynamic_cast<TFormB6*>(modal);
            ASSERT_NE(form, nullptr);
            QTest::mouseClick(form->Panel[0], Qt::LeftButton);
            // The damage comes after the folder was read and the entry selected. Done earlier, the
            // reading could leave the file out, and there would be no entry to open.
            c.damage();
            // By the button and by a double click on the picture.
            QTest::mouseClick(form->btnModify, Qt::LeftButton);
            EXPECT_TRUE(form->isVisible());
            DoubleClick(form->Image[0]);
            EXPECT_TRUE(form->isVisible());
            // Both failed tries leave the modal form open, so it has to be cancelled here before
            // the hotspot click can return.
            QTest::mouseClick(form->btnCancel, Qt::LeftButton);
        });
        ClickHotspot(screens::HotspotCode::ProgramWarehouse);
        EXPECT_FALSE(screens::FormB0) << "no workshop opened";
        EXPECT_FALSE(screens::FormB1);
        EXPECT_FALSE(screens::CurrentProgram);
        EXPECT_EQ(model::ScreenState, model::kScreenHub);
        auto boxes = platform::dialog::RecordedForTest();
        if (c.otherCaseBeside) {
            // The folder's box named the other file when the warehouse opened; it stays.
            ASSERT_FALSE(boxes.empty());
            EXPECT_NE(boxes[0].text.find("花火A.PRG：一覧にある花火A.prgと同じプログラム名です。"),
                      std::string::npos)
                << boxes[0].text;
            // With the folder's own box taken out, the same check fits every case: two boxes, one
            // for the button and one for the double click, both with the text of the fault.
            boxes.erase(boxes.begin());
            EXPECT_TRUE(fs::exists(model::FreeProgramFolder / kOtherCaseFile));
        }
        ASSERT_EQ(boxes.size(), 2u);
        for (const auto& box : boxes) EXPECT_EQ(box.text, c.said);
    }
}

TEST_F(ProgrammeWarehouseTest, CancelLeavesTheHubAsItWas) {
    SaveProgramme("花火A", "a.prg");
    WhenModal([](QWidget* modal) {
        QTest::mouseClick(dynamic_cast<TFormB6*>(modal)->btnCancel, Qt::LeftButton);
    });
    ClickHotspot(screens::HotspotCode::ProgramWarehouse);
    EXPECT_EQ(model::ScreenState, model::kScreenHub);
    EXPECT_FALSE(screens::CurrentProgram);
    EXPECT_EQ(sounds.back(), 10);
}

TEST_F(ProgrammeWarehouseTest, TheScrollBarMovesByRowsOnceMoreThanSixAreThere) {
    struct Case {
        int programmes;
        int maximum;
        std::vector<std::string> lastPage;  // slot texts at the bar's maximum
    };
    // Six slots stand in rows of two, so three rows show at once and the maximum is the number of
    // rows less three. 7 programmes make 4 rows and a maximum of 1; there the page starts at entry
    // 2 and its sixth slot stays empty. 10 make 5 rows and a maximum of 2.
    const std::vector<Case> cases = {
        {6, 0, {"p0", "p1", "p2", "p3", "p4", "p5"}},
        {7, 1, {"p2", "p3", "p4", "p5", "p6", ""}},
        {10, 2, {"p4", "p5", "p6", "p7", "p8", "p9"}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty folder, or the programmes of the case before would be
        // counted too.
        for (const auto& file : fs::directory_iterator(model::FreeProgramFolder)) fs::remove(file);
        for (int i = 0; i < c.programmes; ++i) {
            // With at most ten programmes the numbers have one digit, so the order of the file
            // names is also the order of the numbers.
            SaveProgramme("p" + std::to_string(i), "p" + std::to_string(i) + ".prg");
        }
        TFormB6* form = OpenWarehouse();
        EXPECT_EQ(form->ScrollBar1->maximum(), c.maximum) << c.programmes;
        EXPECT_EQ(form->ScrollBar1->isEnabled(), c.maximum > 0) << c.programmes;
        form->ScrollBar1->setValue(c.maximum);
        // The bar counts rows and FirstIndex counts entries, hence the factor of two.
        EXPECT_EQ(form->FirstIndex(), 2 * c.maximum);
        for (int slot = 0; slot < TFormB6::kSlots; ++slot) {
            EXPECT_EQ(form->Edit[static_cast<size_t>(slot)]->text().toStdString(),
                      c.lastPage[static_cast<size_t>(slot)])
                << c.programmes << " slot " << slot;
            EXPECT_EQ(form->Panel[static_cast<size_t>(slot)]->isVisible(),
                      !c.lastPage[static_cast<size_t>(slot)].empty());
        }
        form->close();
        // Lets the deferred deletion run, so the old form is gone before the next case changes the
        // folder and opens another.
        QApplication::processEvents();
    }
}

TEST_F(ProgrammeWarehouseTest, DeletingAsksFirstAndRemovesTheFileTheEntryCameFrom) {
    // The programme "Show" lives in x.prg; "Show.prg" holds another programme.
    SaveProgramme("Show", "x.prg");
    // A deletion that made its path from the programme's name would take this file. The checks
    // below tell the two apart: x.prg must go and Show.prg must stay.
    SaveProgramme("Other", "Show.prg");
    TFormB6* form = OpenWarehouse();
    // Entries follow their file names, not their programme names: Show.prg comes before x.prg,
    // which puts the programme "Show" in slot 1.
    ASSERT_EQ(form->Edit[1]->text(), QStringLiteral("Show"));
    QTest::mouseClick(form->Panel[1], Qt::LeftButton);
    EXPECT_EQ(form->SelectedIndex(), 1);
    EXPECT_EQ(form->SelectedName, "Show");
    ASSERT_TRUE(form->btnDelete->isEnabled());

    platform::dialog::QueueAnswersForTest({platform::dialog::Result::Cancel});
    sounds.clear();
    QTest::mouseClick(form->btnDelete, Qt::LeftButton);
    // 9 comes from the press itself and 10 from the Cancel answer. The press without a selection
    // at the end of this test gives 9 alone.
    EXPECT_EQ(sounds, (std::vector<int>{9, 10}));
    EXPECT_TRUE(fs::exists(model::FreeProgramFolder / "x.prg"));
    EXPECT_EQ(model::ProgramSokoGlobal->Count(), 2);

    platform::dialog::QueueAnswersForTest({platform::dialog::Result::Ok});
    QTest::mouseClick(form->btnDelete, Qt::LeftButton);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_FALSE(boxes.empty());
    // The record still holds the question from the cancelled round, so the last box is the one to
    // look at.
    EXPECT_EQ(boxes.back().text, "プログラムを削除します。よろしいですか。");
    EXPECT_FALSE(fs::exists(model::FreeProgramFolder / "x.prg"));
    EXPECT_TRUE(fs::exists(model::FreeProgramFolder / "Show.prg"));
    EXPECT_EQ(model::ProgramSokoGlobal->Count(), 1);
    EXPECT_EQ(form->SelectedIndex(), -1);
    EXPECT_FALSE(form->Panel[1]->isVisible());
    for (QPushButton* b : {form->btnModify, form->btnTest, form->btnDelete}) {
        EXPECT_FALSE(b->isEnabled());
    }
    // Without a selection the buttons do nothing but their sound.
    sounds.clear();
    // Called directly, because a disabled button would not pass a mouse click on to its handler.
    form->btnDeleteClick();
    EXPECT_EQ(sounds, std::vector<int>{9});
    EXPECT_EQ(model::ProgramSokoGlobal->Count(), 1);
}

TEST_F(ProgrammeWarehouseTest, AProgrammeWhoseFileCannotGoStaysListedAndThePlayerIsTold) {
    SaveProgramme("Show", "x.prg");
    SaveProgramme("Other", "y.prg");
    TFormB6* form = OpenWarehouse();
    QTest::mouseClick(form->Panel[1], Qt::LeftButton);
    ASSERT_EQ(form->SelectedName, "Other");
    // A folder with a file in it stands where the programme's file was.
    const fs::path file = model::FreeProgramFolder / "y.prg";
    fs::remove(file);
    fs::create_directories(file);
    // A folder that is not empty cannot be removed by a plain remove, so the deletion fails
    // whatever rights the test runs with.
    std::ofstream(file / "keep") << "x";

    platform::dialog::ClearRecordedForTest();
    platform::dialog::QueueAnswersForTest({platform::dialog::Result::Ok});
    QTest::mouseClick(form->btnDelete, Qt::LeftButton);
    const auto boxes = platform::dialog::RecordedForTest();
    // The question comes first, then the box for the failure.
    ASSERT_EQ(boxes.size(), 2u);
    ExpectRemoveErrorBox(boxes[1], file.string() + "は削除できません。");
    EXPECT_TRUE(fs::exists(file / "keep"));
    EXPECT_EQ(model::ProgramSokoGlobal->Count(), 2);
    EXPECT_EQ(form->Edit[1]->text(), QStringLiteral("Other"));
    // The selection and the button survive the failure, so the player can try again without
    // choosing the entry anew.
    EXPECT_EQ(form->SelectedIndex(), 1);
    EXPECT_TRUE(form->btnDelete->isEnabled());

    // Once the file can go, the same press takes the programme.
    fs::remove_all(file);
    // The content is no programme, and need not be: deleting goes by the entry's path and does not
    // depend on the file being readable.
    std::ofstream(file) << "x";
    platform::dialog::QueueAnswersForTest({platform::dialog::Result::Ok});
    QTest::mouseClick(form->btnDelete, Qt::LeftButton);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(model::ProgramSokoGlobal->Count(), 1);
    EXPECT_EQ(form->SelectedIndex(), -1);
    form->close();
    QApplication::processEvents();
}

TEST_F(ProgrammeWarehouseTest, AnotherFolderIsReadThroughTheFolderDialog) {
    SaveProgramme("花火A", "a.prg");
    const fs::path other = program_ / "他の倉庫";
    fs::create_directories(other / "sub");
    const fs::path home = model::FreeProgramFolder;
    // SaveProgramme writes into the current programme folder, so the folder is switched for one
    // save and put back before the form opens on it.
    model::FreeProgramFolder = other;
    SaveProgramme("別", "c.PRG");
    model::FreeProgramFolder = home;
    std::ofstream(other / "note.txt") << "x";

    TFormB6* form = OpenWarehouse();
    std::vector<std::string> listed;
    WhenModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<screens::TDirDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("プログラム倉庫読み込み"));
        EXPECT_EQ(dialog->msgLabel->text(),
                  QStringLiteral("プログラム倉庫のディレクトリを指定してください。"));
        // The dialog starts in the folder the warehouse is showing. After the move to the other
        // one, c.PRG passes the mask despite its capitals and note.txt is left out.
        EXPECT_EQ(dialog->FileNames(), std::vector<std::string>{"a.prg"});
        dialog->SetDirectory(other);
        listed = dialog->FileNames();
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    });
    QTest::mouseClick(form->btnReadSoko, Qt::LeftButton);
    EXPECT_EQ(listed, std::vector<std::string>{"c.PRG"});
    // The folder is kept with a trailing separator. fs::path compares element by element, so
    // `other` without the empty last part would not be equal.
    EXPECT_EQ(model::FreeProgramFolder, other / "");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("他の倉庫"));
    EXPECT_EQ(form->Edit[0]->text(), QStringLiteral("別"));
    EXPECT_FALSE(form->Panel[1]->isVisible());
}

TEST_F(ProgrammeWarehouseTest, AFolderWhoseNameIsNotUtf8OpensFromTheFolderList) {
    const fs::path parent = program_ / "倉庫たち";
    // These bytes do not survive a trip through QString, so the dialog can only arrive at this
    // folder if it keeps the path itself and does not rebuild it from the row's text.
    const fs::path odd = parent / std::string("\x91\x71\x8C\xC9");  // Shift-JIS bytes
    fs::create_directories(odd);
    std::ofstream(odd / "a.prg") << "x";
    screens::TDirDialog dialog(nullptr);
    dialog.SetMask("*.prg");
    dialog.SetDirectory(parent);
    dialog.show();
    QListWidget* folders = dialog.DirectoryListBox1;
    const int here = dialog.CurrentFolderRow();
    ASSERT_EQ(folders->count(), here + 2);  // the folders down to this one, and the folder
    const auto open = [folders](int row) {
        folders->setCurrentRow(row);
        QTest::keyClick(folders, Qt::Key_Return);
    };
    open(here + 1);
    EXPECT_EQ(dialog.GetDirectory(), odd);
    EXPECT_EQ(dialog.FileNames(), std::vector<std::string>{"a.prg"});
    // The row is asked for again because the list was refilled one level deeper; the row above the
    // current folder is now its parent.
    open(dialog.CurrentFolderRow() - 1);
    EXPECT_EQ(dialog.GetDirectory(), parent);
}

// The folder list shows where the dialog stands: the folders from the root down to it, each one
// step deeper, then its subfolders; its path stands under the lists.
TEST_F(ProgrammeWarehouseTest, TheFolderDialogShowsTheFolderItStandsIn) {
    const fs::path parent = program_ / "倉庫たち";
    fs::create_directories(parent / "夏" / "花火");
    // A sibling of the folder the dialog stands in. The row count below leaves no place for it.
    fs::create_directories(parent / "冬");
    screens::TDirDialog dialog(nullptr);
    dialog.SetMask("*.prg");
    // The empty last part gives the path a trailing separator, which must not show in the row's
    // path or in the tool tip compared below.
    dialog.SetDirectory(parent / "夏" / "");
    dialog.show();

    std::vector<fs::path> above;
    // Climbs from the folder to the root, putting each parent in front. The loop stops before the
    // root itself, which is added after it. For /a/倉庫たち/夏 this gives /, /a, /a/倉庫たち and /a/倉庫たち/夏:
    // the current row is 3, 花火 is row 4, and there are 5 rows.
    for (fs::path folder = parent / "夏"; folder != folder.root_path();
         folder = folder.parent_path())
        above.insert(above.begin(), folder);
    above.insert(above.begin(), parent.root_path());
    QListWidget* folders = dialog.DirectoryListBox1;
    ASSERT_EQ(dialog.CurrentFolderRow(), static_cast<int>(above.size()) - 1);
    ASSERT_EQ(folders->count(), static_cast<int>(above.size()) + 1);
    EXPECT_EQ(folders->currentRow(), dialog.CurrentFolderRow());
    for (int row = 0; row < folders->count(); ++row) {
        const bool sub = row == folders->count() - 1;
        EXPECT_EQ(dialog.FolderOfRow(row), sub ? parent / "夏" / "花火" : above[row]) << row;
        const QString text = folders->item(row)->text();
        // Trimming takes off the indent alone, so the difference in length is its width: two
        // spaces a level, none for the root and 6 for row 3.
        EXPECT_EQ(text.size() - text.trimmed().size(), 2 * row) << "one step deeper each row";
    }
    EXPECT_EQ(folders->item(dialog.CurrentFolderRow())->text().trimmed(), QStringLiteral("夏"));
    EXPECT_EQ(folders->item(folders->count() - 1)->text().trimmed(), QStringLiteral("花火"));
    EXPECT_EQ(dialog.DirLabel->toolTip(), QString::fromStdString((parent / "夏").string()));
    EXPECT_FALSE(dialog.DirLabel->text().isEmpty());

    // A folder above is one activation away.
    folders->setCurrentRow(dialog.CurrentFolderRow() - 2);
    QTest::keyClick(folders, Qt::Key_Return);
    EXPECT_EQ(dialog.GetDirectory(), program_);
    EXPECT_EQ(dialog.DirLabel->toolTip(), QString::fromStdString(program_.string()));
}

TEST(FolderMaskTest, PatternsMatchWholeNamesWithoutRegardToCase) {
    // A name has to match only one of the patterns.
    const std::vector<std::string> mask = {"*.srb", "*.sks"};
    EXPECT_TRUE(screens::MatchesMask("菊.SRB", mask));
    EXPECT_TRUE(screens::MatchesMask("a.b.sks", mask));
    // The pattern must reach the end of the name, so the extra ~ spoils the match; in the next
    // name the dot is missing.
    EXPECT_FALSE(screens::MatchesMask("a.srb~", mask));
    EXPECT_FALSE(screens::MatchesMask("asrb", mask));
    EXPECT_TRUE(screens::MatchesMask("x1.prg", {"x?.prg"}));
    // A question mark stands for exactly one character, and here there are two between the x and
    // the dot.
    EXPECT_FALSE(screens::MatchesMask("x12.prg", {"x?.prg"}));
}

}  // namespace
