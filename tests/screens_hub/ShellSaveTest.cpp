// Saving a shell from its workshop through the hub: the file, its thumbnail, the warehouse, and the
// names that must never overwrite another shell silently.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <fstream>
#include <functional>

#include "model/shells/SorbelSoko.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/BinIo.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/FsTestHooks.hpp"
#include "platform/core/Text.hpp"
#include "platform/forms/FileDialogs.hpp"
#include "screens/palettes/ShellInfo.hpp"
#include "screens/shared/NameDialog.hpp"
#include "screens/shared/SizeDialog.hpp"
#include "screens/shellworkshops/FinishShell.hpp"
#include "screens/shellworkshops/RoundShellWorkshop.hpp"
#include "screens/shellworkshops/ShellSaveName.hpp"
#include "tests/model_shells/ShellFixtures.hpp"
#include "tests/screens_hub/HubFixture.hpp"

namespace {

namespace fs = std::filesystem;
using platform::dialog::Result;

// The name ends at the first dot, not at the extension's: "a.b.srb" gives "a". A name that starts
// with a dot therefore becomes empty, and callers have to handle that result.
TEST(ShellSaveName, CutsAtTheFirstDotAndAtTheNameLimit) {
    EXPECT_EQ(screens::ShellSaveName("Yozora.SRB"), "Yozora");
    EXPECT_EQ(screens::ShellSaveName("a.b.srb"), "a");
    EXPECT_EQ(screens::ShellSaveName(".x"), "");
    // 53 kanji are 106 bytes: the cut keeps 52 whole ones (104 bytes).
    std::string kanji;
    for (int i = 0; i < 53; ++i) kanji += "花";
    const std::string cut = screens::ShellSaveName(kanji + ".srb");
    EXPECT_EQ(platform::text::ToCp932(cut).size(), 104u);
    // The limit counts CP932 bytes, two for each 花, but the string is UTF-8, with three bytes
    // each. The 52 characters that are kept are thus 104 bytes for the limit and 156 bytes in this
    // substr.
    EXPECT_EQ(cut, kanji.substr(0, 52 * 3));
}

class ShellSaveTest : public HubTest {
  protected:
    // Opens the round-shell workshop with a new 8号 shell holding stars in two layers.
    void OpenFilledRoundShell() {
        WhenModal([](QWidget* modal) { dynamic_cast<screens::TForm9*>(modal)->btnOK->click(); });
        // The hub takes this click only while no workshop is open, so a test that calls the helper
        // twice has to leave the first workshop in between.
        ClickHub({80, 90});
        ASSERT_NE(screens::Form1, nullptr);
        ASSERT_NE(model::WorkTama, nullptr);
        // The points lie 110 and 50 away from (0, 0), far enough apart to fall into two layers.
        // Tests compare layer and star counts after a reload, so a shell with a single layer would
        // prove less.
        for (const model::TPoint p : {model::TPoint{0, -110}, model::TPoint{0, -50}}) {
            auto star = shells::Kake(1);
            ASSERT_NE(model::WorkTama->PutStar(star, p, 1), nullptr);
        }
        ASSERT_EQ(model::WorkTama->LayerCount(), 2);
    }
    // Read anew at each call, because a save into another folder changes FreeWarehouseFolder. A
    // test that needs the earlier folder after such a save has to copy it first.
    fs::path Folder() const { return model::FreeWarehouseFolder; }
};

TEST_F(ShellSaveTest, ASavedShellIsInTheWarehouseAndItsFolderAndReopensEqual) {
    OpenFilledRoundShell();
    // Counted now, since a successful save sets WorkTama to null and leaves only the stored shell
    // to compare with.
    const int32_t stars = model::WorkTama->TotalStarCount();
    platform::forms::QueueFileDialogAnswersForTest({Folder() / "Yozora.SRB"});
    // The clock is read on both sides of the save, so the stamped date can be checked as a range
    // without knowing the exact moment.
    const double before = platform::binio::NowDateTime();
    EXPECT_TRUE(hub_->SaveWork());
    const double after = platform::binio::NowDateTime();
    EXPECT_EQ(model::WorkTama, nullptr);  // the warehouse owns it now
    EXPECT_TRUE(model::Asset->warehouse->NameExists("Yozora"));
    // The stored shell carries the time it was saved, so the shell-info palette dates it.
    const model::TSokoSorbel* stored = model::Asset->warehouse->FindByName(1, "Yozora");
    ASSERT_NE(stored, nullptr);
    EXPECT_GE(stored->date, before);
    EXPECT_LE(stored->date, after);
    EXPECT_NE(screens::DescribeShell(*stored, {}).date, "制作中");
    EXPECT_TRUE(fs::exists(model::PathIn(Folder(), "Yozora.srb")));
    EXPECT_TRUE(fs::exists(model::PathIn(Folder(), "Yozora.bmp")));

    // A second warehouse is loaded from the folder, so the following checks read what was written
    // to disk and not the entry still held in memory.
    model::TSorbelSoko reopened;
    reopened.Load(Folder());
    ASSERT_EQ(reopened.Count(1), 1);
    const model::TSokoSorbel* shell = reopened.GetItem(1, 0);
    EXPECT_EQ(shell->name, "Yozora");
    EXPECT_EQ(shell->LayerCount(), 2);
    EXPECT_EQ(shell->TotalStarCount(), stars);
    EXPECT_EQ(shell->size, 8);
    EXPECT_EQ(shell->date, stored->date);
}

// A save stamps the current time only on a shell that has no date yet. The given date must survive
// in the warehouse entry and in the file; 45000.5 is exact in binary, so plain equality is a fair
// comparison.
TEST_F(ShellSaveTest, AShellThatHasADateKeepsItWhenSavedAgain) {
    OpenFilledRoundShell();
    constexpr double kStored = 45000.5;  // as a shell taken from the warehouse carries it
    model::WorkTama->date = kStored;
    platform::forms::QueueFileDialogAnswersForTest({Folder() / "Kagiya.srb"});
    ASSERT_TRUE(hub_->SaveWork());
    const model::TSokoSorbel* stored = model::Asset->warehouse->FindByName(1, "Kagiya");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->date, kStored);
    model::TSorbelSoko reopened;
    reopened.Load(Folder());
    ASSERT_EQ(reopened.Count(1), 1);
    EXPECT_EQ(reopened.GetItem(1, 0)->date, kStored);
}

