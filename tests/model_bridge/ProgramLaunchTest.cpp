// Programme launches: times moved earlier by the burst delay that the evaluation library gives,
// set pieces numbered with their graph files; set-piece sources of single launches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "model/bridge/EngineBridge.hpp"
#include "model/bridge/ShowTree.hpp"
#include "model/common/CommonUtilities.hpp"
#include "model/records/RecordCodes.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Library.hpp"
#include "tests/model_bridge/BridgeFixtures.hpp"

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
namespace bridge = model::bridge;

// An 8 号 shell with fuse 5 and one star entry, the values GradexDelay is asked about below. A set
// piece gets no layer or ring, because its record takes one placement per star-list entry; the
// other types need a star on a ring to have a placement.
std::unique_ptr<TSorbelTama> Shell(TTamaType type, const std::string& name) {
    auto shell = std::make_unique<TSorbelTama>();
    shell->type = type;
    shell->name = name;
    shell->size = 8;
    shell->doukasen = 5;
    AddEntry(*shell, MakeStar(1, TStarType::STAR_KAKEBOSHI, 5, {{1}}), 1);
    if (type != TTamaType::Shikake)
        Place(*shell, AddRing(*shell, AddLayer(*shell, 50), 0), 0, 50, 0);
    return shell;
}

// The burst delay straight from the evaluation library.
int32_t GradexDelay(int32_t doukasen, int32_t size) {
    // The handle stays in scope through the call, so the function pointer is used while the
    // library object exists. The checks are EXPECT because gtest's ASSERT macros need a function
    // returning void; a missing symbol gives 0, which the caller's ASSERT_GT turns into a stop.
    const auto gradex = platform::library::Library::Load("Gradex.dll");
    EXPECT_TRUE(gradex.loaded());
    auto fn = reinterpret_cast<int32_t (*)(int32_t, int32_t)>(gradex.Symbol("GetExplosionTime"));
    EXPECT_NE(fn, nullptr);
    return fn != nullptr ? fn(doukasen, records::SizeCode(size)) : 0;
}

// Swaps the bridge's set-piece converter for a recorder, so the tests see which file would be read
// and written without converting anything.
class ProgramLaunchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The lambda captures the fixture, and the converter is held by the bridge beyond one
        // test, so TearDown has to take it out before the fixture is destroyed.
        bridge::SetSetPieceConverter([this](const fs::path& source, const fs::path& destination) {
            conversions.emplace_back(source, destination);
            return convertResult;
        });
    }
    void TearDown() override {
        bridge::SetSetPieceConverter({});
        bridge::SetAfterShowHookForTest({});
    }

    // Source and destination of each converter call, in call order.
    std::vector<std::pair<fs::path, fs::path>> conversions;
    // What the recorder answers; with false a launch ends as SetPieceFailed right after the
    // conversion, which still leaves the paths to check.
    bool convertResult = true;
};

TEST_F(ProgramLaunchTest, ShellsLaunchEarlyByTheirBurstDelayAndSetPiecesAreNumbered) {
    const int32_t delay = GradexDelay(5, 8);
    // The shift is delay / 10 in whole numbers, so a delay above 10 guarantees a shift of at least
    // 1 that the expected times can show.
    ASSERT_GT(delay, 10);
    // The bridge takes the size in 号, while the library wants the size code, so equal results also
    // cover that conversion.
    EXPECT_EQ(bridge::GetBurstDelay(5, 8), delay);

    auto round = Shell(TTamaType::Warimono, "round");
    auto pieceOne = Shell(TTamaType::Shikake, "PieceOne");
    auto tube = Shell(TTamaType::Uchidashi, "tube");
    auto early = Shell(TTamaType::Warimono, "early");
    auto pieceTwo = Shell(TTamaType::Shikake, "PieceTwo");
    TSorbelTama noStars;
    noStars.type = TTamaType::Warimono;
    // Each entry holds the shell, its x and a moment that counts 20 time units per step: 10
    // becomes 200, 3 becomes 60, 4 becomes 80.
    const std::vector<bridge::ProgramLaunch> entries{
        {round.get(), -300, 10}, {pieceOne.get(), 0, 10},   {tube.get(), 200, 10},
        {early.get(), 499, 0},   {pieceTwo.get(), -500, 3}, {&noStars, 5, 4}};

    bridge::ShowTree tree(ShowKind::Programme, entries.size());
    // An entry whose shell has no stars does not fail the build; it keeps its launch with a null
    // pTama.
    ASSERT_TRUE(bridge::BuildProgramLaunches(tree, entries));
    struct Want {
        int32_t x, time, shikakeNo;
        bool shell;
    };
    // Set pieces and the tube keep their plain time. The entry at moment 0 goes negative instead
    // of being held at 0: a delay of 37 would give -3. Numbers 1 and 2 go to the set pieces in
    // list order, and everything else has 0.
    const std::vector<Want> want{{-300, 200 - delay / 10, 0, true},
                                 {0, 200, 1, true},
                                 {200, 200, 0, true},  // a tube bursts as it leaves
                                 {499, -(delay / 10), 0, true},
                                 {-500, 60, 2, true},
                                 {5, 80 - delay / 10, 0, false}};
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const tagSorbel& launch = tree.Launch(i);
        EXPECT_EQ(launch.x, want[i].x);
        EXPECT_EQ(launch.y, 0);
        EXPECT_EQ(launch.z, 0);
        EXPECT_EQ(launch.time, want[i].time);
        EXPECT_EQ(launch.shikakeNo, want[i].shikakeNo);
        EXPECT_EQ(launch.pTama != nullptr, want[i].shell);
    }
    // One conversion per set piece; the number in the destination name equals the launch's
    // shikakeNo, which ties the launch to its graph file.
    ASSERT_EQ(conversions.size(), 2u);
    EXPECT_EQ(conversions[0].first, model::GetTempDir() / "PieceOne.sk~");
    EXPECT_EQ(conversions[0].second.filename(), "shikake1.tmp");
    EXPECT_EQ(conversions[0].second.parent_path().filename(), "data");
    EXPECT_EQ(conversions[1].first, model::GetTempDir() / "PieceTwo.sk~");
    EXPECT_EQ(conversions[1].second.filename(), "shikake2.tmp");
}

