// A shell saved into another folder moves the shell warehouse there for the session: what the
// warehouse listed before stays whole, each entry with the files of the folder it came from.
#include "model/programmes/ProgramSetPieces.hpp"
#include "model/setpiece/SetPieceInstall.hpp"
#include "platform/core/Library.hpp"
#include "platform/forms/FileDialogs.hpp"
#include "screens/shared/SizeDialog.hpp"
#include "screens/shellwarehouse/ShellWarehouse.hpp"
#include "screens/shellworkshops/RoundShellWorkshop.hpp"
#include "tests/model_setpiece/SetPieceFixtures.hpp"
#include "tests/model_shells/ShellFixtures.hpp"
#include "tests/screens_shellwarehouse/WarehouseFixture.hpp"

namespace {

namespace fs = std::filesystem;
using screens::TFormA10;

// Moves the warehouse by saving a new round shell into the parent folder, then shows, launches and
// deletes a set piece listed from the old folder. SetUp installs the set piece model, scripts
// shows to end at frame 200 and hooks in a counter that fills shownSetPieces_. SaveNewRoundShellAs
// makes the move through the hub, the workshop and the file dialog; the test then works the
// warehouse window from a WhenModal answer. TearDown ends the scripted shows and takes out the set
// piece hooks before the base fixture goes.
class FolderMoveTest : public warehouse_test::WarehouseTest {
  protected:
    void SetUp() override {
        WarehouseTest::SetUp();
        model::InstallSetPieceModel();
        ScriptShows(200);
        model::bridge::SetAfterShowHookForTest(
            [this](const ShowRequest& request, const platform::library::Library&) {
                int32_t pieces = 0;
                for (int32_t e = 0; e < request.numberEntry; ++e) {
                    const ShowEntry& entry = request.pEntry[e];
                    for (int32_t i = 0; i < entry.numberLaunch; ++i) {
                        // A launch counts when its shikakeNo is not 0, so a show of ordinary
                        // shells still adds an element, with value 0.
                        pieces += entry.pLaunch[i].shikakeNo != 0 ? 1 : 0;
                    }
                }
                shownSetPieces_.push_back(pieces);
            });
    }
    void TearDown() override {
        EndScriptedShows();
        model::bridge::SetSetPieceConverter({});
        model::SetSetPieceStore(nullptr);
        model::SetSetPieceThumbnailRestorer(nullptr);
        WarehouseTest::TearDown();
    }

    // A new round shell with stars in the workshop, opened from the hub, saved as `chosen`.
    void SaveNewRoundShellAs(const fs::path& chosen) {
        // The answer has to be waiting before the click, because the click is what brings up the
        // modal size dialog.
        WhenModal([](QWidget* modal) { dynamic_cast<screens::TForm9*>(modal)->btnOK->click(); });
        ClickHotspot(screens::HotspotCode::Warimono);
        ASSERT_NE(model::WorkTama, nullptr);
        auto star = shells::Kake(1);
        ASSERT_NE(model::WorkTama->PutStar(star, model::TPoint{0, -110}, 1), nullptr);
        // SaveWork asks for a file name; the queued path answers it and thereby picks the new
        // folder.
        platform::forms::QueueFileDialogAnswersForTest({chosen});
        ASSERT_TRUE(hub->SaveWork());
        hub->itemExitClick();
        QApplication::processEvents();
    }

    std::vector<int32_t> shownSetPieces_;
};

TEST_F(FolderMoveTest, ASetPieceListedBeforeTheMoveShowsItsThumbnailAndLaunchesWithoutAWord) {
    const fs::path home = model::FreeWarehouseFolder;
    auto piece = setpiece::SmallSetPiece();
    piece->name = "Niagara5";
    ASSERT_EQ(piece->SaveToFile(model::PathIn(home, "Niagara5.sks")), model::WriteResult::Written);
    Soko().Load(home);
    ASSERT_EQ(Soko().Count(5), 1);

    SaveNewRoundShellAs(home / ".." / "Evil.SRB");
    // canonical resolves the `..`, and joining an empty part adds the trailing separator the
    // folder is kept with. The paths would compare unequal without it.
    ASSERT_EQ(model::FreeWarehouseFolder, fs::canonical(home / "..") / "");
    // Boxes recorded during the save are dropped, so the later check for no boxes covers the
    // warehouse visit alone.
    platform::dialog::ClearRecordedForTest();

    bool seen = false;
    WhenModal([&seen](QWidget* modal) {
        auto* form = dynamic_cast<TFormA10*>(modal);
        ASSERT_NE(form, nullptr);
        seen = true;
        // Tab indices count from 0 and lists from 1: index 4 is list 5, hence Panel[4] beside
        // SlotImage(5, 0).
        form->PageTabs->SetTabIndex(4);
        EXPECT_FALSE(form->SlotImage(5, 0).isNull()) << "the set piece's thumbnail";
        QTest::mouseClick(form->Panel[4][0], Qt::LeftButton);
        QTest::mouseClick(form->btnFire, Qt::LeftButton);
        QTest::mouseClick(form->btnCancel, Qt::LeftButton);
    });
    ClickHotspot(screens::HotspotCode::ShellWarehouse);
    ASSERT_TRUE(seen);

    EXPECT_TRUE(platform::dialog::RecordedForTest().empty())
        << platform::dialog::RecordedForTest().front().text;
    // A single element of value 1 means that one show ran and that it held one set piece launch.
    EXPECT_EQ(shownSetPieces_, std::vector<int32_t>{1}) << "the set piece flew";
    EXPECT_TRUE(fs::exists(model::PathIn(home, "Niagara5.bmp"))) << "beside its own file";
    EXPECT_FALSE(fs::exists(model::PathIn(model::FreeWarehouseFolder, "Niagara5.bmp")));

    // Deleting it takes its own files.
    Soko().Delete(5, 0);
    EXPECT_FALSE(fs::exists(model::PathIn(home, "Niagara5.sks")));
    EXPECT_FALSE(fs::exists(model::PathIn(home, "Niagara5.bmp")));
}

}  // namespace
