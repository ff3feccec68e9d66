// The program's start: one copy, the user's name and folders, the hub, and the clean-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QListWidget>
#include <QTest>
#include <fstream>

#include "model/assets/Asset.hpp"
#include "model/bridge/EngineBridge.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Mutex.hpp"
#include "screens/hub/HubForm.hpp"
#include "screens/start/ProgramMain.hpp"
#include "screens/start/UserNameForm.hpp"
#include "tests/screens_start/StartFixture.hpp"
#include "tests/support/RemoveErrorBox.hpp"

namespace {

namespace fs = std::filesystem;
using platform::dialog::Result;

// The command line of a start without the opening.
constexpr const char* kNoOpening = "Sorbel by VIZODI";

// Lets a whole start run without a user. The name form gets the name typed into its edit and
// answers OK, or Cancel if the edit ends up empty, and the hub is closed as soon as its turn
// comes. hubShown is written only in the hub's turn, so a caller's false stays false when the
// start ends earlier.
screens::ProgramHooks TypeName(const std::string& name, bool* hubShown = nullptr) {
    screens::ProgramHooks hooks;
    // Captured by value because the hooks outlive this call; hubShown is a bare pointer, so its
    // target must live until RunProgram has returned.
    hooks.showNameForm = [name](screens::TFormJ0& form) {
        form.edtUserName->setText(QString::fromStdString(name));
        return form.edtUserName->text().isEmpty() ? int(platform::forms::mrCancel)
                                                  : int(platform::forms::mrOk);
    };
    hooks.runHub = [hubShown](screens::TFormFree& hub) {
        // Read before the close, which takes the window off the screen.
        if (hubShown) *hubShown = hub.isVisible();
        hub.close();  // "終了しますか？" is answered OK
    };
    return hooks;
}

class ProgramStartTest : public StartTest {};

TEST_F(ProgramStartTest, FirstStartCreatesTheUsersFoldersAndRecord) {
    bool hubShown = false;
    EXPECT_EQ(screens::RunProgram(kNoOpening, TypeName("taro", &hubShown)), 0);
    EXPECT_TRUE(hubShown);
    const fs::path user = program_ / "UserData" / "Game" / "taro";
    EXPECT_TRUE(fs::exists(user / "UserData.dat"));
    EXPECT_TRUE(fs::is_directory(program_ / "UserData" / "Sorbel" / "taroの花火倉庫"));
    const auto boxes = platform::dialog::RecordedForTest();
    // The asserted count guards the indexing below. One box asks about the unknown name, the other
    // comes from closing the hub.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "新たにユーザー名を追加しますか？");
    EXPECT_EQ(boxes[1].text, "終了しますか？");
    // Free mode ends with the program.
    EXPECT_EQ(model::GameMode, model::TGameMode::Unloaded);
    EXPECT_EQ(model::Asset, nullptr);
}

TEST_F(ProgramStartTest, ASecondInstanceShowsItsMessageAndEnds) {
    // The test takes the program's mutex itself and so plays the first copy. The local keeps it
    // for the whole test, so RunProgram finds the name already owned.
    auto first = platform::mutex::NamedMutex::Acquire("vsorb");
    ASSERT_TRUE(first.owned());
    bool asked = false;
    screens::ProgramHooks hooks;
    // Only notes that it was called. No hub hook is set, because this start has to end before
    // either form is needed.
    hooks.showNameForm = [&asked](screens::TFormJ0&) {
        asked = true;
        return int(platform::forms::mrCancel);
    };
    EXPECT_EQ(screens::RunProgram(kNoOpening, hooks), 0);
    EXPECT_FALSE(asked);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "「Zentora Series Lumivar」はすでに起動しています。");
    // The check for another copy comes before any folder is made. A cancelled name, in contrast,
    // leaves an empty UserData/Game behind.
    EXPECT_FALSE(fs::exists(program_ / "UserData"));
}