TEST_F(ShellSaveTest, ANameInUseIsReplacedOnlyWhenThePlayerSaysSo) {
    OpenFilledRoundShell();
    platform::forms::QueueFileDialogAnswersForTest({Folder() / "Yozora.SRB"});
    ASSERT_TRUE(hub_->SaveWork());
    // Leaves the first workshop so that the hub accepts the hotspot click again. The shell is
    // already stored, so no answer is queued for this step.
    hub_->itemExitClick();
    QApplication::processEvents();

    OpenFilledRoundShell();
    // The pointer is kept to show that a refused save leaves this very object in the workshop, not
    // a copy or a reloaded shell.
    model::TSorbelTama* second = model::WorkTama;
    // Another spelling of the same name still meets the shell that has it.
    platform::dialog::ClearRecordedForTest();
    platform::dialog::QueueAnswersForTest({Result::No});
    platform::forms::QueueFileDialogAnswersForTest({Folder() / "yozora.srb"});
    EXPECT_FALSE(hub_->SaveWork());
    EXPECT_EQ(model::WorkTama, second);
    ASSERT_EQ(platform::dialog::RecordedForTest().size(), 1u);
    // The question uses the name as it was typed, "yozora", although the listed shell is "Yozora",
    // and it shows the path with the folder resolved by RealFolder.
    EXPECT_EQ(platform::dialog::RecordedForTest()[0].text,
              "yozoraを上書きしますか？\n" +
                  model::PathIn(model::RealFolder(Folder()), "yozora.srb").string());
    EXPECT_EQ(model::Asset->warehouse->Count(1), 1);

    // The refusal left the workshop open with its shell, so the second attempt saves the same work
    // without opening anything again.
    platform::dialog::QueueAnswersForTest({Result::Yes});
    platform::forms::QueueFileDialogAnswersForTest({Folder() / "Yozora.SRB"});
    EXPECT_TRUE(hub_->SaveWork());
    EXPECT_EQ(model::Asset->warehouse->Count(1), 1);  // one entry of that name, never two
}

