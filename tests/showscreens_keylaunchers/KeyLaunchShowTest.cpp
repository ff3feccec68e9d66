// A key-launch show (kind 12) from the main program's request, in the real engine library with
// scripted keys under the virtual clock: a keypad key bursts a tube key shell at once, a letter
// sends up its letter shell, and nothing launches before a key.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/FrameTrace.hpp"
#include "tests/support/LibraryRunFixture.hpp"
#include "tests/support/ShowProgrammes.hpp"

namespace showscreens::test {
namespace {

using namespace lumivar_test;

class KeyLaunchShowTest : public LibraryRunFixture {
  protected:
    std::vector<TraceLine> Run(int32_t body, const std::string& key) {
        ShowProgrammes::EntrySpec spec;
        spec.shells = 4;
        spec.body = body;
        ShowProgrammes show(12, {spec});
        Script("frame 20 key press " + key + "\nframe 40 close\n");
        const std::filesystem::path trace = scratch / "trace.txt";
        Trace(trace);
        EngineLibrary engine;
        EXPECT_TRUE(engine.complete());
        (void)engine.Run(0, show.request());
        EXPECT_EQ(engine.Probe(probe::kShowKind), 12);
        return ReadTrace(trace);
    }
    // The first frame whose trace has `field` above 0, or -1.
    static int32_t FirstWith(const std::vector<TraceLine>& t, const char* field) {
        for (const TraceLine& l : t) {
            const auto it = l.find(field);
            if (it != l.end() && it->second > 0) return static_cast<int32_t>(l.at("frame"));
        }
        return -1;
    }
};

TEST_F(KeyLaunchShowTest, AKeypadKeyBurstsATubeKeyShellAtOnce) {
    const auto trace = Run(34, "VK_NUMPAD1");
    ASSERT_GT(trace.size(), 30u);
    const int32_t burst = FirstWith(trace, "bursts");
    // The key is handled before frame 21 is drawn; the shell bursts in that frame.
    EXPECT_GE(burst, 21);
    EXPECT_LE(burst, 22);
    EXPECT_GT(FirstWith(trace, "stars"), 20);
}

TEST_F(KeyLaunchShowTest, ALetterSendsUpItsLetterShell) {
    const auto trace = Run(32, "Q");
    const int32_t stars = FirstWith(trace, "stars");
    EXPECT_GE(stars, 21);
    EXPECT_LE(stars, 22);
}

}  // namespace
}  // namespace showscreens::test
