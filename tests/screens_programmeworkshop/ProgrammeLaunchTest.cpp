// A programme from the workshop to the show: three launches on a music track composed, stored
// through the hub's save dialog, opened again from the programme warehouse, and launched as a
// whole show through the real engine, headless under the virtual clock, to its end.
#include <QListWidget>
#include <QTimer>
#include <optional>

#include "model/bridge/EngineBridge.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Library.hpp"
#include "screens/programmewarehouse/ProgrammeWarehouse.hpp"
#include "tests/screens_programmeworkshop/ProgrammeFixture.hpp"
#include "tests/support/EngineLibrary.hpp"
#include "tests/support/EngineProbes.hpp"
#include "tests/support/ScriptedShows.hpp"

namespace {

namespace fs = std::filesystem;
using programme_test::ProgrammeTest;
using screens::TFormB1;

namespace probe = lumivar_test::probe;
constexpr int32_t kResultScene = 110;

class ProgrammeLaunchTest : public ProgrammeTest {
  protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        // The show ends by itself into its result screen (2 s after its music, track 2 of 2:43,
        // at 15 frames a second); Esc leaves it.
        scripted.emplace(program_ / "input.txt", lumivar_test::EscAt(3000));
        model::bridge::SetAfterShowHookForTest(
            [this](const ShowRequest& request, const platform::library::Library& engine) {
                auto read = lumivar_test::EngineLibrary::ProbeOf(engine);
                Shown seen;
                seen.kind = request.kind;
                if (request.numberEntry > 0) {
                    const ShowEntry& entry = *request.pEntry;
                    seen.music = entry.music;
                    for (int32_t i = 0; i < entry.numberLaunch; ++i) {
                        seen.launchX.push_back(entry.pLaunch[i].x);
                    }
                }
                if (read != nullptr) {
                    seen.scene = read(probe::kScene);
                    seen.previousScene = read(probe::kPreviousScene);
                    seen.bursts = read(probe::kShellBursts);
                }
                for (QWidget* window : watched) seen.visible.push_back(window->isVisible());
                shows.push_back(seen);
            });
    }
    void TearDown() override {
        scripted.reset();
        ProgrammeTest::TearDown();
    }

    // Chooses row `row` of the music chooser.
    static void ChooseMusic(TFormB1* form, int row) {
        QTimer::singleShot(0, [row] {
            QWidget* chooser = QApplication::activeModalWidget();
            ASSERT_NE(chooser, nullptr);
            chooser->findChild<QListWidget*>("MusicListBox")->setCurrentRow(row);
            QTest::mouseClick(chooser->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        });
        QTest::mouseClick(form->btnSelMusic, Qt::LeftButton);
    }

    struct Shown {
        int32_t kind = 0;
        int32_t music = 0;
        std::vector<int32_t> launchX;
        int32_t scene = 0;
        int32_t previousScene = 0;
        int32_t bursts = 0;
        std::vector<bool> visible;  // of `watched` during the show
    };
    std::vector<QWidget*> watched;
    std::vector<Shown> shows;
    std::optional<lumivar_test::ScriptedShows> scripted;
};

TEST_F(ProgrammeLaunchTest, ComposedStoredReopenedAndLaunchedToItsEnd) {
    TFormB1* form = OpenWorkshop();
    ASSERT_NE(form, nullptr);
    ChooseMusic(form, 0);  // "Beams", the disc's track 2
    ASSERT_TRUE(screens::CurrentProgram);
    ASSERT_EQ(screens::CurrentProgram->cdTrack, 2);
    Drop(form, "一番", 300, 30);
    Drop(form, "二番", -300, 10);
    Drop(form, "三番", 0, 20);
    const auto composed = Launches(*screens::CurrentProgram);
    ASSERT_EQ(composed.size(), 3u);

    // 完成: the hub's save dialog stores it and the workshop closes.
    platform::forms::QueueFileDialogAnswersForTest({model::FreeProgramFolder / "夜空.PRG"});
    QTest::mouseClick(form->btnKansei, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(screens::FormB1);
    EXPECT_FALSE(screens::CurrentProgram);
    EXPECT_EQ(model::ScreenState, model::kScreenHub);
    const auto dialogs = platform::forms::RecordedFileDialogsForTest();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "プログラムの保存");
    EXPECT_EQ(dialogs[0].fileName, "プログラム1");
    ASSERT_TRUE(fs::exists(model::FreeProgramFolder / "夜空.PRG"));

    // Opened again from the programme warehouse.
    QTimer::singleShot(0, [] {
        auto* warehouse = dynamic_cast<screens::TFormB6*>(QApplication::activeModalWidget());
        ASSERT_NE(warehouse, nullptr);
        warehouse->PanelClick(0);
        QTest::mouseClick(warehouse->btnModify, Qt::LeftButton);
    });
    hub->FormMouseMove({560, 250});
    hub->FormClick({560, 250});
    Settle();
    form = screens::FormB1;
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(screens::CurrentProgram);
    EXPECT_EQ(screens::CurrentProgram->name, "夜空");
    EXPECT_EQ(screens::CurrentProgram->cdTrack, 2);
    EXPECT_EQ(form->Edit1->text().toStdString(), "トラック2");
    auto sorted = composed;
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(Launches(*screens::CurrentProgram), sorted);
    ASSERT_TRUE(form->btnTest->isEnabled());

    // 打ち上げ: the whole programme flies while the workshop and the hub are hidden.
    watched = {form, hub.get()};
    sounds_.clear();
    QTest::mouseClick(form->btnTest, Qt::LeftButton);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].kind, 8);
    EXPECT_EQ(shows[0].music, 2);
    EXPECT_EQ(shows[0].launchX,
              (std::vector<int32_t>{sorted[0].first, sorted[1].first, sorted[2].first}));
    EXPECT_EQ(shows[0].bursts, 3);
    // Ended by itself into the result screen, then Esc quit.
    EXPECT_EQ(shows[0].previousScene, kResultScene);
    EXPECT_EQ(shows[0].scene, -1);
    EXPECT_EQ(shows[0].visible, (std::vector<bool>{false, false}));
    EXPECT_EQ(sounds_.front(), 9);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(hub->isVisible());
    EXPECT_EQ(model::ScreenState, model::kScreenProgramme);
    EXPECT_EQ(screens::CurrentProgram->entries.size(), 3u);

    // Refused while a launch is carried.
    screens::CarryShell(programme_test::RoundShell("x"), QImage());
    QTest::mouseClick(form->btnTest, Qt::LeftButton);
    EXPECT_EQ(shows.size(), 1u);
}

}  // namespace
