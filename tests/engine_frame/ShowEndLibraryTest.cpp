// The real engine library, loaded through the platform loader and run headless on the generated
// assets under the virtual clock: an empty programme ends by the show-end rule and the result
// screen opens in the frame the rule predicts (FrameNum 15: frame 47 of the show, the 48th frame
// presented after the black screen that loading the night scene presents).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/records/ShowRecords.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/Messages.hpp"
#include "tests/support/EngineLibrary.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kProbeScene = 8;
constexpr int32_t kProbePreviousScene = 11;
constexpr int32_t kProbeFramesInShow = 12;

class ShowEndLibraryTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        platform::input::ResetMessagesForTest();
        platform::dialog::ClearRecordedForTest();
        platform::clock::SetVirtual(true);
        script =
            fs::temp_directory_path() / ("lumivar_show_end_" + std::to_string(::getpid()) + ".txt");
    }
    void TearDown() override {
        unsetenv("LUMIVAR_INPUT_SCRIPT");
        platform::input::ResetMessagesForTest();
        std::error_code ignored;
        fs::remove(script, ignored);
    }
    fs::path script;
};

// Esc after `presented` frames of the show: after 47 the show is still on, after 48 the result
// screen is. The script counts every present, the background load's black screen first.
TEST_P(ShowEndLibraryTest, EmptyProgrammeEndsInThePredictedFrame) {
    const int presented = GetParam();
    std::ofstream(script) << "frame " << presented + 1 << " key press VK_ESCAPE\n";
    setenv("LUMIVAR_INPUT_SCRIPT", script.c_str(), 1);
    const platform::fs::ScopedCurrentDirectory inProgram(platform::fs::ProgramFolder());
    ASSERT_TRUE(inProgram.ok());

    lumivar_test::EngineLibrary engine;
    ASSERT_TRUE(engine.loaded());
    ASSERT_TRUE(engine.complete());

    // A programme without launches (a request without any entry has no list, and such a show
    // runs until the player ends it).
    ShowEntry programme;
    ShowRequest request;
    request.kind = 8;
    request.numberEntry = 1;
    request.pEntry = &programme;
    EXPECT_EQ(engine.setProgram(&request), 0);
    EXPECT_EQ(engine.sorbelMain(0), 0);
    EXPECT_EQ(engine.Probe(kProbeScene), -1);
    EXPECT_EQ(engine.Probe(kProbePreviousScene), presented >= 48 ? 110 : 100);
    EXPECT_EQ(engine.Probe(kProbeFramesInShow), presented);
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
    engine.Unload();
}

INSTANTIATE_TEST_SUITE_P(EscAfter, ShowEndLibraryTest, ::testing::Values(47, 48, 120));

}  // namespace