TEST_F(ShellSaveTest, AListedNameSavedIntoAnotherFolderRemovesTheListedFilesOnlyWhenAgreed) {
    OpenFilledRoundShell();
    platform::forms::QueueFileDialogAnswersForTest({Folder() / "Yozora.SRB"});
    ASSERT_TRUE(hub_->SaveWork());
    hub_->itemExitClick();
    QApplication::processEvents();
    // Resolved and stored before the second save: the question names the files by their real
    // paths, and the later checks still need the old location once the warehouse folder has
    // changed.
    const fs::path first = model::RealFolder(Folder());
    const fs::path shellFile = model::PathIn(first, "Yozora.srb");
    const fs::path thumbnail = model::PathIn(first, "Yozora.bmp");
    const auto before = platform::fs::ReadFile(shellFile);
    // The folder path ends in a separator, so the first parent_path only strips that: a/b/ becomes
    // a/b, and the second call gives a. The new folder therefore lies beside the warehouse folder,
    // not inside it.
    const fs::path other = Folder().parent_path().parent_path() / "別の倉庫";
    fs::create_directories(other);

    OpenFilledRoundShell();
    model::TSorbelTama* second = model::WorkTama;
    platform::dialog::ClearRecordedForTest();
    platform::dialog::QueueAnswersForTest({Result::No});
    platform::forms::QueueFileDialogAnswersForTest({other / "Yozora.SRB"});
    EXPECT_FALSE(hub_->SaveWork());
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Yozoraを保存すると、次のファイルを削除します。\n" +
                                 shellFile.string() + "\n" + thumbnail.string() +
                                 "\nよろしいですか？");
    EXPECT_EQ(boxes[0].caption, "上書きの確認");
    // No keeps them, and the work stays open; nothing is written in the other folder.
    EXPECT_EQ(model::WorkTama, second);
    EXPECT_EQ(platform::fs::ReadFile(shellFile), before);
    EXPECT_TRUE(fs::exists(thumbnail));
    EXPECT_TRUE(fs::is_empty(other));
    // The entry must still point at its old file after No; otherwise the list and the disk would
    // disagree about where the shell is.
    EXPECT_EQ(model::Asset->warehouse->FindByName(1, "Yozora")->sourceFile, shellFile);

    // Yes: the shell goes to the other folder and the listed one's files go.
    platform::dialog::QueueAnswersForTest({Result::Yes});
    platform::forms::QueueFileDialogAnswersForTest({other / "Yozora.SRB"});
    EXPECT_TRUE(hub_->SaveWork());
    EXPECT_FALSE(fs::exists(shellFile));
    EXPECT_FALSE(fs::exists(thumbnail));
    EXPECT_TRUE(fs::exists(model::PathIn(other, "Yozora.srb")));
    // The entry is replaced and not added a second time, even though its file now lies in another
    // folder.
    EXPECT_EQ(model::Asset->warehouse->Count(1), 1);
}

TEST_F(ShellSaveTest, ANameLongerThanAShellKeepsIsSaidBeforeAnythingIsWritten) {
    OpenFilledRoundShell();
    std::string kanji;
    for (int i = 0; i < 53; ++i) kanji += "花";
    const std::string kept = kanji.substr(0, 52 * 3);
    platform::dialog::ClearRecordedForTest();
    // No to the shortened name returns to the file dialog instead of ending the save. That is why
    // two file answers are queued with the two box answers, and why a single SaveWork call still
    // succeeds.
    platform::dialog::QueueAnswersForTest({Result::No, Result::Yes});
    platform::forms::QueueFileDialogAnswersForTest(
        {Folder() / (kanji + ".srb"), Folder() / (kanji + ".srb")});
    EXPECT_TRUE(hub_->SaveWork());
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 2u) << "asked, back to the dialog, asked again";
    EXPECT_EQ(boxes[0].caption, "名前の長さ");
    EXPECT_NE(boxes[0].text.find("104バイト（全角52文字）"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("「" + kept + "」として保存しますか？"), std::string::npos);
    EXPECT_TRUE(model::Asset->warehouse->NameExists(kept));
    EXPECT_TRUE(fs::exists(model::PathIn(Folder(), kept + ".srb")));
}

TEST_F(ShellSaveTest, ANameThatIsEmptyAfterItsCutSavesNothing) {
    OpenFilledRoundShell();
    // ShellSaveName cuts ".x" to an empty string, and the save stops there with the work still
    // open.
    platform::forms::QueueFileDialogAnswersForTest({Folder() / ".x"});
    EXPECT_FALSE(hub_->SaveWork());
    EXPECT_NE(model::WorkTama, nullptr);
    EXPECT_EQ(model::Asset->warehouse->Count(1), 0);
    // Cancel saves nothing either.
    platform::forms::QueueFileDialogAnswersForTest({std::nullopt});
    EXPECT_FALSE(hub_->SaveWork());
}

}  // namespace

