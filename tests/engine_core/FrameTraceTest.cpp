// The per-frame trace of the real engine library, run headless under the virtual clock: the scene
// change to the control panel shows in the frame the show-end rule gives, a Ctrl held from frame 0
// of the scripted input takes the start-up to the ending, and a trace that cannot be written
// leaves the show as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/records/ShowRecords.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/media/Input.hpp"
#include "tests/support/FrameTrace.hpp"
#include "tests/support/LibraryRunFixture.hpp"

namespace {

using lumivar_test::EngineLibrary;
using lumivar_test::LibraryRunFixture;
using lumivar_test::ReadTrace;
using lumivar_test::TraceLine;

namespace probe = lumivar_test::probe;

// The first line at or after `from` whose `key` has `value`; lines.size() when none has.
size_t FirstWith(const std::vector<TraceLine>& lines, const std::string& key, long long value,
                 size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i) {
        const auto it = lines[i].find(key);
        if (it != lines[i].end() && it->second == value) return i;
    }
    return lines.size();
}

class FrameTraceTest : public LibraryRunFixture {
  protected:
    // Held keys are the process's: a key one run left held would be held in the next.
    void SetUp() override {
        platform::input::ReleaseAllKeys();
        LibraryRunFixture::SetUp();
    }
    void TearDown() override {
        platform::input::ReleaseAllKeys();
        LibraryRunFixture::TearDown();
    }

    // A programme without launches: it ends by the show-end rule alone (FrameNum 15 of the
    // settings file, no music track, so after 2 s and 15 more frames).
    ShowEntry programme;
    ShowRequest request{};
    void EmptyProgramme() {
        request.kind = 8;
        request.numberEntry = 1;
        request.pEntry = &programme;
    }
};

TEST_F(FrameTraceTest, PanelOpensInTheFrameTheShowEndRuleGives) {
    EmptyProgramme();
    const auto trace = scratch / "trace.txt";
    Trace(trace);
    Script("frame 121 key press VK_ESCAPE\n");
    EngineLibrary engine;
    ASSERT_TRUE(engine.complete());
    EXPECT_EQ(engine.Run(0, &request), 0);
    EXPECT_EQ(engine.Probe(probe::kScene), -1);

    const std::vector<TraceLine> lines = ReadTrace(trace);
    ASSERT_EQ(lines.size(), static_cast<size_t>(engine.Probe(probe::kFramesInShow)));
    for (const char* key : {"frame", "showFrame", "ms", "scene", "prev", "sceneFrames", "sceneMs",
                            "showEnded", "runMode", "showKind", "sky", "background", "FrameNum",
                            "stars", "launches", "bursts", "panelMode", "entry", "saverIndex"}) {
        EXPECT_TRUE(lines.front().contains(key)) << key;
    }
    EXPECT_EQ(lines.front().at("scene"), 100);
    EXPECT_EQ(lines.front().at("showKind"), 8);
    EXPECT_EQ(lines.front().at("FrameNum"), 15);
    // One line a frame, in order; the night scene's loading presented a black screen first.
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].at("showFrame"), static_cast<long long>(i + 1));
        EXPECT_EQ(lines[i].at("frame"), static_cast<long long>(i + 2));
    }

    // The rule holds from the first frame that starts more than 2 s into the scene (a frame starts
    // at the clock the previous one ended on) ...
    const size_t ended = FirstWith(lines, "showEnded", 1);
    ASSERT_GE(ended, 2u);
    ASSERT_LT(ended, lines.size());
    EXPECT_GT(lines[ended - 1].at("sceneMs"), 2000);
    EXPECT_LE(lines[ended - 2].at("sceneMs"), 2000);
    // ... and the panel opens once 15 more frames have passed.
    const size_t panel = FirstWith(lines, "scene", 110);
    ASSERT_LT(panel, lines.size());
    EXPECT_EQ(panel, ended + 16);
    EXPECT_EQ(lines[panel].at("prev"), 100);
    EXPECT_EQ(lines[panel].at("showFrame"), 48);
    EXPECT_EQ(lines[panel - 1].at("scene"), 100);
}

struct HeldCase {
    const char* name;
    const char* script;
    long long firstScene;
    long long previous;
};

class HeldKeyTest : public FrameTraceTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldKeyTest, StartUpTakesTheHeldKeyBranch) {
    EmptyProgramme();
    const auto trace = scratch / "trace.txt";
    Trace(trace);
    Script(GetParam().script);
    EngineLibrary engine;
    ASSERT_TRUE(engine.complete());
    EXPECT_EQ(engine.Run(0, &request), 0);

    const std::vector<TraceLine> lines = ReadTrace(trace);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().at("scene"), GetParam().firstScene);
    EXPECT_EQ(lines.front().at("prev"), GetParam().previous);
    EXPECT_EQ(lines.front().at("sceneFrames"), 1);
    EXPECT_EQ(lines.front().contains("eventTick"), GetParam().firstScene == 160);
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
}

INSTANTIATE_TEST_SUITE_P(
    FromFrameZero, HeldKeyTest,
    ::testing::Values(
        HeldCase{"CtrlHeld", "frame 0 key down VK_CONTROL\nframe 10 key press VK_ESCAPE\n", 160,
                 100},
        HeldCase{"RightCtrlHeld", "frame 0 key down 0xA3\nframe 10 key press VK_ESCAPE\n", 160,
                 100},
        // Pressed and let go before the start, or first pressed after it: no ending.
        HeldCase{"CtrlReleased", "frame 0 key press VK_CONTROL\nframe 10 key press VK_ESCAPE\n",
                 100, 0},
        HeldCase{"CtrlLate", "frame 1 key down VK_CONTROL\nframe 10 key press VK_ESCAPE\n", 100,
                 0}),
    [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

TEST_F(FrameTraceTest, UnwritableTraceLeavesTheShowAsItIs) {
    EmptyProgramme();
    Trace(scratch / "no such folder" / "trace.txt");
    Script("frame 121 key press VK_ESCAPE\n");
    EngineLibrary engine;
    ASSERT_TRUE(engine.complete());
    EXPECT_EQ(engine.Run(0, &request), 0);
    EXPECT_EQ(engine.Probe(probe::kScene), -1);
    EXPECT_EQ(engine.Probe(probe::kFramesInShow), 120);
    EXPECT_FALSE(std::filesystem::exists(scratch / "no such folder"));
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
}

}  // namespace