TEST_F(ProgramStartTest, CancelEndsWithNothingCreatedForTheUser) {
    EXPECT_EQ(screens::RunProgram(kNoOpening, TypeName("")), 0);
    // is_empty throws for a missing path, so this also demands that the data folders were made
    // before the name was asked.
    EXPECT_TRUE(fs::is_empty(program_ / "UserData" / "Game"));
    // A new name whose question is cancelled ends the program too, without its folder.
    platform::dialog::QueueAnswersForTest({Result::Cancel});
    bool hubShown = false;
    EXPECT_EQ(screens::RunProgram(kNoOpening, TypeName("hanako", &hubShown)), 0);
    EXPECT_FALSE(hubShown);
    EXPECT_FALSE(fs::exists(program_ / "UserData" / "Game" / "hanako"));
}

TEST_F(ProgramStartTest, LeftoverWorkingCopiesAndEngineFilesAreCleanedUp) {
    // The order matters: SetupUserFolders works for the current UserName, and the warehouse path
    // used below is known only after it.
    ASSERT_TRUE(model::SetupDataFolders());
    model::UserName = "taro";
    ASSERT_TRUE(model::SetupUserFolders());
    platform::dialog::ClearRecordedForTest();
    const fs::path data = program_ / "data";
    fs::create_directories(data);
    const auto touch = [](const fs::path& p) { std::ofstream(p) << "x"; };
    // Each file to be removed has a neighbour that must survive: .tmpx starts like .tmp, and .sks
    // differs from .sk~ in its last character only. A pattern that matches too loosely fails here.
    touch(data / "shikake1.tmp");
    touch(data / "keep.tmpx");
    touch(model::FreeWarehouseFolder / "滝.sk~");
    touch(model::FreeWarehouseFolder / "滝.sks");
    // Forgets the paths set up above, so the program has to work them out again from the typed
    // name.
    model::ResetUserFolders();
    EXPECT_EQ(screens::RunProgram(kNoOpening, TypeName("taro")), 0);
    EXPECT_FALSE(fs::exists(data / "shikake1.tmp"));
    EXPECT_TRUE(fs::exists(data / "keep.tmpx"));
    // Built from the program folder, not read from the model, so the check does not lean on paths
    // that RunProgram may have changed.
    const fs::path warehouse = program_ / "UserData" / "Sorbel" / "taroの花火倉庫";
    EXPECT_FALSE(fs::exists(warehouse / "滝.sk~"));
    EXPECT_TRUE(fs::exists(warehouse / "滝.sks"));
}

TEST_F(ProgramStartTest, TemporaryFilesOfSavesKilledHalfWayAreGoneOnceTheProgramRuns) {
    ASSERT_TRUE(model::SetupDataFolders());
    model::UserName = "taro";
    ASSERT_TRUE(model::SetupUserFolders());
    platform::dialog::ClearRecordedForTest();
    const auto touch = [](const fs::path& p) { std::ofstream(p) << "x"; };
    // A process id above the kernel's largest: that writer is surely gone.
    const std::string dead = ".~4194305-3.part";
    // A temporary name is the target's file name, then .~, the writer's process id, a dash, a
    // number and .part, as in Yozora.srb.~4194305-3.part. The five files cover the shell and
    // program warehouses, the places of the star file and the user record, and the home folder.
    const std::vector<fs::path> leftovers = {
        model::FreeWarehouseFolder / ("Yozora.srb" + dead),
        model::FreeProgramFolder / ("花火A.prg" + dead),
        model::FreeStarPath.string() + dead,
        model::UserDataPath.string() + dead,
        platform::fs::HomeFolder() / ("registry.txt" + dead),
    };
    // In order: an x where the process id belongs, no id part at all, the id of the parent
    // process, which is alive during the test, and a well-formed dead name directly under Game
    // instead of in a user's folder.
    const std::vector<fs::path> others = {
        // Not our temporary names, and one of a writer that still runs.
        model::FreeWarehouseFolder / "Yozora.srb.~x-3.part",
        model::FreeWarehouseFolder / "Yozora.part",
        model::FreeWarehouseFolder / ("Yozora.srb.~" + std::to_string(::getppid()) + "-0.part"),
        program_ / "UserData" / "Game" / ("x" + dead),  // not a folder of ours
    };
    for (const auto& file : leftovers) touch(file);
    for (const auto& file : others) touch(file);
    // Both lists already hold finished paths, so they must be built before this reset.
    model::ResetUserFolders();

    screens::ProgramHooks hooks = TypeName("taro");
    std::vector<fs::path> left;
    // Looks while the hub runs, since a check after RunProgram could not tell a clean-up at the
    // start from one at the end. It replaces the hook from TypeName and therefore has to close the
    // hub itself.
    hooks.runHub = [&](screens::TFormFree& hub) {
        for (const auto& file : leftovers) {
            if (fs::exists(file)) left.push_back(file);
        }
        hub.close();
    };
    EXPECT_EQ(screens::RunProgram(kNoOpening, hooks), 0);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(left.empty()) << left.front();
    for (const auto& file : others) EXPECT_TRUE(fs::exists(file)) << file;
}

