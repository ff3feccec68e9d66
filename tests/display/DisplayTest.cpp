/*
 * Runs a display under a small message loop and checks what reaches the screen, when input arrives
 * and which frames are captured. The fixture's window procedure notes activation and key presses,
 * and Run alternates between draining messages and presenting frames. Time is virtual and moves on
 * with the loop's 16 ms sleeps, so frame counts are exact. Display::Open takes its script and
 * capture settings from the environment, so a test must set those variables before it opens the
 * display.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Clock.hpp"
#include "platform/media/Bmp.hpp"
#include "platform/media/Capture.hpp"
#include "platform/media/Display.hpp"
#include "platform/media/FrameHash.hpp"
#include "platform/media/Window.hpp"

namespace platform::display {
namespace {

using input::Hwnd;

// An engine-shaped window: Esc closes it, close destroys it, destroy quits; keys are counted.
class DisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        input::ResetMessagesForTest();
        // Scripts with a time trigger are compared against this clock; real time would make their
        // frame counts depend on the machine's speed.
        clock::SetVirtual(true);
        hwnd = input::CreateWindow(
            "Display Test", "Display test",
            [this](Hwnd h, uint32_t m, uintptr_t w, intptr_t l) -> intptr_t {
                if (m == input::WM_KEYDOWN) {
                    // Stores how many frames had been presented when the key arrived; the display
                    // may not be open yet, hence the check.
                    keysAtFrame.push_back(display ? display->presentedFrames() : 0);
                    // Esc only posts the close. DefWindowProc answers it by destroying the window,
                    // WM_DESTROY posts the quit, and the quit makes GetMessage return false, which
                    // ends Run.
                    if (w == input::VK_ESCAPE) input::PostMessage(h, input::WM_CLOSE);
                }
                if (m == input::WM_ACTIVATEAPP) active = w != 0;
                if (m == input::WM_DESTROY) input::PostQuitMessage(0);
                return input::DefWindowProc(h, m, w, l);
            });
    }
    void TearDown() override {
        display.reset();
        input::ResetMessagesForTest();
        // A variable left set would be picked up by the next test's Open.
        unsetenv("LUMIVAR_CAPTURE");
        unsetenv("LUMIVAR_CAPTURE_FRAMES");
        unsetenv("LUMIVAR_INPUT_SCRIPT");
    }
    void Open(WindowMode mode = WindowMode::Windowed) {
        std::string error;
        display = Display::Open(hwnd, mode, &error);
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_NE(display, nullptr) << error;
        input::ShowWindow(hwnd);
    }
    // The engine's loop: messages first, a frame (draw + present) whenever the queue is empty
    // and the window is active. Returns the frames run.
    int Run(int maxFrames) {
        input::Message msg;
        int frames = 0;
        while (frames < maxFrames) {
            // The peek leaves the message queued for GetMessage to remove, because it is
            // GetMessage's false result that reports a quit. Run then returns fewer frames than it
            // was asked for.
            if (input::PeekMessage(msg, input::PeekMode::NoRemove)) {
                if (!input::GetMessage(msg)) break;
                input::DispatchMessage(msg);
            } else if (active) {
                ++frames;
                // Frame n is filled with index n, which lets a captured picture be matched to its
                // frame; the value wraps after 255.
                display->backBuffer().view().Fill(static_cast<uint8_t>(frames));
                display->Present();
                clock::Sleep(16);
            }
        }
        return frames;
    }

    Hwnd hwnd = Hwnd::None;
    std::unique_ptr<Display> display;
    std::vector<uint64_t> keysAtFrame;
    bool active = false;
};

TEST_F(DisplayTest, PresentShowsTheBackBufferAndCountsFrames) {
    for (const WindowMode mode : {WindowMode::Windowed, WindowMode::FullScreen}) {
        Open(mode);
        EXPECT_EQ(display->mode(), mode);
        EXPECT_EQ(display->window(), hwnd);
        Surface& back = display->backBuffer();
        ASSERT_EQ(back.width(), 640);
        ASSERT_EQ(back.height(), 480);
        back.view().Fill(127);
        back.view().at(639, 479) = 3;
        EXPECT_EQ(display->screen().view().at(0, 0), 0);  // nothing shows before the present
        display->Present();
        EXPECT_EQ(display->presentedFrames(), 1u);
        EXPECT_EQ(display->screen().view().at(0, 0), 127);
        EXPECT_EQ(display->screen().view().at(639, 479), 3);
        // Closed before the next mode opens on the same window. The new display starts with a
        // blank screen and a frame count of zero, as the checks above expect on both passes.
        display.reset();
    }
}

TEST_F(DisplayTest, PresentRegionReplacesOnlyItsPartOfTheScreen) {
    Open();
    display->backBuffer().view().Fill(1);
    display->Present();
    display->backBuffer().view().Fill(2);
    // The strip is 548 - 91 = 457 columns wide and lands at 0, so columns 0 to 456 change and
    // column 457 keeps the first picture.
    display->PresentRegion({91, 0, 548, 480}, 0, 0);  // the staff roll's strip
    EXPECT_EQ(display->screen().view().at(0, 0), 2);
    EXPECT_EQ(display->screen().view().at(456, 479), 2);
    EXPECT_EQ(display->screen().view().at(457, 0), 1);
    EXPECT_EQ(display->presentedFrames(), 2u);
}

TEST_F(DisplayTest, PaletteEntriesChangeOnlyTheirRange) {
    Open();
    const Rgb colours[] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    display->SetPaletteEntries(254, colours);  // the third colour falls off the end
    EXPECT_EQ(display->palette()[254], (Rgb{1, 2, 3}));
    EXPECT_EQ(display->palette()[255], (Rgb{4, 5, 6}));
    EXPECT_EQ(display->palette()[253], (Rgb{}));
    // The hash covers the palette as well as the pixels, so it must change although no pixel does.
    const uint64_t before = FrameHash(display->screen().view(), display->palette());
    display->SetPaletteEntries(0, colours);
    EXPECT_NE(FrameHash(display->screen().view(), display->palette()), before);
}

TEST_F(DisplayTest, ActivationArrivesAfterTheShowSoAWindowedShowRuns) {
    Open(WindowMode::Windowed);
    // ShowWindow only leads to an activation message in the queue; Run dispatches it before its
    // first frame, so all five frames are still drawn.
    EXPECT_FALSE(active);
    EXPECT_EQ(Run(5), 5);
    EXPECT_TRUE(active);
}

TEST_F(DisplayTest, ScriptedInputArrivesAtItsFrame) {
    Open();
    auto parsed = input::ParseInputScript(
        "frame 3 key press VK_SPACE\n"
        "frame 5 key down VK_ESCAPE\n");
    ASSERT_TRUE(parsed.ok());
    display->SetInputScript(std::move(parsed.events));
    // Esc at frame 5 closes the window before frame 6 is drawn.
    EXPECT_EQ(Run(100), 5);
    // A script's frame number is the count of frames already presented: the space key arrives
    // after the third present and before the fourth. Its release is not listed, since only
    // WM_KEYDOWN is recorded.
    EXPECT_EQ(keysAtFrame, (std::vector<uint64_t>{3, 5}));
    EXPECT_FALSE(input::IsWindow(hwnd));
}

TEST_F(DisplayTest, ScriptFromTheEnvironmentClosesAtItsTime) {
    const auto script = std::filesystem::path(::testing::TempDir()) / "display_script.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before Open
    // reads it.
    std::ofstream(script) << "time 100 close\n";
    setenv("LUMIVAR_INPUT_SCRIPT", script.c_str(), 1);
    Open();
    // 16 ms a frame: the close is seen at the first look at or after 100 ms, after frame 7.
    EXPECT_EQ(Run(100), 7);
    EXPECT_FALSE(input::IsWindow(hwnd));
}

TEST_F(DisplayTest, MalformedHooksRefuseToOpen) {
    const auto script = std::filesystem::path(::testing::TempDir()) / "bad_script.txt";
    // The first line is valid, so the error has to name the line that failed and not just the
    // file.
    std::ofstream(script) << "frame 1 close\nframe 2 explode\n";
    setenv("LUMIVAR_INPUT_SCRIPT", script.c_str(), 1);
    std::string error;
    EXPECT_EQ(Display::Open(hwnd, WindowMode::Windowed, &error), nullptr);
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    // Removed so that the next refusal can only come from the capture settings: a folder without a
    // list of frames.
    unsetenv("LUMIVAR_INPUT_SCRIPT");

    setenv("LUMIVAR_CAPTURE", ::testing::TempDir().c_str(), 1);
    error.clear();
    EXPECT_EQ(Display::Open(hwnd, WindowMode::Windowed, &error), nullptr);
    EXPECT_NE(error.find("LUMIVAR_CAPTURE_FRAMES"), std::string::npos) << error;
}

TEST_F(DisplayTest, CaptureWritesTheListedPresentedFrames) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "display_capture";
    // Files from an earlier run would defeat the check that frame 1 was not written.
    std::filesystem::remove_all(folder);
    setenv("LUMIVAR_CAPTURE", folder.c_str(), 1);
    setenv("LUMIVAR_CAPTURE_FRAMES", "2,4", 1);
    Open();
    Palette palette{};
    palette[3] = {10, 20, 30};
    display->SetPalette(palette);
    EXPECT_EQ(Run(4), 4);
    EXPECT_FALSE(std::filesystem::exists(CaptureFilePath(folder, 1)));
    const auto second = gdi::LoadBmp8(CaptureFilePath(folder, 2));
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value.pixels.front(), 2);  // Run fills frame n with index n
    const auto fourth = gdi::LoadBmp8(CaptureFilePath(folder, 4));
    ASSERT_TRUE(fourth.ok());
    EXPECT_EQ(fourth.value.pixels.back(), 4);
    EXPECT_EQ(fourth.value.palette[3], (Rgb{10, 20, 30}));
}

}  // namespace
}  // namespace platform::display
