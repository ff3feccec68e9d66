// The size and settings dialogs, the form placement and the lance-size words.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "model/assets/Asset.hpp"
#include "model/bridge/EngineBridge.hpp"
#include "screens/shared/LanceSize.hpp"
#include "screens/shared/MessageWindow.hpp"
#include "screens/shared/PlaceForm.hpp"
#include "screens/shared/SettingsDialog.hpp"
#include "screens/shared/SizeDialog.hpp"
#include "screens/shared/VersionBox.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "tests/screens_start/StartFixture.hpp"

namespace {

using platform::forms::SpeedButton;

class SizeDialogTest : public StartTest {
  protected:
    void TearDown() override {
        screens::ResetWorkshopState();
        model::SetGameMode(model::TGameMode::Unloaded);
        StartTest::TearDown();
    }
    static std::vector<int> Shown(screens::TForm9& d) {
        std::vector<int> sizes;
        const std::array<std::pair<SpeedButton*, int>, 6> all = {{{d.btnSize03, 3},
                                                                  {d.btnSize05, 5},
                                                                  {d.btnSize08, 8},
                                                                  {d.btnSize10, 10},
                                                                  {d.btnSize30, 30},
                                                                  {d.btnSize50, 50}}};
        for (const auto& [button, size] : all) {
            if (!button->isHidden()) sizes.push_back(size);
        }
        return sizes;
    }
};

TEST_F(SizeDialogTest, ThrowOutShellsOfferThreeSizesAndFallBackToEight) {
    screens::NewTamaKind = 3;
    screens::TForm9 dialog;
    dialog.SetSize(3);
    dialog.FormShow();
    EXPECT_EQ(Shown(dialog), (std::vector<int>{5, 8, 10}));
    EXPECT_TRUE(dialog.btnSize08->Down());
    EXPECT_EQ(dialog.GetSize(), 8);
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    // The buttons are stacked from the group's top, 3 pixels apart.
    EXPECT_EQ(dialog.btnSize05->y(), 20);
    EXPECT_EQ(dialog.btnSize08->y(), dialog.btnSize05->geometry().bottom() + 1 + 3);
    EXPECT_EQ(dialog.GroupBox1->height(), 3 * 30 + 34);
}

TEST_F(SizeDialogTest, FiftyIsOfferedOnlyForRoundShellsOnceEveryContestIsDone) {
    ASSERT_TRUE(model::SetupDataFolders());
    model::UserName = "taro";
    ASSERT_TRUE(model::SetupUserFolders());
    model::SetGameMode(model::TGameMode::Free);
    model::TAsset asset;
    for (const bool done : {false, true}) {
        asset.userRecord.allContestsDone = done ? 1 : 0;
        for (const uint8_t kind : {uint8_t{0}, uint8_t{1}}) {
            screens::NewTamaKind = kind;
            screens::TForm9 dialog;
            dialog.SetSize(50);
            dialog.FormShow();
            const bool fifty = done && kind == 0;
            EXPECT_EQ(!dialog.btnSize50->isHidden(), fifty) << done << int(kind);
            EXPECT_EQ(dialog.GetSize(), fifty ? 50 : 8);
        }
    }
}

TEST_F(SizeDialogTest, SizeButtonsMayAllBeUpAndOkFollowsThem) {
    screens::NewTamaKind = 0;
    screens::TForm9 dialog;
    dialog.SetSize(8);
    dialog.show();
    ASSERT_TRUE(dialog.btnSize08->Down());
    // Clicking the pressed button raises it: no size is chosen, OK is off.
    QTest::mouseClick(dialog.btnSize08, Qt::LeftButton);
    EXPECT_FALSE(dialog.btnSize08->Down());
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    // Another button presses and chooses its size.
    QTest::mouseClick(dialog.btnSize30, Qt::LeftButton);
    EXPECT_TRUE(dialog.btnSize30->Down());
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    EXPECT_EQ(dialog.GetSize(), 30);
    // Pressed and released outside: nothing changes, OK still follows whether one is down.
    QTest::mousePress(dialog.btnSize05, Qt::LeftButton);
    QTest::mouseRelease(dialog.btnSize05, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_FALSE(dialog.btnSize05->Down());
    EXPECT_TRUE(dialog.btnSize30->Down());
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    EXPECT_EQ(dialog.GetSize(), 30);
}

// Where the small dialogs stand once shown: laid out first, then centred. A dialog whose height
// comes with its rows keeps the centre its caller gave it; one nobody placed stands in the middle
// of the screen, whatever window owns it (a workshop's owner is the hub shrunk to its menu bar).
TEST_F(SizeDialogTest, ShownDialogsStandCentredWhereTheirCallerOrTheScreenCentresThem) {
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    QWidget hub;
    hub.setGeometry(0, 0, 300, 20);
    hub.show();
    // Within the few pixels of a frame the window system adds once the dialog is shown.
    const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 6; };
    for (const uint8_t kind : {uint8_t{0}, uint8_t{3}}) {
        screens::NewTamaKind = kind;
        screens::TForm9 placed(&hub);
        placed.move(40, 30);
        const QPoint centre = placed.geometry().center();
        placed.show();
        EXPECT_TRUE(near(placed.geometry().center(), centre))
            << int(kind) << " " << placed.geometry().y() << " for " << centre.y();
        screens::TForm9 unplaced(&hub);
        unplaced.show();
        EXPECT_TRUE(near(unplaced.geometry().center(), screenCentre))
            << int(kind) << " " << unplaced.geometry().y();
    }
    screens::TFormA7 settings(&hub);
    settings.show();
    EXPECT_TRUE(near(settings.geometry().center(), screenCentre)) << settings.geometry().y();
    screens::TFormVersion version(&hub);
    version.show();
    EXPECT_TRUE(near(version.geometry().center(), screenCentre)) << version.geometry().y();
}

class SettingsDialogTest : public StartTest {};

TEST_F(SettingsDialogTest, ChoicesReachTheUserRecordAndTheShowsOnlyOnOk) {
    WriteInterfaceSounds(program_);
    ASSERT_TRUE(model::SetupDataFolders());
    model::LoadSoundEffects();
    model::UserName = "taro";
    ASSERT_TRUE(model::SetupUserFolders());
    model::TAsset asset;
    asset.userRecord.fireworksQuality = 7;  // anything else reads as 中
    asset.userRecord.soundQuality = 2;
    {
        screens::TFormA7 dialog;
        dialog.show();
        EXPECT_TRUE(dialog.btnVisual1->isChecked());
        EXPECT_TRUE(dialog.btnSound2->isChecked());
        EXPECT_TRUE(sounds_.empty());  // opening the dialog makes no click
        dialog.btnVisual2->click();
        EXPECT_EQ(sounds_, (std::vector<int>{7}));
        dialog.reject();
        EXPECT_EQ(dialog.GetModalResult(), platform::forms::mrCancel);
    }
    EXPECT_EQ(asset.userRecord.fireworksQuality, 7);
    {
        screens::TFormA7 dialog;
        dialog.show();
        dialog.btnVisual0->click();
        dialog.btnSound1->click();
        dialog.btnOKClick();
    }
    EXPECT_EQ(asset.userRecord.fireworksQuality, 0);
    EXPECT_EQ(asset.userRecord.soundQuality, 1);
    EXPECT_EQ(model::bridge::GetShowQualities().fireworks, 0);
    EXPECT_EQ(model::bridge::GetShowQualities().sound, 1);
    model::FreeSoundEffects();
}

TEST(LanceSize, WordsAndSizes) {
    const std::array<std::pair<const char*, int>, 5> words = {
        {{"小", 3}, {"中", 10}, {"大", 30}, {"", -9999}, {"特大", -9999}}};
    for (const auto& [word, size] : words) {
        EXPECT_EQ(screens::LanceSizeToNumber(word), size) << word;
        if (size > 0) {
            EXPECT_EQ(screens::LanceSizeName(size), word);
        }
    }
    EXPECT_EQ(screens::LanceSizeName(8), "");
}

TEST(PlaceFormTest, CentresOverTheControlOrSitsAtItsClientOrigin) {
    TestApplication();
    QWidget host;
    host.setGeometry(100, 100, 400, 300);
    host.show();
    screens::TMessageWindow wait;
    screens::PlaceForm(&host, &wait, screens::kPlaceCentre);
    const QRect outer = host.frameGeometry();
    EXPECT_EQ(wait.x(), outer.left() + (outer.width() - wait.frameGeometry().width()) / 2);
    screens::PlaceForm(&host, &wait, screens::kPlaceCentre | screens::kPlaceClientTop);
    EXPECT_EQ(wait.pos(), host.mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(wait.Label1->text().toStdString(), "着火時刻の再計算を行っています。");
}

TEST(PlacePaletteColumnTest, APaletteLeftOverTheWindowOfTheColumnMovesUnderItsFrame) {
    TestApplication();
    // The image window of a workshop, not shown yet: its frame is still to come.
    QWidget image(nullptr, Qt::Tool);
    image.setGeometry(600, 100, 121, 165);
    // A palette that an earlier screen put just under the window's bare client.
    QWidget palette(nullptr, Qt::Tool);
    palette.resize(158, 206);
    screens::PlacePaletteOnce(&palette, QPoint(600, 266));

    const QRect frame = screens::FrameOnScreen(&image);
    EXPECT_EQ(frame.bottom(), 100 + 165 - 1 + screens::kFrameAllowance);
    screens::PlacePaletteColumn(QPoint(frame.left(), frame.bottom() + 1), {{&palette, 206}}, frame);
    EXPECT_EQ(palette.pos(), QPoint(600, frame.bottom() + 1));

    // Where the player put it away from the window, it stays.
    palette.move(200, 400);
    screens::PlacePaletteColumn(QPoint(frame.left(), frame.bottom() + 1), {{&palette, 206}}, frame);
    EXPECT_EQ(palette.pos(), QPoint(200, 400));
}

}  // namespace
