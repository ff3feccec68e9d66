// Opens the display in a real X window (a private Xvfb) and checks the screenshot against the
// palette: the presented 8-bit picture must reach the screen through the current palette, and a
// palette change must show at the next present and not before.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "XvfbServer.hpp"
#include "XwdImage.hpp"
#include "platform/core/Clock.hpp"
#include "platform/media/Display.hpp"
#include "platform/media/DisplaySystem.hpp"
#include "platform/media/Window.hpp"

// libdbus, which SDL's X11 support starts, keeps one buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace platform::display {
namespace {

constexpr int32_t kScreenW = 800;
constexpr int32_t kScreenH = 600;

uint32_t Packed(const Rgb& c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

// Test pattern: four quadrants of indices 1-4, and a 40 × 40 block of index 200 in the middle.
void DrawPattern(Surface& s) {
    for (int32_t y = 0; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x)
            s.view().at(x, y) = static_cast<uint8_t>(1 + (x >= 320) + 2 * (y >= 240));
    s.view().subregion({300, 220, 340, 260}).Fill(200);
}

Palette PatternPalette() {
    Palette p{};
    p[1] = {255, 0, 0};
    p[2] = {0, 255, 0};
    p[3] = {0, 0, 255};
    p[4] = {250, 240, 10};
    p[200] = {17, 99, 201};
    return p;
}

struct Probe {
    int32_t x, y;  // in the 640 × 480 picture, well inside one colour area
    uint8_t index;
};
constexpr Probe kProbes[] = {
    {80, 60, 1}, {560, 60, 2}, {80, 420, 3}, {560, 420, 4}, {320, 240, 200}};

// Where picture point (x, y) lands on the root window.
using Mapping = std::function<std::pair<int32_t, int32_t>(int32_t, int32_t)>;

void ExpectPattern(const XwdImage& shot, const Mapping& map, const Palette& palette) {
    for (const Probe& p : kProbes) {
        const auto [sx, sy] = map(p.x, p.y);
        EXPECT_EQ(shot.at(sx, sy), Packed(palette[p.index]))
            << "picture point (" << p.x << ", " << p.y << ") index " << int{p.index};
    }
}

class RealWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server_ = std::make_unique<XvfbServer>(kScreenW, kScreenH);
        ASSERT_TRUE(server_->ok())
            << "the real-window test needs its own X server: " << server_->error();
        // This test is the one that must not run headless.
        unsetenv("LUMIVAR_HEADLESS");
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // Xvfb has no GPU: SDL's software renderer and X framebuffer keep Mesa's GL drivers,
        // which are loaded and unloaded again, out of the leak checker's way.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        setenv("DISPLAY", server_->display().c_str(), 1);
        clock::SetVirtual(false);
        input::ResetMessagesForTest();
        hwnd_ = input::CreateWindow("Real Window Test", "Lumivar real window test",
                                    [](input::Hwnd h, uint32_t m, uintptr_t w, intptr_t l) {
                                        return input::DefWindowProc(h, m, w, l);
                                    });
    }
    void TearDown() override {
        display_.reset();
        input::ResetMessagesForTest();
        server_.reset();
    }

    void Open(WindowMode mode) {
        std::string error;
        display_ = Display::Open(hwnd_, mode, &error);
        ASSERT_NE(display_, nullptr) << error;
        input::ShowWindow(hwnd_);
    }

    std::optional<XwdImage> Screenshot() {
        const auto bytes = server_->DumpRoot();
        if (!bytes) {
            ADD_FAILURE() << server_->error();
            return std::nullopt;
        }
        std::string error;
        auto image = ParseXwd(*bytes, &error);
        if (!image) ADD_FAILURE() << error;
        return image;
    }

    // Presents and pumps until the screenshot satisfies `done` (X maps the window
    // asynchronously), for at most 10 s. Returns the last screenshot.
    std::optional<XwdImage> PresentUntil(const std::function<bool(const XwdImage&)>& done) {
        std::optional<XwdImage> shot;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            input::PumpEvents();
            display_->Present();
            shot = Screenshot();
            if (!shot || done(*shot)) return shot;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return shot;
    }

