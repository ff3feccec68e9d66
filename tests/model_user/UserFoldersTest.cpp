/*
 * Checks how a user's folder tree under UserData is made, found again and deleted.
 * SetupDataFolders runs first for the shared folders, then model::UserName is set and
 * SetupUserFolders makes that user's folders and fills the global paths. Dialogs are recorded
 * instead of shown and get a queued answer or their default, so a test can read back what was
 * asked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "tests/support/ModelTestFolder.hpp"

namespace fs = std::filesystem;
using platform::dialog::Result;

using UserFoldersTest = ModelFolderTest;

TEST_F(UserFoldersTest, NewUserGetsTheWholeTreeWithJapaneseNamesInUtf8) {
    ASSERT_TRUE(model::SetupDataFolders(program_));
    model::UserName = "太郎";
    ASSERT_TRUE(model::SetupUserFolders());

    // One question, answered with its default (OK).
    const auto asked = platform::dialog::RecordedForTest();
    // An assertion that stops the test, because the next lines index the first box.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "新たにユーザー名を追加しますか？");
    EXPECT_EQ(asked[0].caption, "ユーザー名の追加");
    EXPECT_EQ(asked[0].buttons, platform::dialog::Buttons::OkCancel);

    const fs::path data = program_ / "UserData";
    for (const char* folder : {"Game", "Sorbel", "Program", "Star", "Game/太郎", "Game/太郎/Sorbel",
                               "Game/太郎/Sorbel/itiba", "Game/太郎/Program", "Game/太郎/Star",
                               "Game/太郎/Star/GameStar", "Sorbel/太郎の花火倉庫",
                               "Program/太郎のプログラム倉庫", "Star/太郎_BMP"}) {
        // The char8_t cast makes fs::path read the bytes as UTF-8, whatever the narrow encoding of
        // the platform is.
        EXPECT_TRUE(fs::is_directory(data / fs::path(reinterpret_cast<const char8_t*>(folder))))
            << folder;
    }
    // The names on disk are the UTF-8 bytes, not Shift-JIS.
    bool found = false;
    for (const auto& entry : fs::directory_iterator(data / "Game")) {
        // Compares the raw bytes of the name on disk, since comparing two paths built the same way
        // could hide a wrong encoding.
        found = found || entry.path().filename().string() == "\xE5\xA4\xAA\xE9\x83\x8E";
    }
    EXPECT_TRUE(found);

    EXPECT_EQ(model::UserDataPath, data / "Game" / "太郎" / "UserData.dat");
    EXPECT_EQ(model::StarSokoPath, data / "Game" / "太郎" / "Star" / "StarSoko.str");
    EXPECT_EQ(model::StarShopPath, data / "Game" / "太郎" / "Star" / "StarShop.str");
    EXPECT_EQ(model::FreeStarPath, data / "Star" / "太郎の星倉庫.str");

    // The mode's folders follow GameMode: game-mode ones in mode 2 only.
    model::SetGameMode(model::TGameMode::Game);
    EXPECT_EQ(model::ModeStarPictureFolder(), model::GameStarPictureFolder);
    EXPECT_EQ(model::ModeStarPath(), model::StarSokoPath);
    model::SetGameMode(model::TGameMode::Free);
    EXPECT_EQ(model::ModeStarPictureFolder(), model::FreeStarPictureFolder);
    EXPECT_EQ(model::ModeWarehouseFolder(), model::FreeWarehouseFolder);
    EXPECT_EQ(model::ModeProgramFolder(), model::FreeProgramFolder);
}

TEST_F(UserFoldersTest, ExistingUserIsNotAskedAndOtherCaseFindsTheSameFolders) {
    MakeUser("Hanako");
    model::UserName = "HANAKO";
    ASSERT_TRUE(model::SetupUserFolders());
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
    // The spelling on disk wins over the one typed. Without a search that ignores case, a
    // case-sensitive file system would get a second folder and a question.
    EXPECT_EQ(model::UserFolder.parent_path().filename(), "Hanako");
}

TEST_F(UserFoldersTest, CancellingTheQuestionLeavesNoFolder) {
    ASSERT_TRUE(model::SetupDataFolders(program_));
    const fs::path cwd = fs::current_path();
    model::UserName = "次郎";
    // Replaces the default OK for the next box, so setup stops before it makes a user folder.
    platform::dialog::QueueAnswersForTest({Result::Cancel});
    EXPECT_FALSE(model::SetupUserFolders());
    EXPECT_FALSE(fs::exists(program_ / "UserData" / "Game" / "次郎"));
    EXPECT_FALSE(fs::exists(program_ / "UserData" / "Sorbel" / "次郎の花火倉庫"));
    EXPECT_EQ(fs::current_path(), cwd);
}

TEST_F(UserFoldersTest, AFolderThatCannotBeMadeIsReportedByItsPath) {
    ASSERT_TRUE(model::SetupDataFolders(program_));
    const fs::path data = program_ / "UserData";
    // A file where the folder must go stops its creation (even for root).
    for (const char* blocked : {"Game/三郎", "Sorbel/三郎の花火倉庫", "Star/三郎_BMP"}) {
        SCOPED_TRACE(blocked);
        const fs::path file = data / fs::path(reinterpret_cast<const char8_t*>(blocked));
        // The temporary stream closes at the end of the statement, so the file is in place before
        // setup runs.
        std::ofstream(file) << "x";
        platform::dialog::ClearRecordedForTest();
        model::UserName = "三郎";
        EXPECT_FALSE(model::SetupUserFolders());
        const auto boxes = platform::dialog::RecordedForTest();
        ASSERT_FALSE(boxes.empty());
        // Looks at the last box, because the question about adding a new user can come before the
        // error.
        EXPECT_EQ(boxes.back().text, file.string() + "を作成できません。");
        EXPECT_EQ(boxes.back().caption, "フォルダ作成エラー");
        // The file has to go, or the next round would stop at this path again instead of its own.
        fs::remove(file);
    }
}

TEST_F(UserFoldersTest, NamesThatAreNotOneFolderNameAreRefused) {
    ASSERT_TRUE(model::SetupDataFolders(program_));
    // Each name would reach something other than one folder directly below Game; for example ".."
    // would mean UserData itself, and deleting that would take the data of all users. Both kinds
    // of slash are refused on every platform.
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "../x"}) {
        model::UserName = name;
        EXPECT_FALSE(model::SetupUserFolders()) << name;
        EXPECT_FALSE(model::DeleteUser(name)) << name;
    }
    // Nothing was asked and nothing made; the shared folders survive.
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
    EXPECT_TRUE(fs::is_directory(program_ / "UserData" / "Game"));
    // Counts what is in Game, so a partly made folder such as "a" from "a/b" would be noticed too.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(program_ / "UserData" / "Game")) {
        ++entries;
    }
    EXPECT_EQ(entries, 0u);
    EXPECT_FALSE(fs::exists(program_ / "UserData" / "Sorbel" / "..の花火倉庫"));
}

TEST_F(UserFoldersTest, DeleteUserRemovesOnlyThatUsersFolderAndKeepsTheCurrentDirectory) {
    MakeUser("太郎");
    MakeUser("花子");
    std::ofstream(model::UserFolder / "x.txt") << "x";
    const fs::path cwd = fs::current_path();

    EXPECT_TRUE(model::DeleteUser("太郎"));
    EXPECT_FALSE(fs::exists(program_ / "UserData" / "Game" / "太郎"));
    // Looks deep into the other user's tree, so a partial deletion there would show as well.
    EXPECT_TRUE(fs::is_directory(program_ / "UserData" / "Game" / "花子" / "Star" / "GameStar"));
    EXPECT_EQ(fs::current_path(), cwd);
    EXPECT_FALSE(model::DeleteUser("太郎"));  // already gone
}

TEST_F(UserFoldersTest, DeleteUserDoesNotFollowALinkOutOfTheUsersFolder) {
    MakeUser("太郎");
    const fs::path outside = program_ / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "keep";
    // The link sits where user folders are kept, so its name alone looks like a user's. Deleting
    // through it would empty a folder outside UserData.
    fs::create_directory_symlink(outside, program_ / "UserData" / "Game" / "link");

    EXPECT_FALSE(model::DeleteUser("link"));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}
