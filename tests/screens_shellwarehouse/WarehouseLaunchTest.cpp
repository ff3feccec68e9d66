// Launches from the two warehouses through the real engine, headless under the virtual clock with
// a scripted Esc: the key and random launches from the hub's shell warehouse hand the engine the
// shells in their places, a single shell and a stored programme fly with their kinds, and the
// windows come back, the programme-info palette still describing the programme chosen.
#include <unistd.h>

#include <functional>

#include "model/bridge/EngineBridge.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Library.hpp"
#include "platform/media/Messages.hpp"
#include "screens/palettes/ProgramInfoPalette.hpp"
#include "screens/programmewarehouse/ProgrammeWarehouse.hpp"
#include "screens/shellwarehouse/ShellWarehouse.hpp"
#include "tests/screens_shellwarehouse/WarehouseFixture.hpp"

namespace {

using model::TTamaType;
using screens::TFormA10;
namespace fs = std::filesystem;

// Keeps one record for each show the hook reports, in `shows`. The launches happen inside a modal
// warehouse, so a test queues its clicks with WhenModal first, then opens the warehouse by
// ClickHotspot, and judges the records once that call has returned.
class WarehouseLaunchTest : public warehouse_test::WarehouseTest {
  protected:
    void SetUp() override {
        WarehouseTest::SetUp();
        ScriptShows(600);
        model::bridge::SetAfterShowHookForTest(
            [this](const ShowRequest& request, const platform::library::Library&) {
                Shown seen;
                seen.kind = request.kind;
                // Only the first entry is looked at. A request without entries leaves `lifts`
                // empty, so a comparison with the expected charges fails instead of reading
                // pEntry[0].
                if (request.numberEntry > 0) {
                    const ShowEntry& entry = request.pEntry[0];
                    for (int32_t i = 0; i < entry.numberLaunch; ++i) {
                        // An empty launch place is recorded as -1 and not left out, so an index in
                        // `lifts` stays the number of the launch place.
                        const Sorbeldama* shell = entry.pLaunch[i].pTama;
                        seen.lifts.push_back(shell != nullptr ? shell->ageyaku : -1);
                    }
                }
                // Sampled here because the hub is back on screen by the time the test body goes
                // on.
                seen.hubVisible = hub->isVisible();
                shows.push_back(seen);
            });
    }
    void TearDown() override {
        EndScriptedShows();
        WarehouseTest::TearDown();
    }

    // Opens the shell warehouse from the hub, clicks `button` there, and leaves by 戻る.
    void LaunchFromShellWarehouse(QPushButton* TFormA10::*button) {
        // An ASSERT inside the lambda leaves only the lambda. This flag carries the outcome out,
        // so a warehouse that never opened, or another form in its place, fails the test below.
        bool seen = false;
        WhenModal([&seen, button](QWidget* modal) {
            auto* form = dynamic_cast<TFormA10*>(modal);
            ASSERT_NE(form, nullptr);
            seen = true;
            // The button comes as a pointer to member, since the caller has to name it before a
            // form exists.
            QTest::mouseClick(form->*button, Qt::LeftButton);
            EXPECT_TRUE(form->isVisible());
            QTest::mouseClick(form->btnCancel, Qt::LeftButton);
        });
        ClickHotspot(screens::HotspotCode::ShellWarehouse);
        ASSERT_TRUE(seen);
    }

    // Plain values copied out of the request, so a record holds no pointer to a shell after the
    // show.
    struct Shown {
        int32_t kind = 0;
        std::vector<int32_t> lifts;  // per launch place: the shell's lift charge, -1 empty
        bool hubVisible = true;
    };
    std::vector<Shown> shows;
};

// Twelve round shells carry the charges 0 to 9, then 0 and 1 again. The sixteen expected places
// hold no second 0 or 1, so the surplus shells get no key. Empty places do not close up: place 10
// stays -1 and the three 型 shells stand at 11 to 13.
TEST_F(WarehouseLaunchTest, AKeyLaunchGivesEachKeyItsShell) {
    for (int i = 0; i < 12; ++i) {
        Store(MakeShell("割" + std::to_string(10 + i), TTamaType::Warimono, i % 10));
    }
    Store(MakeShell("ポカ", TTamaType::Pokamono, 9));
    for (int i = 0; i < 3; ++i) Store(MakeShell("型" + std::to_string(i), TTamaType::Katamono, 7));
    LaunchFromShellWarehouse(&TFormA10::btnKeyFire);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].kind, static_cast<int32_t>(ShowKind::KeyLaunch));
    EXPECT_EQ(shows[0].lifts,
              (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 7, 7, 7, -1, -1}));
    EXPECT_FALSE(shows[0].hubVisible);
    EXPECT_TRUE(hub->isVisible());
}

TEST_F(WarehouseLaunchTest, ARandomLaunchOfTwentyFiveShellsFliesThemAllInWarehouseOrder) {
    std::vector<int32_t> expected;
    for (int i = 0; i < 25; ++i) {
        const auto type = static_cast<TTamaType>(i / 7);  // 7 of kinds 0-2, 4 throw-outs
        Store(MakeShell("玉" + std::to_string(10 + i), type, i % 10));
    }
    // The expected order is read from the warehouse itself, not from the order of storing. Lists
    // count from 1 here, while the shell types above count from 0.
    for (int list = 1; list <= 4; ++list) {
        for (int n = 0; n < Soko().Count(list); ++n)
            expected.push_back(Soko().GetItem(list, n)->ageyaku);
    }
    // The request has forty launch places: 25 charges and then fifteen times -1. Comparing the
    // vectors checks the length as well.
    expected.resize(40, -1);
    LaunchFromShellWarehouse(&TFormA10::btnRandomFire);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].kind, static_cast<int32_t>(ShowKind::RandomLaunch));
    EXPECT_EQ(shows[0].lifts, expected);
}

