// Launch operations through the real engine library, loaded by the bridge from the program folder
// and run headless under the virtual clock with a scripted Esc; and without the engine at all.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/bridge/EngineBridge.hpp"
#include "model/programmes/Program.hpp"
#include "model/programmes/ProgramSorbel.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Library.hpp"
#include "platform/core/Text.hpp"
#include "platform/media/Messages.hpp"
#include "tests/model_bridge/BridgeFixtures.hpp"
#include "tests/support/EngineLibrary.hpp"
#include "tests/support/EngineProbes.hpp"
#include "tests/support/ScriptedRun.hpp"

namespace {

namespace fs = std::filesystem;
using bridgetest::AddEntry;
using bridgetest::AddLayer;
using bridgetest::AddRing;
using bridgetest::MakeStar;
using bridgetest::Place;
using model::TSorbelTama;
using model::TStarType;
using model::TTamaType;
using platform::library::Library;
namespace bridge = model::bridge;

namespace probe = lumivar_test::probe;

// What the engine left behind, read before it is unloaded.
struct AfterShow {
    // Stays false when the hook did not run. Tests assert it first, because a default such as zero
    // stars alive would otherwise pass as a result.
    bool seen = false;
    int32_t scene = 0;
    int32_t previousScene = 0;
    int32_t starsAlive = 0;
    int32_t shellBursts = 0;
    // Launches the engine really made, against numberLaunch, which is what the request handed to
    // it.
    int32_t launchesMade = 0;
    int32_t result = 0;
    int32_t kind = 0;
    int32_t numberLaunch = 0;
    int32_t music = 0;
    // One pair per launch slot in request order, empty slots included.
    std::vector<std::pair<int32_t, int32_t>> launchXTime;
    int32_t launchesWithShell = 0;
    bool mainStarIsOneOfTheShells = false;
    // Names are copied as the CP932 bytes the engine received, because the request is freed after
    // the show.
    std::string author;
    std::string title;
    // Tells a null title apart from an empty one.
    bool hasTitle = false;
    fs::path currentDirectory;
};

// A round 5 号 shell: one layer of 12 red-to-gold stars round the equator.
std::unique_ptr<TSorbelTama> RoundShell(const std::string& name) {
    // The shell is complete enough to fly: fuse and charge values, one star-list entry, and twelve
    // placed stars that refer to it.
    auto shell = std::make_unique<TSorbelTama>();
    shell->type = TTamaType::Warimono;
    shell->name = name;
    shell->size = 5;
    shell->wariyaku = shell->ageyaku = shell->tamakawa = shell->doukasen = 5;
    // Colour 1 gives a layer of gunpowder kind 0 and colour 8 one of kind 1, as MakeStar splits
    // them at 6. The count of 12 matches the points placed below.
    AddEntry(*shell, MakeStar(1, TStarType::STAR_KAKEBOSHI, 5, {{1}, {8}}), 12);
    model::TSlot& ring = AddRing(*shell, AddLayer(*shell, 60), 0);
    // Editor points 30 degrees apart on a circle of 80, rounded: 80 × cos 30° is 69 and 80 × sin
    // 30° is 40.
    constexpr std::array<std::array<int32_t, 2>, 12> kPoints{{{80, 0},
                                                              {69, 40},
                                                              {40, 69},
                                                              {0, 80},
                                                              {-40, 69},
                                                              {-69, 40},
                                                              {-80, 0},
                                                              {-69, -40},
                                                              {-40, -69},
                                                              {0, -80},
                                                              {40, -69},
                                                              {69, -40}}};
    for (const auto& p : kPoints) Place(*shell, ring, 0, p[0], p[1]);
    return shell;
}

// Each test scripts an Esc, launches through the bridge and then checks the copy in after. The
// hook fills that copy while the engine is still loaded and the request still exists.
class EngineBridgeShowTest : public lumivar_test::ScriptedRunFixture {
  protected:
    void SetUp() override {
        ScriptedRunFixture::SetUp();
        model::UserName = "花子";
        bridge::SetShowQualities({1, 2});
        // The hook holds a pointer to this fixture, so TearDown must clear it before the fixture
        // is destroyed.
        bridge::SetAfterShowHookForTest(
            [this](const ShowRequest& request, const Library& engine) { Read(request, engine); });
    }
    // Hook, qualities and user name are global and would leak into later tests. They are undone
    // before the base fixture takes down its own part.
    void TearDown() override {
        bridge::SetAfterShowHookForTest({});
        bridge::SetShowQualities({});
        model::UserName.clear();
        ScriptedRunFixture::TearDown();
    }