    // Changes palette entry 200: the screen keeps the old colour until the next present, which
    // shows the new one and changes nothing else.
    void CheckPaletteChange(const Mapping& map);

    std::unique_ptr<XvfbServer> server_;
    input::Hwnd hwnd_ = input::Hwnd::None;
    std::unique_ptr<Display> display_;
};

void RealWindowTest::CheckPaletteChange(const Mapping& map) {
    Palette palette = PatternPalette();
    const Rgb changed{1, 128, 64};
    display_->SetPaletteEntries(200, std::span<const Rgb>(&changed, 1));
    const auto [cx, cy] = map(320, 240);
    const auto before = Screenshot();
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(before->at(cx, cy), Packed(palette[200]))
        << "a palette change showed before the present";
    const auto after = PresentUntil([](const XwdImage&) { return true; });
    ASSERT_TRUE(after.has_value());
    palette[200] = changed;
    ExpectPattern(*after, map, palette);
}

TEST_F(RealWindowTest, FullScreenShowsThePictureThroughThePalette) {
    Open(WindowMode::FullScreen);
    const Palette palette = PatternPalette();
    display_->SetPalette(palette);
    DrawPattern(display_->backBuffer());
    // 800 × 600 holds 640 × 480 exactly at 1.25×: the picture fills the screen.
    const Mapping map = [](int32_t x, int32_t y) {
        return std::pair{x * kScreenW / 640, y * kScreenH / 480};
    };
    const auto shot = PresentUntil([&](const XwdImage& s) {
        const auto [x, y] = map(320, 240);
        return s.at(x, y) == Packed(palette[200]);
    });
    ASSERT_TRUE(shot.has_value());
    ASSERT_EQ(shot->width, kScreenW);
    ExpectPattern(*shot, map, palette);
    CheckPaletteChange(map);
}

TEST_F(RealWindowTest, AWindowHasAClientAreaOf640By480) {
    Open(WindowMode::Windowed);
    const Palette palette = PatternPalette();
    display_->SetPalette(palette);
    DrawPattern(display_->backBuffer());
    // Without a window manager the centred window sits exactly in the middle of the screen.
    constexpr int32_t left = (kScreenW - 640) / 2, top = (kScreenH - 480) / 2;
    const Mapping map = [](int32_t x, int32_t y) { return std::pair{left + x, top + y}; };
    const auto shot = PresentUntil(
        [&](const XwdImage& s) { return s.at(left + 639, top + 479) == Packed(palette[4]); });
    ASSERT_TRUE(shot.has_value());
    ExpectPattern(*shot, map, palette);
    // The picture's corners are the window's corners: just outside them is the bare screen.
    EXPECT_EQ(shot->at(left, top), Packed(palette[1]));
    EXPECT_NE(shot->at(left - 1, top), Packed(palette[1]));
    EXPECT_NE(shot->at(left + 640, top + 479), Packed(palette[4]));
    EXPECT_NE(shot->at(left + 639, top + 480), Packed(palette[4]));
    CheckPaletteChange(map);
}

// The main program keeps the display system started between shows: a second show's window opens
// and shows its picture after the first one closed.
TEST_F(RealWindowTest, ShowsOpenOneAfterAnotherWhileTheDisplaySystemIsHeld) {
    const DisplaySystemHold held;
    ASSERT_TRUE(held.holding());
    const Palette palette = PatternPalette();
    constexpr int32_t left = (kScreenW - 640) / 2, top = (kScreenH - 480) / 2;
    const Mapping map = [](int32_t x, int32_t y) { return std::pair{left + x, top + y}; };
    for (int show = 0; show < 2; ++show) {
        Open(WindowMode::Windowed);
        display_->SetPalette(palette);
        DrawPattern(display_->backBuffer());
        const auto shot = PresentUntil(
            [&](const XwdImage& s) { return s.at(left + 639, top + 479) == Packed(palette[4]); });
        ASSERT_TRUE(shot.has_value());
        ExpectPattern(*shot, map, palette);
        display_.reset();
    }
}

}  // namespace
}  // namespace platform::display