TEST_F(WarehouseLaunchTest, TheSelectedShellAndAStoredProgrammeFlyWithTheirKinds) {
    Store(MakeShell("菊", TTamaType::Warimono, 3));
    WhenModal([](QWidget* modal) {
        auto* form = dynamic_cast<TFormA10*>(modal);
        ASSERT_NE(form, nullptr);
        // The shell has to be selected before btnFire, which launches the selection.
        QTest::mouseClick(form->Panel[0][0], Qt::LeftButton);
        QTest::mouseClick(form->btnFire, Qt::LeftButton);
        QTest::mouseClick(form->btnCancel, Qt::LeftButton);
    });
    ClickHotspot(screens::HotspotCode::ShellWarehouse);

    SaveProgramme("花火A", "a.prg");
    WhenModal([](QWidget* modal) {
        auto* form = dynamic_cast<screens::TFormB6*>(modal);
        ASSERT_NE(form, nullptr);
        QTest::mouseClick(form->Panel[0], Qt::LeftButton);
        QTest::mouseClick(form->btnTest, Qt::LeftButton);
        QTest::mouseClick(form->btnCancel, Qt::LeftButton);
    });
    ClickHotspot(screens::HotspotCode::ProgramWarehouse);

    // The size is asserted before indexing. Both warehouses have closed by now, so record 0 is the
    // shell and record 1 the programme.
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0].kind, static_cast<int32_t>(ShowKind::SingleShell));
    EXPECT_EQ(shows[0].lifts, std::vector<int32_t>{3});
    EXPECT_EQ(shows[1].kind, static_cast<int32_t>(ShowKind::ProgrammeWarehouse));
    EXPECT_EQ(shows[1].lifts, std::vector<int32_t>{5}) << "the programme was read whole";
    EXPECT_FALSE(shows[1].hubVisible);
    EXPECT_TRUE(hub->isVisible());
    EXPECT_EQ(model::ScreenState, model::kScreenHub);
}

// Two programmes are stored and the second is chosen, so a palette that showed just the first one
// would fail.
TEST_F(WarehouseLaunchTest, TheInfoPaletteDescribesTheChosenProgrammeBeforeAndAfterItsLaunch) {
    SaveProgramme("花火A", "a.prg");
    SaveProgramme("花火B", "b.prg");
    using Texts = std::vector<QString>;
    const auto palette = [] {
        const screens::TFormB5* info = screens::FormB5;
        // A missing or hidden palette gives an empty list. The later check for five texts
        // therefore also proves that it was visible before the launch, and two empty lists cannot
        // pass as equal.
        if (info == nullptr || !info->isVisible()) return Texts{};
        return Texts{info->edtProgramName->text(), info->numWarimono->text(),
                     info->numTotal->text(), info->lblMusicName->text(), info->lblDate->text()};
    };
    Texts before;
    Texts after;
    WhenModal([&](QWidget* modal) {
        auto* form = dynamic_cast<screens::TFormB6*>(modal);
        ASSERT_NE(form, nullptr);
        QTest::mouseClick(form->Panel[1], Qt::LeftButton);
        before = palette();
        QTest::mouseClick(form->btnTest, Qt::LeftButton);
        // Taken while the warehouse is still open, before the cancel below closes it.
        after = palette();
        QTest::mouseClick(form->btnCancel, Qt::LeftButton);
    });
    ClickHotspot(screens::HotspotCode::ProgramWarehouse);
    // Without a recorded launch, `after` would equal `before` for no good reason.
    ASSERT_EQ(shows.size(), 1u);
    ASSERT_EQ(before.size(), 5u);
    EXPECT_EQ(before[0], QStringLiteral("花火B"));
    EXPECT_EQ(before[1], QStringLiteral("1"));
    EXPECT_EQ(after, before);
}

TEST_F(WarehouseLaunchTest, AProgrammeWhoseFileIsGoneOrCutShortIsReportedAndNotLaunched) {
    for (const ListedFileFault& c : ListedFileFaults()) {
        SCOPED_TRACE(c.what);
        SaveListedProgramme(c);
        // Emptied for each case, so the boxes counted below belong to this case alone.
        platform::dialog::ClearRecordedForTest();
        WhenModal([&c](QWidget* modal) {
            auto* form = dynamic_cast<screens::TFormB6*>(modal);
            ASSERT_NE(form, nullptr);
            QTest::mouseClick(form->Panel[0], Qt::LeftButton);
            // The damage comes after the programme was selected, so the warehouse lists it from an
            // intact file and the fault is met by the launch.
            c.damage();
            QTest::mouseClick(form->btnTest, Qt::LeftButton);
            EXPECT_TRUE(form->isVisible());
            QTest::mouseClick(form->btnCancel, Qt::LeftButton);
        });
        ClickHotspot(screens::HotspotCode::ProgramWarehouse);
        // `shows` is not cleared between cases, so one launch in an earlier case would fail the
        // later ones too.
        EXPECT_TRUE(shows.empty());
        const auto boxes = platform::dialog::RecordedForTest();
        // The folder's box named the other file when the warehouse opened.
        ASSERT_EQ(boxes.size(), c.otherCaseBeside ? 2u : 1u);
        EXPECT_EQ(boxes.back().text, c.said);
        EXPECT_TRUE(hub->isVisible());
        EXPECT_EQ(model::ScreenState, model::kScreenHub);
        if (c.otherCaseBeside) {
            EXPECT_TRUE(fs::exists(model::FreeProgramFolder / kOtherCaseFile))
                << "neither read nor touched";
        }
    }
}

}  // namespace