    void Read(const ShowRequest& request, const Library& engine) {
        auto read = lumivar_test::EngineLibrary::ProbeOf(engine);
        // A failed ASSERT leaves only this function. The flag seen then stays false, which stops
        // the test at its own check.
        ASSERT_NE(read, nullptr);
        after.seen = true;
        after.scene = read(probe::kScene);
        after.previousScene = read(probe::kPreviousScene);
        after.starsAlive = read(probe::kStarsAlive);
        after.shellBursts = read(probe::kShellBursts);
        after.launchesMade = read(probe::kLaunchesMade);
        after.kind = request.kind;
        after.currentDirectory = fs::current_path();
        ASSERT_EQ(request.numberEntry, 1);
        const ShowEntry& entry = *request.pEntry;
        after.result = entry.result;
        after.numberLaunch = entry.numberLaunch;
        after.music = entry.music;
        // Building a std::string from a null pointer is undefined, so author and title are tested
        // first.
        if (entry.author != nullptr) after.author = entry.author;
        after.hasTitle = entry.title != nullptr;
        if (entry.title != nullptr) after.title = entry.title;
        for (int32_t i = 0; i < entry.numberLaunch; ++i) {
            after.launchXTime.emplace_back(entry.pLaunch[i].x, entry.pLaunch[i].time);
            const Sorbeldama* shell = entry.pLaunch[i].pTama;
            // An empty slot has no shell to look into, but its position and time are already
            // recorded.
            if (shell == nullptr) continue;
            ++after.launchesWithShell;
            const Hoshibako& body = *shell->pSorbeldama->pHoshibako;
            for (int32_t j = 0; j < body.numberHoshi; ++j) {
                // Compares addresses, not contents: the main star must point to one of the boxes
                // in the shell's own star list, not to an equal copy.
                if (shell->pMainHoshi == body.pSorbelhoshi[j].pHoshibako) {
                    after.mainStarIsOneOfTheShells = true;
                }
            }
        }
    }

