// The engine on a real X display (run under Xvfb by CTest): the first scene reaches the screen.
// A frame captured by the display and a screenshot of the X screen must show the same picture,
// and it must not be black. Skipped when no X display is available.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Fs.hpp"
#include "platform/media/Bmp.hpp"
#include "platform/media/Capture.hpp"
#include "platform/media/Input.hpp"
#include "platform/media/Window.hpp"
#include "tests/support/EngineLibrary.hpp"
#include "tests/support/XScreenshots.hpp"

namespace {

namespace fs = std::filesystem;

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
    std::optional<lumivar_test::Screenshot> shot;
    platform::input::SetHostPump([&] {
        if (taken || !fs::exists(platform::display::CaptureFilePath(scratch / "frames", 10)))
            return;
        taken = true;
        auto frame =
            platform::gdi::LoadBmp8(platform::display::CaptureFilePath(scratch / "frames", 5));
        ASSERT_TRUE(frame.ok());
        lumivar_test::ScreenshotUntilItShows(frame.value, shotFile, shot, differing);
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