TEST_F(ShellSaveTest, OutsideFreeModeTheNameDialogFinishesTheShellIntoTheModesWarehouse) {
    OpenFilledRoundShell();
    // Switched only after the workshop is open, because the fixture builds the hub in free mode.
    // FinishShell and ModeWarehouseFolder are then both called under the game mode.
    model::SetGameMode(model::TGameMode::Game);
    WhenModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<screens::TForm11*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->edtName->text().toStdString(), "割物花火1");
        dialog->edtName->setText(QStringLiteral("Hanabi"));
        dialog->btnOK->click();
    });
    EXPECT_EQ(screens::FinishShell(0), platform::forms::mrOk);
    EXPECT_EQ(model::WorkTama, nullptr);
    EXPECT_TRUE(model::Asset->warehouse->NameExists("Hanabi"));
    EXPECT_TRUE(fs::exists(model::PathIn(model::ModeWarehouseFolder(), "Hanabi.srb")));
    EXPECT_TRUE(screens::Form1->IsSaved());
    // Back to free mode, so that the fixture takes the hub down in the mode it was built in.
    model::SetGameMode(model::TGameMode::Free);
}

// Cancel and No both end without a stored shell but differ in what is left: after Cancel the same
// shell can be finished again, as the second call does, while No empties WorkTama and returns its
// own result code.
TEST_F(ShellSaveTest, DiscardingAFinishThrowsTheShellAwayAndCancelKeepsIt) {
    OpenFilledRoundShell();
    model::SetGameMode(model::TGameMode::Game);
    WhenModal([](QWidget* modal) { dynamic_cast<screens::TForm11*>(modal)->btnCancel->click(); });
    EXPECT_EQ(screens::FinishShell(0), platform::forms::mrCancel);
    EXPECT_NE(model::WorkTama, nullptr);
    WhenModal([](QWidget* modal) { dynamic_cast<screens::TForm11*>(modal)->btnNo->click(); });
    EXPECT_EQ(screens::FinishShell(0), screens::TForm11::kResultDiscard);
    EXPECT_EQ(model::WorkTama, nullptr);
    EXPECT_EQ(model::Asset->warehouse->Count(1), 0);
    model::SetGameMode(model::TGameMode::Free);
}

TEST_F(ShellSaveTest, TheSavePromptBeforeClosingKeepsTheFormOpenOnlyWhenCancelled) {
    OpenFilledRoundShell();
    model::SetGameMode(model::TGameMode::Game);
    // A plain widget is enough, because the prompt goes by the screen state and the shell being
    // worked on, not by the type of the form it closes.
    QWidget form;
    form.show();
    WhenModal([](QWidget* modal) { dynamic_cast<screens::TForm11*>(modal)->btnCancel->click(); });
    screens::CloseWithSavePrompt(&form);
    EXPECT_TRUE(form.isVisible());
    EXPECT_NE(model::WorkTama, nullptr);

    WhenModal([](QWidget* modal) { dynamic_cast<screens::TForm11*>(modal)->btnNo->click(); });
    screens::CloseWithSavePrompt(&form);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(model::WorkTama, nullptr);
    model::SetGameMode(model::TGameMode::Free);

    // Without a shell workshop open the form closes without a question.
    model::ScreenState = model::kScreenHub;
    form.show();
    screens::CloseWithSavePrompt(&form);
    EXPECT_FALSE(form.isVisible());
}