    AfterShow after;
};

TEST_F(EngineBridgeShowTest, OneShellFliesBurstsAndTheTreeIsFreedAfterTheShow) {
    auto shell = RoundShell("試し玉");
    // Late enough for the show to finish by itself first; the previous scene checked below proves
    // that it did.
    ScriptEscAt(600);
    const fs::path before = fs::current_path();

    EXPECT_EQ(bridge::LaunchShell(shell.get(), ShowKind::WorkshopTest), bridge::ShowOutcome::Shown);

    ASSERT_TRUE(after.seen);
    EXPECT_EQ(after.kind, 7);
    EXPECT_EQ(after.numberLaunch, 1);
    EXPECT_EQ(after.launchesMade, 1);
    EXPECT_EQ(after.shellBursts, 1);
    EXPECT_EQ(after.starsAlive, 0);
    // Ended by itself into the result screen, then Esc quit.
    EXPECT_EQ(after.previousScene, 110);
    EXPECT_EQ(after.scene, -1);
    // Written by the engine into the bridge's tree before the show.
    EXPECT_EQ(after.result, 100);
    EXPECT_TRUE(after.mainStarIsOneOfTheShells);
    EXPECT_EQ(after.author, platform::text::ToCp932("花子"));
    EXPECT_EQ(after.title, platform::text::ToCp932("試し玉"));
    // The engine ran in the program folder; the caller's directory is back.
    EXPECT_EQ(fs::canonical(after.currentDirectory), fs::canonical(platform::fs::ProgramFolder()));
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
}

TEST_F(EngineBridgeShowTest, RandomLaunchHandsAllFortySlotsToTheEngine) {
    auto a = RoundShell("a");
    auto b = RoundShell("b");
    std::array<TSorbelTama*, 40> shellSlots{};
    // Fills slots 0, 7, 14, 21 and 28, taking a, b, a, b, a. The same shell may stand in several
    // slots, and the other 35 stay null.
    for (size_t i = 0; i < 5; ++i) shellSlots[i * 7] = (i % 2 == 0) ? a.get() : b.get();
    ScriptEscAt(90);  // a random launch never ends by itself

    EXPECT_EQ(bridge::LaunchRandomShells(shellSlots), bridge::ShowOutcome::Shown);

    ASSERT_TRUE(after.seen);
    EXPECT_EQ(after.kind, 11);
    // Empty slots are passed on, not squeezed out: 40 launches, of which 5 carry a shell.
    EXPECT_EQ(after.numberLaunch, 40);
    EXPECT_EQ(after.launchesWithShell, 5);
    EXPECT_FALSE(after.hasTitle);
    EXPECT_EQ(after.author, platform::text::ToCp932("花子"));
    EXPECT_EQ(after.scene, -1);
}

TEST_F(EngineBridgeShowTest, ProgrammeReachesTheEngineWithItsMusicAndLaunchTimes) {
    model::TProgram programme;
    programme.name = "夜空";
    programme.cdTrack = 3;
    auto round = RoundShell("r");
    auto tube = RoundShell("t");
    tube->type = TTamaType::Uchidashi;
    // Has to be read before the shell is moved into the programme, because round is null
    // afterwards.
    const int32_t delay = bridge::GetBurstDelay(round->doukasen, round->size);
    // A delay of zero, which is also the answer without the engine, would hide whether the bridge
    // subtracts it.
    ASSERT_GT(delay, 0);
    programme.entries.push_back(
        std::make_unique<model::TProgramSorbel>(std::move(round), -200, 10, QImage()));
    programme.entries.push_back(
        std::make_unique<model::TProgramSorbel>(std::move(tube), 100, 5, QImage()));
    // The launch checks read the request itself, so the show may be cut short.
    ScriptEscAt(30);

    EXPECT_EQ(bridge::LaunchProgram(programme, ShowKind::ProgrammeWarehouse),
              bridge::ShowOutcome::Shown);

    ASSERT_TRUE(after.seen);
    EXPECT_EQ(after.kind, 10);
    EXPECT_EQ(after.music, 3);
    EXPECT_EQ(after.title, platform::text::ToCp932("夜空"));
    EXPECT_EQ(after.launchesWithShell, 2);
    // Programme times are multiplied by 20, so 10 becomes 200 and 5 becomes 100. The round shell
    // starts earlier by a tenth of its burst delay: a delay of 300 would give 170. The Uchidashi
    // shell gets no such lead.
    const std::vector<std::pair<int32_t, int32_t>> want{{-200, 200 - delay / 10}, {100, 100}};
    EXPECT_EQ(after.launchXTime, want);
    EXPECT_EQ(after.scene, -1);
}

TEST_F(EngineBridgeShowTest, CommentIsAskedOfTheEvaluationLibraryAndTheShowStillRuns) {
    auto shell = RoundShell("appraised");
    ScriptEscAt(30);

    const int32_t comment = bridge::CommentAndLaunchShell(shell.get());

    // Zero is the answer without the evaluation library, so the lower bound also shows that the
    // library was asked.
    EXPECT_GE(comment, 1);
    EXPECT_LE(comment, 18);
    ASSERT_TRUE(after.seen);
    EXPECT_EQ(after.kind, 5);
    EXPECT_EQ(after.numberLaunch, 1);
    EXPECT_EQ(after.title, platform::text::ToCp932("appraised"));
}

TEST_F(EngineBridgeShowTest, WithoutTheEngineEveryOperationReturnsSilently) {
    const fs::path empty = scratch / "noprogram";
    fs::create_directories(empty);
    // Copied before the variable changes, because the program folder follows it and the old value
    // is needed at the end.
    const std::string programDir = platform::fs::ProgramFolder().string();
    setenv("LUMIVAR_PROGRAM_DIR", empty.c_str(), 1);
    auto shell = RoundShell("x");
    std::array<TSorbelTama*, 16> keys{};
    keys[3] = shell.get();
    const bridge::ProgramLaunch entry{shell.get(), 0, 10};

    EXPECT_EQ(bridge::LaunchShell(shell.get(), ShowKind::SingleShell),
              bridge::ShowOutcome::EngineMissing);
    EXPECT_EQ(bridge::LaunchKeyShells(keys), bridge::ShowOutcome::EngineMissing);
    EXPECT_EQ(bridge::LaunchProgram({"p", 2, {&entry, 1}}, ShowKind::Programme),
              bridge::ShowOutcome::EngineMissing);
    EXPECT_EQ(bridge::CommentAndLaunchShell(shell.get()), 0);  // no evaluation library either
    EXPECT_EQ(bridge::GetBurstDelay(5, 8), 0);
    model::TProgram noEntries;
    // The engine is missing here as well, yet an empty programme is answered with NothingToShow:
    // that result takes precedence.
    EXPECT_EQ(bridge::LaunchProgram(noEntries, ShowKind::Programme),
              bridge::ShowOutcome::NothingToShow);

    // The checks above are EXPECTs, so a failing one does not keep the variable from being
    // restored.
    setenv("LUMIVAR_PROGRAM_DIR", programDir.c_str(), 1);
    EXPECT_FALSE(after.seen);
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
}

}  // namespace
