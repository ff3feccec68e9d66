// The engine's own screens on a real X display: while a run goes on, the host pump takes a
// screenshot of the X screen at chosen frames and checks it shows the frame the engine drew there
// (retaken while the X server catches up). Skipped when no Xvfb display is available.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/Bmp.hpp"
#include "platform/media/Capture.hpp"
#include "platform/media/Input.hpp"
#include "platform/media/Window.hpp"
#include "tests/support/LibraryRunFixture.hpp"
#include "tests/support/ShowProgrammes.hpp"
#include "tests/support/XScreenshots.hpp"

namespace showscreens::test {
namespace {

using namespace lumivar_test;

namespace fs = std::filesystem;

struct Shot {
    uint64_t frame;
    std::string name;
    bool taken = false;
    int differing = -1;
};

class ScreenshotsTest : public LibraryRunFixture {
  protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr || std::getenv("LUMIVAR_XVFB") == nullptr) {
            GTEST_SKIP() << "runs only under Xvfb";
        }
        LibraryRunFixture::SetUp();
        const char* keep = std::getenv("LUMIVAR_SHOTS");
        shots = keep != nullptr ? fs::path(keep) : scratch / "shots";
        fs::create_directories(shots);
    }

    // Runs the engine and takes each listed shot; the window is closed after the last.
    void Run(int32_t runMode, ShowRequest* request, std::vector<Shot>& wanted) {
        std::string frames;
        for (const Shot& s : wanted)
            frames += (frames.empty() ? "" : ",") + std::to_string(s.frame);
        Capture(frames);
        bool closed = false;
        platform::input::SetHostPump([&] {
            if (closed) return;
            for (Shot& s : wanted) {
                if (s.taken) continue;
                const fs::path captured =
                    platform::display::CaptureFilePath(scratch / "frames", s.frame);
                if (!fs::exists(captured)) return;
                s.taken = true;
                Take(captured, s);
            }
            closed = true;
            platform::input::InjectClose(platform::input::FindWindowByClass("Dudidar Ver 1.0"));
        });
        EngineLibrary engine;
        ASSERT_TRUE(engine.complete());
        (void)engine.Run(runMode, request);
        platform::input::SetHostPump({});
        for (const Shot& s : wanted) {
            SCOPED_TRACE(s.name);
            EXPECT_TRUE(s.taken);
            EXPECT_EQ(s.differing, 0);
        }
    }

    void Take(const fs::path& captured, Shot& s) {
        const auto frame = platform::gdi::LoadBmp8(captured);
        ASSERT_TRUE(frame.ok());
        std::optional<Screenshot> shot;
        ScreenshotUntilItShows(frame.value, shots / (s.name + ".xwd"), shot, s.differing);
    }

    fs::path shots;
};

TEST_F(ScreenshotsTest, ResultScreen) {
    ShowProgrammes request(0,
                           {{3, "星野竜造", "夏の夜の夢"}, {2, "花火職人 太郎", "はじめての花火"}});
    std::vector<Shot> wanted{{40, "result_opening"}, {420, "result"}};
    Run(0, request.request(), wanted);
}

TEST_F(ScreenshotsTest, ControlPanelOverAProgramme) {
    ShowProgrammes request(8, {{4, "", "", 0}});
    Script("frame 70 key press VK_TAB\n");
    std::vector<Shot> wanted{{60, "programme"}, {100, "panel"}};
    Run(0, request.request(), wanted);
}

TEST_F(ScreenshotsTest, StoryMessage) {
    std::vector<Shot> wanted{{110, "story"}};
    Run(3, nullptr, wanted);
}

TEST_F(ScreenshotsTest, EndingDemoAndStaffRoll) {
    // Ctrl held when the show starts plays the ending, which runs on into the demo and the roll.
    platform::input::InjectKey(platform::input::Hwnd::None, platform::input::VK_CONTROL, true);
    Script("frame 2 key up VK_CONTROL\n");
    ShowProgrammes request(8, std::vector<ShowProgrammes::EntrySpec>(5, {2, "", "", 0}));
    std::vector<Shot> wanted{{200, "ending"}, {1060, "demo"}, {1620, "staffroll"}};
    Run(0, request.request(), wanted);
}

TEST_F(ScreenshotsTest, ScreenSaver) {
    ShowProgrammes request(8, {{6, "", "", 0}});
    std::vector<Shot> wanted{{125, "saver_letters"}, {330, "saver"}};
    Run(18, request.request(), wanted);
}

}  // namespace
}  // namespace showscreens::test
