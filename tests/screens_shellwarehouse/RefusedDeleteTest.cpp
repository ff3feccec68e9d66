// A delete from the shell warehouse whose file cannot be removed: the player is told, and the
// shell or set piece stays listed and chosen with its thumbnail and its file; once the file can
// go, the same press deletes it whole.
#include "model/programmes/ProgramSetPieces.hpp"
#include "model/setpiece/SetPieceInstall.hpp"
#include "platform/media/Bmp.hpp"
#include "screens/shellwarehouse/ShellWarehouse.hpp"
#include "tests/model_setpiece/SetPieceFixtures.hpp"
#include "tests/screens_shellwarehouse/WarehouseFixture.hpp"
#include "tests/support/RemoveErrorBox.hpp"

namespace {

namespace fs = std::filesystem;
using platform::dialog::Result;
using screens::TFormA10;

// What stands in the way of the main file.
enum class Block {
    Folder,    // a folder with a file in it stands where the file was
    ReadOnly,  // the file lost its owner-write bit
};

struct RefusedCase {
    const char* label;
    int32_t list;  // the warehouse's list: 1 round shells, 5 set pieces
    const char* name;
    const char* ext;  // the main file's extension
    Block block;
    const char* reason;  // what the error box says after the path
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.label; }

class RefusedDeleteTest : public warehouse_test::WarehouseTest,
                          public ::testing::WithParamInterface<RefusedCase> {
  protected:
    void SetUp() override {
        WarehouseTest::SetUp();
        model::InstallSetPieceModel();
    }
    void TearDown() override {
        model::bridge::SetSetPieceConverter({});
        model::SetSetPieceStore(nullptr);
        model::SetSetPieceThumbnailRestorer(nullptr);
        WarehouseTest::TearDown();
    }

    // The entry of the case stored in the warehouse folder with its thumbnail.
    void StoreEntry(const RefusedCase& c) {
        if (c.list == 5) {
            auto piece = setpiece::SmallSetPiece();
            piece->name = c.name;
            ASSERT_EQ(piece->SaveToFile(MainFile(c)), model::WriteResult::Written);
            Soko().Load(model::FreeWarehouseFolder);
        } else {
            Store(MakeShell(c.name, model::TTamaType::Warimono));
        }
        ASSERT_EQ(Soko().Count(c.list), 1);
        ASSERT_TRUE(fs::is_regular_file(MainFile(c)));
        // The thumbnail a save on an 8-bit screen leaves beside the file.
        platform::gdi::Bitmap8 picture;
        picture.width = picture.height = 4;
        picture.colours = 2;
        picture.pixels.assign(16, 1);
        ASSERT_TRUE(platform::gdi::SaveBmp8(Thumbnail(c), picture));
    }
    static fs::path MainFile(const RefusedCase& c) {
        return model::PathIn(model::FreeWarehouseFolder, std::string(c.name) + c.ext);
    }
    static fs::path Thumbnail(const RefusedCase& c) {
        return model::PathIn(model::FreeWarehouseFolder, std::string(c.name) + ".bmp");
    }
    static void SetBlocked(const RefusedCase& c, bool blocked) {
        const fs::path file = MainFile(c);
        if (c.block == Block::ReadOnly) {
            fs::permissions(file, fs::perms::owner_write,
                            blocked ? fs::perm_options::remove : fs::perm_options::add);
        } else if (blocked) {
            fs::remove(file);
            fs::create_directories(file);
            std::ofstream(file / "keep") << "x";
        } else {
            fs::remove_all(file);
        }
    }
};

TEST_P(RefusedDeleteTest, TheEntryStaysWithItsFilesAndThePlayerIsTold) {
    const RefusedCase& c = GetParam();
    StoreEntry(c);
    auto* form = new TFormA10(hub.get());
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->SetMode(TFormA10::kModeWarehouse);
    form->show();
    QApplication::processEvents();
    const auto tab = static_cast<size_t>(c.list - 1);
    form->PageTabs->SetTabIndex(static_cast<int>(tab));
    QTest::mouseClick(form->Panel[tab][0], Qt::LeftButton);
    ASSERT_EQ(form->SelectedTab(), c.list);
    SetBlocked(c, true);

    platform::dialog::ClearRecordedForTest();
    platform::dialog::QueueAnswersForTest({Result::Ok});
    QTest::mouseClick(form->btnDelete, Qt::LeftButton);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "花火を削除します。よろしいですか。");
    ExpectRemoveErrorBox(boxes[1], MainFile(c).string() + c.reason);
    EXPECT_TRUE(fs::exists(MainFile(c)));
    EXPECT_TRUE(fs::is_regular_file(Thumbnail(c))) << "the thumbnail stays with its entry";
    EXPECT_EQ(Soko().Count(c.list), 1);
    EXPECT_EQ(form->SorbelName[tab][0]->text(), QString::fromUtf8(c.name));
    EXPECT_FALSE(form->SlotImage(c.list, 0).isNull());
    EXPECT_EQ(form->SelectedTab(), c.list) << "still chosen, ready for another try";
    EXPECT_TRUE(form->btnDelete->isEnabled());

    // Once the file can go, the same press takes the entry with all of its files.
    SetBlocked(c, false);
    platform::dialog::ClearRecordedForTest();
    platform::dialog::QueueAnswersForTest({Result::Ok});
    QTest::mouseClick(form->btnDelete, Qt::LeftButton);
    EXPECT_EQ(platform::dialog::RecordedForTest().size(), 1u) << "only the question";
    EXPECT_EQ(Soko().Count(c.list), 0);
    EXPECT_FALSE(fs::exists(MainFile(c)));
    EXPECT_FALSE(fs::exists(Thumbnail(c)));
    EXPECT_TRUE(form->SorbelName[tab][0]->text().isEmpty());
    form->close();
}

INSTANTIATE_TEST_SUITE_P(
    ShellWarehouse, RefusedDeleteTest,
    ::testing::Values(
        RefusedCase{"ShellBehindAFolder", 1, "菊", ".srb", Block::Folder, "は削除できません。"},
        RefusedCase{"ReadOnlyShell", 1, "牡丹", ".srb", Block::ReadOnly,
                    "は読取専用ファイルです。"},
        RefusedCase{"SetPieceBehindAFolder", 5, "滝", ".sks", Block::Folder, "は削除できません。"},
        RefusedCase{"ReadOnlySetPiece", 5, "滝", ".sks", Block::ReadOnly,
                    "は読取専用ファイルです。"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.label; });

}  // namespace
