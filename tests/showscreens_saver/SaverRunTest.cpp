// A screen-saver run of the real library: run mode 18 rotates the built-in scenes, spells the
// default message and loops its programme until a key closes it; the close box also closes it.
#include <fstream>
#include <string>

#include "tests/support/LibraryRunFixture.hpp"
#include "tests/support/ShowProgrammes.hpp"

namespace showscreens::test {
namespace {

using namespace lumivar_test;

using SaverRunTest = LibraryRunFixture;

TEST_F(SaverRunTest, RunModeEighteenRotatesSpellsAndLoopsUntilAKey) {
    ShowProgrammes programme(8, {{2, "", "", 0}});
    // The first mouse movement only tells where the cursor rests; a key closes the saver.
    Script("frame 5 mouse move 100 100\nframe 600 mouse move 100 100\nframe 700 key press A\n");
    const std::filesystem::path trace = scratch / "trace.txt";
    Trace(trace);
    EngineLibrary engine;
    ASSERT_TRUE(engine.complete());
    EXPECT_EQ(engine.Run(18, programme.request()), 18);
    unsetenv("LUMIVAR_TRACE");
    EXPECT_EQ(engine.Probe(probe::kScene), 100);  // a saver never ends its show by itself
    EXPECT_EQ(engine.Probe(probe::kRunMode), 18);
    EXPECT_EQ(engine.Probe(probe::kSaverRunning), 1);
    EXPECT_EQ(engine.Probe(probe::kSaverCount), 4);
    EXPECT_EQ(engine.Probe(probe::kLoopingLauncher), 1);
    // The message spelled the default text to the last frame; the teardown deleted it.
    std::ifstream in(trace);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    EXPECT_NE(last.find(" saverMessage=16"), std::string::npos) << last;
    EXPECT_EQ(engine.Probe(probe::kSaverMessageLength), -1);
    // 700 frames: the first change at once, then every 182 frames.
    EXPECT_EQ(engine.Probe(probe::kSaverIndex), 3);
    EXPECT_EQ(engine.Probe(probe::kBackgroundIndex), 13);
    EXPECT_EQ(engine.Probe(probe::kLoadError), 0);
}

TEST_F(SaverRunTest, TheCloseBoxClosesASaverInAWindow) {
    Script("frame 3 close\n");
    EngineLibrary engine;
    ASSERT_TRUE(engine.complete());
    EXPECT_EQ(engine.Run(17, nullptr), 17);
    EXPECT_EQ(engine.Probe(probe::kShowKind), 11);
}

}  // namespace
}  // namespace showscreens::test
