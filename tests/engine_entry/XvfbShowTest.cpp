// The engine on a real X display (run under Xvfb by CTest): the first scene reaches the screen.
// A frame captured by the display and a screenshot of the X screen must show the same picture,
// and it must not be black. Skipped when no X display is available.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Fs.hpp"
#include "platform/media/Bmp.hpp"
#include "platform/media/Capture.hpp"
#include "platform/media/Input.hpp"
#include "platform/media/Window.hpp"
#include "tests/support/EngineLibrary.hpp"

namespace {

namespace fs = std::filesystem;

uint32_t ReadBig32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
           uint32_t{b[at + 3]};
}

struct Screenshot {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<platform::display::Rgb> pixels;
};

// Reads an XWD file of a 24/32-bit TrueColor screen (the form xwd writes for Xvfb).
std::optional<Screenshot> ReadXwd(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), {}};
    if (b.size() < 100) return std::nullopt;
    const uint32_t headerSize = ReadBig32(b, 0);
    const uint32_t width = ReadBig32(b, 16);
    const uint32_t height = ReadBig32(b, 20);
    const uint32_t byteOrder = ReadBig32(b, 28);  // 0 least significant byte first
    const uint32_t bitsPerPixel = ReadBig32(b, 44);
    const uint32_t bytesPerLine = ReadBig32(b, 48);
    const uint32_t colours = ReadBig32(b, 76);
    const size_t pixelsAt = size_t{headerSize} + size_t{colours} * 12;
    if (bitsPerPixel != 32 || width == 0 || height == 0 ||
        pixelsAt + size_t{bytesPerLine} * height > b.size()) {
        return std::nullopt;
    }
    Screenshot shot;
    shot.width = static_cast<int32_t>(width);
    shot.height = static_cast<int32_t>(height);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const size_t at = pixelsAt + size_t{y} * bytesPerLine + size_t{x} * 4;
            uint32_t v =
                byteOrder == 0
                    ? (uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16)
                    : (uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | uint32_t{b[at + 3]});
            shot.pixels.push_back({static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                                   static_cast<uint8_t>(v)});
        }
    }
    return shot;
}

TEST(XvfbShow, FirstSceneReachesTheScreen) {
    if (std::getenv("DISPLAY") == nullptr || std::getenv("LUMIVAR_XVFB") == nullptr) {
        GTEST_SKIP() << "runs only under Xvfb";
    }
    const fs::path scratch =
        fs::temp_directory_path() / ("lumivar_xvfb_" + std::to_string(getpid()));
    fs::remove_all(scratch);
    setenv("LUMIVAR_CAPTURE", (scratch / "frames").c_str(), 1);
    setenv("LUMIVAR_CAPTURE_FRAMES", "5,10", 1);
    const fs::path shotFile = scratch / "screen.xwd";

    // While the engine runs, the host pump takes the screenshot once frame 10 was shown, then
    // closes the engine window. The X server draws asynchronously, so a busy machine may not have
    // shown the last present yet: the screenshot is retaken for up to ten seconds until it shows
    // the captured frame.
    bool taken = false;
    int differing = -1;
    std::optional<Screenshot> shot;
    platform::input::SetHostPump([&] {
        if (taken || !fs::exists(platform::display::CaptureFilePath(scratch / "frames", 10)))
            return;
        taken = true;
        auto frame =
            platform::gdi::LoadBmp8(platform::display::CaptureFilePath(scratch / "frames", 5));
        ASSERT_TRUE(frame.ok());
        const std::string command = "xwd -root -silent -out '" + shotFile.string() + "'";
        for (int attempt = 0; attempt < 100 && differing != 0; ++attempt) {
            if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ASSERT_EQ(std::system(command.c_str()), 0);
            shot = ReadXwd(shotFile);
            ASSERT_TRUE(shot.has_value());
            ASSERT_EQ(shot->width, 640);  // the screen is exactly the engine's window
            ASSERT_EQ(shot->height, 480);
            differing = 0;
            for (size_t i = 0; i < shot->pixels.size(); ++i) {
                if (shot->pixels[i] != frame.value.palette[frame.value.pixels[i]]) ++differing;
            }
        }
        platform::input::InjectClose(platform::input::FindWindowByClass("Dudidar Ver 1.0"));
    });

    {
        const platform::fs::ScopedCurrentDirectory inProgram(platform::fs::ProgramFolder());
        lumivar_test::EngineLibrary engine;
        ASSERT_NE(engine.sorbelMain, nullptr);
        EXPECT_EQ(engine.sorbelMain(5), 5);  // a free show, no request
    }
    platform::input::SetHostPump({});
    ASSERT_TRUE(taken);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(differing, 0);
    // Most of the screen shows the scene (the mouse cursor may sit anywhere on it).
    const auto lit =
        std::count_if(shot->pixels.begin(), shot->pixels.end(),
                      [](const platform::display::Rgb& p) { return p.r + p.g + p.b > 0; });
    EXPECT_GT(lit, static_cast<std::ptrdiff_t>(shot->pixels.size() / 2)) << "the screen is black";
    fs::remove_all(scratch);
}

}  // namespace