TEST_F(ProgramStartTest, SettingsReachTheShowsAndTheSoundSwitch) {
    screens::ProgramHooks hooks = TypeName("taro");
    model::bridge::ShowQualities during{};
    hooks.runHub = [&during](screens::TFormFree& hub) {
        model::Asset->userRecord.fireworksQuality = 2;
        // Copied out here because the asset is gone once RunProgram returns.
        during = model::bridge::GetShowQualities();
        hub.close();
    };
    EXPECT_EQ(screens::RunProgram(kNoOpening, hooks), 0);
    // A new user starts with the record's defaults: fireworks high, sound medium.
    EXPECT_EQ(during.fireworks, 0);
    EXPECT_EQ(during.sound, 1);
}

TEST(SkipOpeningMarker, NeedsItsLeadingSpace) {
    EXPECT_TRUE(screens::HasSkipOpeningMarker("Sorbel by VIZODI"));
    // The marker may stand anywhere in the command line, with other text on both sides, but its
    // case must match.
    EXPECT_TRUE(screens::HasSkipOpeningMarker("Sorbel -x by VIZODI -y"));
    EXPECT_FALSE(screens::HasSkipOpeningMarker("Sorbel by vizodi"));
    EXPECT_FALSE(screens::HasSkipOpeningMarker("by VIZODI"));
}

class NameFormDeleteTest : public StartTest {
  protected:
    // Chooses the first user in the list and presses 削除, answering its question with OK; the
    // message boxes the press showed.
    static std::vector<platform::dialog::Request> DeleteFirstUser(screens::TFormJ0& form) {
        // Drops earlier boxes, so the returned list holds those of this press alone.
        platform::dialog::ClearRecordedForTest();
        QListWidget* list = form.lstUserName;
        // Item rectangles are in viewport coordinates, so the click goes to the viewport. The form
        // must be shown and its list must not be empty.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        EXPECT_TRUE(form.btnDelete->isEnabled());
        // Queued before the press, because the question is answered while the click is being
        // handled.
        platform::dialog::QueueAnswersForTest({Result::Ok});
        QTest::mouseClick(form.btnDelete, Qt::LeftButton);
        return platform::dialog::RecordedForTest();
    }
};