namespace {

// A place the shell file cannot be written to, and how it refuses.
struct UnwritablePlace {
    // Becomes the last part of the test's name, so it has to be unique among the places and may
    // hold only letters, digits and underscores.
    const char* what;
    bool fileExists;  // the overwrite question comes first
    // The chosen file, made unwritable under `root`.
    std::function<fs::path(const fs::path& root)> make;
};

class ShellSaveFailureTest : public ShellSaveTest,
                             public ::testing::WithParamInterface<UnwritablePlace> {
  protected:
    // The rename hook is global and would make saves in later tests fail if an assertion left the
    // test early, so it is reset here as well. Permissions return before the base tear-down runs.
    // The error_code form is needed because "locked" exists for only one of the places, and the
    // other overload would throw.
    void TearDown() override {
        platform::fs::SetFailBeforeRenameForTest(false);
        std::error_code ec;
        fs::permissions(program_ / "locked", fs::perms::owner_all, ec);
        ShellSaveTest::TearDown();
    }
};

TEST_P(ShellSaveFailureTest, LeavesTheWorkshopItsShellAndTheWarehouseAsTheyWere) {
    OpenFilledRoundShell();
    model::TSorbelTama* shell = model::WorkTama;
    const int32_t stars = shell->TotalStarCount();
    // A copy, to show later that a failed save does not move the warehouse to the folder that was
    // chosen.
    const fs::path warehouseFolder = model::FreeWarehouseFolder;
    const fs::path chosen = GetParam().make(program_);
    platform::dialog::ClearRecordedForTest();
    if (GetParam().fileExists) platform::dialog::QueueAnswersForTest({Result::Yes});
    platform::forms::QueueFileDialogAnswersForTest({chosen});
    EXPECT_FALSE(hub_->SaveWork());
    // Switched off right after the failed attempt, since the save further down has to succeed.
    platform::fs::SetFailBeforeRenameForTest(false);

    EXPECT_EQ(model::WorkTama, shell) << "the workshop keeps the shell it was editing";
    // The new name may reach the shell only once the file is written; a name left behind by the
    // failure would make unsaved work look stored.
    EXPECT_TRUE(shell->name.empty());
    EXPECT_EQ(shell->TotalStarCount(), stars);
    EXPECT_EQ(model::Asset->warehouse->Count(0), 0) << "no entry without a file";
    EXPECT_EQ(model::FreeWarehouseFolder, warehouseFolder);
    ASSERT_FALSE(platform::dialog::RecordedForTest().empty()) << "the player is told";
    ASSERT_NE(screens::Form1, nullptr);
    EXPECT_TRUE(screens::Form1->isVisible());
    // The workshop goes on working on its shell.
    QTest::mouseClick(screens::Form1->imgSorbelTama, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(model::WorkTama, shell);

    // Saved into the warehouse afterwards, the file holds every star in the stored orientation.
    platform::forms::QueueFileDialogAnswersForTest({Folder() / "Yozora.SRB"});
    ASSERT_TRUE(hub_->SaveWork());
    model::TSorbelSoko reopened;
    reopened.Load(Folder());
    ASSERT_EQ(reopened.Count(1), 1);
    EXPECT_EQ(reopened.GetItem(1, 0)->TotalStarCount(), stars);
    EXPECT_EQ(reopened.GetItem(1, 0)->LayerCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Places, ShellSaveFailureTest,
    ::testing::Values(UnwritablePlace{"ReadOnlyFile", true,
                                      [](const fs::path& root) {
                                          // The temporary stream closes at the end of this
                                          // statement, so the content is on file before the
                                          // permissions change.
                                          std::ofstream(root / "Kept.srb") << "old";
                                          // Only the file is read-only, its folder stays writable.
                                          // Replacing the file by a rename would still be allowed
                                          // by the system, so the save has to respect the file's
                                          // own permission.
                                          fs::permissions(root / "Kept.srb", fs::perms::owner_read);
                                          return root / "Kept.srb";
                                      }},
                      UnwritablePlace{"ReadOnlyFolder", false,
                                      [](const fs::path& root) {
                                          // Without write permission; for root, whom permissions do
                                          // not stop, the write fails before its rename as on a
                                          // full disk.
                                          fs::create_directory(root / "locked");
                                          // Read and execute let the folder be listed and entered,
                                          // but no file can be created in it.
                                          fs::permissions(
                                              root / "locked",
                                              fs::perms::owner_read | fs::perms::owner_exec);
                                          if (::geteuid() == 0)
                                              platform::fs::SetFailBeforeRenameForTest(true);
                                          return root / "locked" / "Yozora.srb";
                                      }},
                      UnwritablePlace{"FolderThatIsAFile", false,
                                      [](const fs::path& root) {
                                          // A regular file stands where the path needs a folder,
                                          // so opening anything below it fails whatever the user's
                                          // rights, even for root.
                                          std::ofstream(root / "plain") << "x";
                                          return root / "plain" / "Yozora.srb";
                                      }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ShellSaveTest, ASaveIntoAnotherFolderMakesItTheWarehouseFolderByItsRealName) {
    OpenFilledRoundShell();
    // Copied first, because the save changes what Folder() returns.
    const fs::path home = Folder();
    // "../Evil" typed as the name: the folder above the warehouse.
    platform::forms::QueueFileDialogAnswersForTest({home / ".." / "Evil.SRB"});
    ASSERT_TRUE(hub_->SaveWork());
    // canonical removes the ".." and follows links, which gives the real name the warehouse has to
    // use. It needs an existing path, which the parent folder is.
    const fs::path above = fs::canonical(home / "..");
    // Joining with an empty path adds the trailing separator. Path comparison goes element by
    // element, so without it the two would not be equal.
    EXPECT_EQ(model::FreeWarehouseFolder, above / "");
    EXPECT_TRUE(fs::exists(above / "Evil.srb"));
    const model::TSokoSorbel* entry = model::Asset->warehouse->GetItem(1, 0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->sourceFile, above / "Evil.srb");
}

}  // namespace