TEST_F(ProgramLaunchTest, SingleSetPieceReadsItsWorkingCopyWhenThereIsOne) {
    auto piece = Shell(TTamaType::Shikake, "Fountain");
    convertResult = false;  // stop before the engine
    const fs::path working = model::GetTempDir() / "Fountain.sk~";
    // A copy left by an earlier run would be preferred over the warehouse file and spoil the first
    // launch.
    fs::remove(working);
    EXPECT_EQ(bridge::LaunchShell(piece.get(), ShowKind::SingleShell),
              bridge::ShowOutcome::SetPieceFailed);
    // The temporary stream closes at the end of the statement, so the file exists before the
    // launch looks for it. Its content does not matter, as the recorder never opens it.
    std::ofstream(working) << "x";
    EXPECT_EQ(bridge::LaunchShell(piece.get(), ShowKind::SingleShell),
              bridge::ShowOutcome::SetPieceFailed);
    fs::remove(working);
    ASSERT_EQ(conversions.size(), 2u);
    EXPECT_EQ(conversions[0].first, model::ModeWarehouseFolder() / "Fountain.sks");
    EXPECT_EQ(conversions[1].first, working);
    EXPECT_EQ(conversions[1].second.filename(), "shikake1.tmp");

    // A name that would leave its folder is never used as a path.
    piece->name = "../x";
    EXPECT_EQ(bridge::LaunchShell(piece.get(), ShowKind::SingleShell),
              bridge::ShowOutcome::SetPieceFailed);
    // Still the two calls from above: the name was refused before the converter was reached.
    EXPECT_EQ(conversions.size(), 2u);
}

// A shell without stars, a null shell and an empty programme all end the same way through their
// own entry points, before any show starts.
TEST_F(ProgramLaunchTest, NothingToShowWithoutRecords) {
    TSorbelTama noStars;
    noStars.type = TTamaType::Warimono;
    EXPECT_EQ(bridge::LaunchShell(&noStars, ShowKind::WorkshopTest),
              bridge::ShowOutcome::NothingToShow);
    EXPECT_EQ(bridge::LaunchShell(nullptr, ShowKind::WorkshopTest),
              bridge::ShowOutcome::NothingToShow);
    EXPECT_EQ(bridge::CommentAndLaunchShell(&noStars), 0);
    EXPECT_EQ(bridge::LaunchProgram({"empty", 3, {}}, ShowKind::Programme),
              bridge::ShowOutcome::NothingToShow);
}

}  // namespace

TEST_F(ProgramLaunchTest, ASetPieceWithoutTheSetPieceModelFailsWithAMessage) {
    // Removes the recorder that SetUp installed, leaving the bridge with no converter at all.
    bridge::SetSetPieceConverter({});
    platform::dialog::ClearRecordedForTest();
    auto piece = Shell(TTamaType::Shikake, "Fountain");
    EXPECT_EQ(bridge::LaunchShell(piece.get(), ShowKind::SingleShell),
              bridge::ShowOutcome::SetPieceFailed);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "仕掛花火を準備できません。");
}

TEST_F(ProgramLaunchTest, ASetPieceWhoseNameCanBeNoFileNameEndsTheLaunchWithTheFileMessage) {
    auto round = Shell(TTamaType::Warimono, "round");
    auto piece = Shell(TTamaType::Shikake, "../x");
    const std::vector<bridge::ProgramLaunch> entries{{round.get(), 0, 10}, {piece.get(), 0, 20}};
    // In the programme the valid round shell comes first, yet the bad name still ends the whole
    // launch.
    for (const bool programme : {true, false}) {
        SCOPED_TRACE(programme ? "programme" : "single launch");
        // Recorded boxes pile up, so each round starts from none and the count of 1 belongs to
        // this launch alone.
        platform::dialog::ClearRecordedForTest();
        const auto outcome = programme
                                 ? bridge::LaunchProgram({"prog", 3, entries}, ShowKind::Programme)
                                 : bridge::LaunchShell(piece.get(), ShowKind::SingleShell);
        EXPECT_EQ(outcome, bridge::ShowOutcome::SetPieceFailed);
        const auto boxes = platform::dialog::RecordedForTest();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "../x.sksは開けません。");
    }
    EXPECT_TRUE(conversions.empty()) << "the name never became a path";
}

TEST_F(ProgramLaunchTest, ASingleSetPieceIsReadFromTheFolderItCameFrom) {
    auto piece = Shell(TTamaType::Shikake, "Cascade");
    // With a home folder set, the source comes from there and not from ModeWarehouseFolder, which
    // served the set piece without one.
    piece->homeFolder = fs::path("/elsewhere/warehouse/");
    convertResult = false;  // stop before the engine
    // A working copy would win over the home folder.
    fs::remove(model::GetTempDir() / "Cascade.sk~");
    EXPECT_EQ(bridge::LaunchShell(piece.get(), ShowKind::SingleShell),
              bridge::ShowOutcome::SetPieceFailed);
    ASSERT_EQ(conversions.size(), 1u);
    EXPECT_EQ(conversions[0].first, fs::path("/elsewhere/warehouse/Cascade.sks"));
}