TEST_F(NameFormDeleteTest, DeleteRemovesOnlyThatUsersFolder) {
    ASSERT_TRUE(model::SetupDataFolders());
    for (const char* name : {"alice", "bob"}) {
        model::UserName = name;
        ASSERT_TRUE(model::SetupUserFolders());
    }
    platform::dialog::ClearRecordedForTest();
    // The list is filled from the user folders when the form is built, so they have to exist by
    // now.
    screens::TFormJ0 form;
    ASSERT_EQ(form.lstUserName->count(), 2);
    form.lstUserName->setCurrentRow(0);
    form.edtUserName->setText("alice");
    // Cancel keeps everything.
    platform::dialog::QueueAnswersForTest({Result::Cancel});
    form.btnDeleteClick();
    EXPECT_TRUE(fs::exists(model::GameUsersFolder / "alice"));
    platform::dialog::QueueAnswersForTest({Result::Ok});
    form.btnDeleteClick();
    EXPECT_FALSE(fs::exists(model::GameUsersFolder / "alice"));
    EXPECT_TRUE(fs::exists(model::GameUsersFolder / "bob"));
    EXPECT_EQ(form.lstUserName->count(), 1);
    // The selection moves on to the remaining user, and the edit follows it.
    EXPECT_EQ(form.edtUserName->text().toStdString(), "bob");
    // The question names the user it deletes.
    const auto boxes = platform::dialog::RecordedForTest();
    // One question was cancelled and one accepted; index 1 is the accepted one.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].text.find("alice"), std::string::npos);
    // Deleting the only user empties the edit and disables both buttons.
    form.lstUserName->setCurrentRow(0);
    platform::dialog::QueueAnswersForTest({Result::Ok});
    form.btnDeleteClick();
    EXPECT_EQ(form.lstUserName->count(), 0);
    EXPECT_TRUE(form.edtUserName->text().isEmpty());
    EXPECT_FALSE(form.btnOK->isEnabled());
    EXPECT_FALSE(form.btnDelete->isEnabled());
}

TEST_F(NameFormDeleteTest, AUserWhoseRecordCannotGoStaysWithAllOfTheFolder) {
    ASSERT_TRUE(model::SetupDataFolders());
    model::UserName = "alice";
    ASSERT_TRUE(model::SetupUserFolders());
    const fs::path user = model::GameUsersFolder / "alice";
    // A folder with a file in it stands where the user record is.
    const fs::path record = user / "UserData.dat";
    // Plain removal fails on a folder that is not empty, which makes the record impossible to
    // delete.
    fs::create_directories(record);
    std::ofstream(record / "keep") << "x";
    std::ofstream(user / "Star" / "StarSoko.str") << "x";
    screens::TFormJ0 form;
    form.show();
    const auto boxes = DeleteFirstUser(form);
    // The question comes first, then the error about the record.
    ASSERT_EQ(boxes.size(), 2u);
    ExpectRemoveErrorBox(boxes[1], record.string() + "は削除できません。");
    EXPECT_TRUE(fs::exists(record / "keep"));
    // The record is tried first, and a failure stops the deletion before anything else in the
    // folder is touched.
    EXPECT_TRUE(fs::exists(user / "Star" / "StarSoko.str")) << "the rest waits for the record";
    // The user stays listed and selected, so the deletion can simply be tried again.
    ASSERT_EQ(form.lstUserName->count(), 1);
    EXPECT_EQ(form.lstUserName->currentRow(), 0);
    EXPECT_EQ(form.edtUserName->text(), QStringLiteral("alice"));
    EXPECT_TRUE(form.btnDelete->isEnabled());

    // Once the record can go, the same press takes the whole folder.
    fs::remove_all(record);
    (void)DeleteFirstUser(form);
    EXPECT_FALSE(fs::exists(user));
    EXPECT_EQ(form.lstUserName->count(), 0);
}

TEST_F(NameFormDeleteTest, TheQuestionSaysTheWarehousesStayAndTheyDo) {
    ASSERT_TRUE(model::SetupDataFolders());
    model::UserName = "alice";
    ASSERT_TRUE(model::SetupUserFolders());
    const fs::path shells = model::FreeWarehouseFolder;
    std::ofstream(shells / "Yozora.srb") << "x";
    screens::TFormJ0 form;
    form.show();
    const auto boxes = DeleteFirstUser(form);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "ユーザー「alice」のユーザデータを削除しますか？\n"
              "花火倉庫・星倉庫・プログラム倉庫は削除されずに残り、同じ名前でまた使えます。");
    EXPECT_FALSE(fs::exists(model::GameUsersFolder / "alice"));
    // The warehouses lie under UserData/Sorbel, outside the user's folder in Game, so deleting
    // that folder does not reach them.
    EXPECT_TRUE(fs::exists(shells / "Yozora.srb"));
}

}  // namespace
