// Run modes 8-12 through the real engine library, as SorbelMain maps them: each opens the
// key-launch menus under a key-mode manager; run mode 8 is the key-launch show kind with at least
// fireworks quality 1 and keeps its run mode; 9-12 are free shows and return 0.
#include "tests/support/LibraryRunFixture.hpp"

namespace showscreens::test {
namespace {

using namespace lumivar_test;

using KeyModesLibraryTest = LibraryRunFixture;

TEST_F(KeyModesLibraryTest, RunModesEightToTwelveOpenTheKeyMenus) {
    struct Case {
        int32_t runMode, returned, showKind;
    };
    for (const Case c :
         {Case{8, 8, 12}, Case{9, 0, 5}, Case{10, 0, 5}, Case{11, 0, 5}, Case{12, 0, 5}}) {
        Script("frame 20 key press VK_ESCAPE\n");
        EngineLibrary engine;
        ASSERT_TRUE(engine.complete());
        EXPECT_EQ(engine.Run(c.runMode, nullptr), c.returned) << c.runMode;
        EXPECT_EQ(engine.Probe(probe::kShowKind), c.showKind) << c.runMode;
        EXPECT_EQ(engine.Probe(probe::kKeyManagersMade), 1) << c.runMode;
        EXPECT_EQ(engine.Probe(probe::kPreviousScene), 1024) << c.runMode;
        EXPECT_EQ(engine.Probe(probe::kScene), -1) << c.runMode;
        EXPECT_EQ(engine.Probe(probe::kLoadError), 0) << c.runMode;
        if (c.runMode == 8) {
            EXPECT_EQ(engine.Probe(probe::kFireworksQuality), 1);
        }
    }
}

}  // namespace
}  // namespace showscreens::test
