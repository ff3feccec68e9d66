// The real engine library, loaded through the platform loader and run headless on the generated
// assets under the virtual clock: an empty programme ends by the show-end rule and the result
// screen opens in the frame the rule predicts (FrameNum 15: frame 47 of the show, the 48th frame
// presented after the black screen that loading the night scene presents).
#include <gtest/gtest.h>

#include "model/records/ShowRecords.hpp"
#include "platform/core/Dialog.hpp"
#include "tests/support/LibraryRunFixture.hpp"

namespace {

namespace probe = lumivar_test::probe;

class ShowEndLibraryTest : public lumivar_test::LibraryRunFixture,
                           public ::testing::WithParamInterface<int> {};

// Esc after `presented` frames of the show: after 47 the show is still on, after 48 the result
// screen is. The script counts every present, the background load's black screen first.
TEST_P(ShowEndLibraryTest, EmptyProgrammeEndsInThePredictedFrame) {
    const int presented = GetParam();
    ScriptEscAt(presented + 1);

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
    EXPECT_EQ(engine.Probe(probe::kScene), -1);
    EXPECT_EQ(engine.Probe(probe::kPreviousScene), presented >= 48 ? 110 : 100);
    EXPECT_EQ(engine.Probe(probe::kFramesInShow), presented);
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
    engine.Unload();
}

INSTANTIATE_TEST_SUITE_P(EscAfter, ShowEndLibraryTest, ::testing::Values(47, 48, 120));

}  // namespace
