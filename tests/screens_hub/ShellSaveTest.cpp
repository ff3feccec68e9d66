// Saving a shell from its workshop through the hub: the file, its thumbnail, the warehouse, and the
// names that must never overwrite another shell silently.
#include <gtest/gtest.h>

#include <QTest>

#include "model/shells/SorbelSoko.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Text.hpp"
#include "platform/forms/FileDialogs.hpp"
#include "screens/hub/ShellSaveName.hpp"
#include "screens/shared/FormSize.hpp"
#include "screens/shared/Form11.hpp"
#include "screens/shellworkshops/FinishShell.hpp"
#include "screens/shellworkshops/Form1.hpp"
#include "tests/model_shell/ShellFixtures.hpp"
#include "tests/screens_hub/HubFixture.hpp"

namespace {

namespace fs = std::filesystem;
using platform::dialog::Result;

TEST(ShellSaveName, CutsAtTheFirstDotAndAtTheNameLimit) {
    EXPECT_EQ(screens::ShellSaveName("Yozora.SRB"), "Yozora");
    EXPECT_EQ(screens::ShellSaveName("a.b.srb"), "a");
    EXPECT_EQ(screens::ShellSaveName(".x"), "");
    // 53 kanji are 106 bytes: the cut keeps 52 whole ones (104 bytes).
    std::string kanji;
    for (int i = 0; i < 53; ++i) kanji += "花";
    const std::string cut = screens::ShellSaveName(kanji + ".srb");
    EXPECT_EQ(platform::text::ToCp932(cut).size(), 104u);
    EXPECT_EQ(cut, kanji.substr(0, 52 * 3));
}

class ShellSaveTest : public HubTest {
  protected:
    // Opens the round-shell workshop with a new 8号 shell holding stars in two layers.
    void OpenFilledRoundShell() {
        WhenModal([](QWidget* modal) { dynamic_cast<screens::TForm9*>(modal)->btnOK->click(); });
        ClickHub({80, 90});
        ASSERT_NE(screens::Form1, nullptr);
        ASSERT_NE(model::WorkTama, nullptr);
        for (const model::TPoint p : {model::TPoint{0, -110}, model::TPoint{0, -50}}) {
            auto star = shells::Kake(1);
            ASSERT_NE(model::WorkTama->PutStar(star, p, 1), nullptr);
        }
        ASSERT_EQ(model::WorkTama->LayerCount(), 2);
    }
    fs::path Folder() const { return model::FreeWarehouseFolder; }
};

TEST_F(ShellSaveTest, ASavedShellIsInTheWarehouseAndItsFolderAndReopensEqual) {
    OpenFilledRoundShell();
    const int32_t stars = model::WorkTama->TotalStarCount();
    platform::forms::QueueFileDialogAnswersForTest({Folder() / "Yozora.SRB"});
    EXPECT_TRUE(hub_->SaveWork());
    EXPECT_EQ(model::WorkTama, nullptr);  // the warehouse owns it now
    EXPECT_TRUE(model::Asset->warehouse->NameExists("Yozora"));
    EXPECT_TRUE(fs::exists(model::PathIn(Folder(), "Yozora.srb")));
    EXPECT_TRUE(fs::exists(model::PathIn(Folder(), "Yozora.bmp")));

    model::TSorbelSoko reopened;
    reopened.Load(Folder());
    ASSERT_EQ(reopened.Count(1), 1);
    const model::TSokoSorbel* shell = reopened.GetItem(1, 0);
    EXPECT_EQ(shell->name, "Yozora");
    EXPECT_EQ(shell->LayerCount(), 2);
    EXPECT_EQ(shell->TotalStarCount(), stars);
    EXPECT_EQ(shell->size, 8);
}

TEST_F(ShellSaveTest, ANameInUseIsReplacedOnlyWhenThePlayerSaysSo) {
    OpenFilledRoundShell();
    platform::forms::QueueFileDialogAnswersForTest({Folder() / "Yozora.SRB"});
    ASSERT_TRUE(hub_->SaveWork());
    hub_->itemExitClick();
    QApplication::processEvents();

    OpenFilledRoundShell();
    model::TSorbelTama* second = model::WorkTama;
    // Another spelling of the same name still meets the shell that has it.
    platform::dialog::ClearRecordedForTest();
    platform::dialog::QueueAnswersForTest({Result::No});
    platform::forms::QueueFileDialogAnswersForTest({Folder() / "yozora.srb"});
    EXPECT_FALSE(hub_->SaveWork());
    EXPECT_EQ(model::WorkTama, second);
    ASSERT_EQ(platform::dialog::RecordedForTest().size(), 1u);
    EXPECT_EQ(platform::dialog::RecordedForTest()[0].text, "yozoraを上書きしますか？");
    EXPECT_EQ(model::Asset->warehouse->Count(1), 1);

    platform::dialog::QueueAnswersForTest({Result::Yes});
    platform::forms::QueueFileDialogAnswersForTest({Folder() / "Yozora.SRB"});
    EXPECT_TRUE(hub_->SaveWork());
    EXPECT_EQ(model::Asset->warehouse->Count(1), 1);  // one entry of that name, never two
}

TEST_F(ShellSaveTest, ANameThatIsEmptyAfterItsCutSavesNothing) {
    OpenFilledRoundShell();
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
    model::SetGameMode(model::TGameMode::Free);
}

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
