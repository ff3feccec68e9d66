// The engine's own screens on a real X display: while a run goes on, the host pump takes a
// screenshot of the X screen at chosen frames and checks it shows the frame the engine drew there
// (retaken while the X server catches up). Skipped when no Xvfb display is available.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/media/Bmp.hpp"
#include "platform/media/Capture.hpp"
#include "platform/media/Input.hpp"
#include "platform/media/Window.hpp"
#include "tests/support/LibraryRunFixture.hpp"
#include "tests/support/ShowProgrammes.hpp"

namespace showscreens::test {
namespace {

using namespace lumivar_test;

namespace fs = std::filesystem;
using platform::display::Rgb;

uint32_t Big32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
           uint32_t{b[at + 3]};
}

// The pixels of an XWD file of a TrueColor screen, 24 or 32 bits per pixel.
std::optional<std::vector<Rgb>> ReadXwd(const fs::path& file, int32_t& width, int32_t& height) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), {}};
    if (b.size() < 100) return std::nullopt;
    const uint32_t header = Big32(b, 0);
    width = static_cast<int32_t>(Big32(b, 16));
    height = static_cast<int32_t>(Big32(b, 20));
    const uint32_t lsbFirst = Big32(b, 28) == 0;
    const uint32_t bits = Big32(b, 44);
    const uint32_t stride = Big32(b, 48);
    const size_t at = size_t{header} + size_t{Big32(b, 76)} * 12;
    const size_t bytes = bits / 8;
    if ((bits != 24 && bits != 32) ||
        at + size_t{stride} * static_cast<size_t>(height) > b.size()) {
        return std::nullopt;
    }
    std::vector<Rgb> pixels;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t* p =
                &b[at + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * bytes];
            // Red, green and blue from the high byte of the pixel value down.
            pixels.push_back(lsbFirst ? Rgb{p[2], p[1], p[0]}
                                      : Rgb{p[bytes - 3], p[bytes - 2], p[bytes - 1]});
        }
    }
    return pixels;
}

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
        const fs::path file = shots / (s.name + ".xwd");
        const std::string command = "xwd -root -silent -out '" + file.string() + "'";
        for (int attempt = 0; attempt < 100 && s.differing != 0; ++attempt) {
            if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ASSERT_EQ(std::system(command.c_str()), 0);
            int32_t w = 0, h = 0;
            const auto pixels = ReadXwd(file, w, h);
            ASSERT_TRUE(pixels.has_value());
            ASSERT_EQ(w, 640);
            ASSERT_EQ(h, 480);
            s.differing = 0;
            for (size_t i = 0; i < pixels->size(); ++i) {
                if ((*pixels)[i] != frame.value.palette[frame.value.pixels[i]]) ++s.differing;
            }
        }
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
