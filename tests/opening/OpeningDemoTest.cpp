// Drives the real opening library as the engine does: load "Opening.dll", resolve ordinal 1,
// call it, unload. Runs headless under the virtual clock on the generated pictures and checks the
// captured frames of each step, the sequence's length, and that the call leaves nothing behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Clock.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Library.hpp"
#include "platform/media/Bmp.hpp"
#include "platform/media/Capture.hpp"
#include "platform/media/Messages.hpp"
#include "platform/media/Window.hpp"
#include "tests/support/EngineLibrary.hpp"
#include "tests/support/ScriptedRun.hpp"

namespace {

namespace fs = std::filesystem;
using platform::display::Rgb;
using platform::gdi::Bitmap8;
using platform::library::Library;
namespace input = platform::input;

using OpeningDemoFn = int32_t (*)();

// Presented frames of a whole sequence: the black window, 100 logo columns in, 100 out, ten
// blinds, 128 title columns.
constexpr uint64_t kLogoComplete = 101;
constexpr uint64_t kLogoHalf = 51;
constexpr uint64_t kLogoGone = 201;
constexpr uint64_t kHalfBlinds = 206;  // blinds 0-4 drawn
constexpr uint64_t kPictureComplete = 211;
constexpr uint64_t kLastFrame = 339;
// Virtual ms from the call to its return: 100 + 400 dissolving + 1000 + 400 + 500 + 1 + 9 blind
// ticks + 500 + 512 dissolving + 2000.
constexpr uint32_t kSequenceMs = 5422;

Rgb ColourAt(const Bitmap8& b, int x, int y) {
    return b.palette[b.pixels[static_cast<size_t>(y * b.width + x)]];
}

bool InLogoArea(int x, int y) { return x >= 170 && x < 470 && y >= 115 && y < 365; }

struct RunResult {
    int32_t result = -1;
    uint32_t elapsedMs = 0;
};

class OpeningDemoTest : public lumivar_test::ScriptedRunFixture {
  protected:
    void SetUp() override {
        ScriptedRunFixture::SetUp();
        const fs::path pictures = platform::fs::ProgramFolder() / "Opening";
        logo = Load(pictures / "VELMARABMP.bmp");
        picture = Load(pictures / "OPENINGBMP.bmp");
        title = Load(pictures / "TITLEBMP.bmp");
    }
    void TearDown() override {
        if (programDir) setenv("LUMIVAR_PROGRAM_DIR", programDir->c_str(), 1);
        ScriptedRunFixture::TearDown();
    }

    static Bitmap8 Load(const fs::path& path) {
        auto loaded = platform::gdi::LoadBmp8(path);
        EXPECT_TRUE(loaded.ok()) << path;
        return loaded.value;
    }

    std::optional<Bitmap8> Frame(const std::string& folder, uint64_t frame) {
        const fs::path file = platform::display::CaptureFilePath(scratch / folder, frame);
        if (!fs::exists(file)) return std::nullopt;
        return Load(file);
    }

    static RunResult Call(const Library& library) {
        const auto demo = reinterpret_cast<OpeningDemoFn>(library.Ordinal(1));
        EXPECT_NE(demo, nullptr);
        if (demo == nullptr) return {};
        const uint32_t start = platform::clock::Milliseconds();
        RunResult run;
        run.result = demo();
        run.elapsedMs = platform::clock::Milliseconds() - start;
        // Nothing of the sequence is left: no window, no timer, no message, no quit request.
        EXPECT_EQ(input::FindWindowByClass("OpeningDemo"), input::Hwnd::None);
        input::Message left;
        EXPECT_FALSE(input::PeekMessage(left, input::PeekMode::NoRemove)) << left.message;
        platform::clock::Advance(3000);
        EXPECT_FALSE(input::PeekMessage(left, input::PeekMode::NoRemove)) << left.message;
        return run;
    }

    // One load, one call, one unload, as the engine's run mode 1 does.
    static RunResult LoadAndCall() {
        const Library library = Library::Load("Opening.dll");
        EXPECT_TRUE(library.loaded());
        return Call(library);
    }

    void ExpectBlack(const Bitmap8& frame) {
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                ASSERT_EQ(ColourAt(frame, x, y), Rgb{}) << x << "," << y;
            }
        }
    }

    Bitmap8 logo, picture, title;
    std::optional<std::string> programDir;
};

TEST_F(OpeningDemoTest, OnlyTheDemoIsExportedAndOrdinalOneIsIt) {
    const Library library = Library::Load("Opening.dll");
    ASSERT_TRUE(library.loaded());
    ASSERT_NE(library.Symbol("OpeningDemo"), nullptr);
    EXPECT_EQ(library.Ordinal(1), library.Symbol("OpeningDemo"));
    EXPECT_EQ(library.Ordinal(2), nullptr);
    EXPECT_EQ(library.Symbol("_ZN7opening14OpeningWndProcEN8platform5input4HwndEjml"), nullptr);
}

// The whole sequence, step by step, and its exact length on the virtual clock.
TEST_F(OpeningDemoTest, PlaysLogoPictureAndTitleThenReturns) {
    Capture("1,51,101,201,206,211,339,340");
    const RunResult run = LoadAndCall();
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.elapsedMs, kSequenceMs);

    // The window opens black.
    const auto first = Frame("frames", 1);
    ASSERT_TRUE(first);
    ExpectBlack(*first);

    // The logo dissolves in cell by cell inside its area, in the logo's colours.
    const auto half = Frame("frames", kLogoHalf);
    const auto full = Frame("frames", kLogoComplete);
    ASSERT_TRUE(half && full);
    EXPECT_EQ(full->palette, logo.palette);
    int shownHalf = 0, shownFull = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const Rgb want = InLogoArea(x, y) ? ColourAt(logo, x, y) : Rgb{};
            ASSERT_EQ(ColourAt(*full, x, y), want) << x << "," << y;
            const Rgb got = ColourAt(*half, x, y);
            ASSERT_TRUE(got == want || got == Rgb{}) << x << "," << y;
            if (want != Rgb{}) {
                ++shownFull;
                if (got == want) ++shownHalf;
            }
        }
    }
    EXPECT_GT(shownHalf, shownFull / 4);
    EXPECT_LT(shownHalf, shownFull * 3 / 4);

    // ... and out again to black.
    const auto gone = Frame("frames", kLogoGone);
    ASSERT_TRUE(gone);
    ExpectBlack(*gone);

    // The opening picture comes in blinds of every tenth row.
    const auto blinds = Frame("frames", kHalfBlinds);
    const auto whole = Frame("frames", kPictureComplete);
    ASSERT_TRUE(blinds && whole);
    EXPECT_EQ(whole->pixels, picture.pixels);
    EXPECT_EQ(whole->palette, picture.palette);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const Rgb want = y % 10 <= 4 ? ColourAt(picture, x, y) : Rgb{};
            ASSERT_EQ(ColourAt(*blinds, x, y), want) << x << "," << y;
        }
    }

    // The title's band (rows 95-239) replaces the picture's; the rest of the picture stays.
    const auto last = Frame("frames", kLastFrame);
    ASSERT_TRUE(last);
    EXPECT_FALSE(Frame("frames", kLastFrame + 1));
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const Rgb want = y >= 95 && y < 240 ? ColourAt(title, x, y) : ColourAt(picture, x, y);
            ASSERT_EQ(ColourAt(*last, x, y), want) << x << "," << y;
        }
    }
}

// Keys and clicks do not shorten the sequence; the close box ends it at once.
TEST_F(OpeningDemoTest, OnlyTheCloseBoxEndsItEarly) {
    Script(
        "frame 20 key press VK_ESCAPE\n"
        "frame 20 mouse down left 320 240\n"
        "frame 20 mouse up left 320 240\n"
        "frame 150 key press VK_RETURN\n"
        "frame 150 mouse down right 10 10\n"
        "frame 150 mouse up right 10 10\n");
    Capture("339,340", "keys");
    const Library library = Library::Load("Opening.dll");
    ASSERT_TRUE(library.loaded());
    RunResult run = Call(library);
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.elapsedMs, kSequenceMs);
    EXPECT_TRUE(Frame("keys", kLastFrame));
    EXPECT_FALSE(Frame("keys", kLastFrame + 1));

    // The close box during the logo: the window closes once the logo step is done.
    Script("frame 50 close\n");
    Capture("101,102", "closed");
    run = Call(library);
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.elapsedMs, 500u);
    EXPECT_TRUE(Frame("closed", kLogoComplete));
    EXPECT_FALSE(Frame("closed", kLogoComplete + 1));

    // Everything was released: a further call of the same load plays the whole sequence again.
    unsetenv("LUMIVAR_INPUT_SCRIPT");
    Capture("211,339,340", "again");
    run = Call(library);
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.elapsedMs, kSequenceMs);
    const auto whole = Frame("again", kPictureComplete);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->pixels, picture.pixels);
    EXPECT_TRUE(Frame("again", kLastFrame));
    EXPECT_FALSE(Frame("again", kLastFrame + 1));
}

// The cells come in the same order after every load; within one load the orders go on.
TEST_F(OpeningDemoTest, EveryLoadStartsFromTheSameOrder) {
    Script("frame 51 close\n");  // the logo is all these runs need
    Capture("51", "first");
    ASSERT_EQ(LoadAndCall().result, 0);
    Capture("51", "second");
    const Library library = Library::Load("Opening.dll");
    ASSERT_EQ(Call(library).result, 0);
    Capture("51", "third");
    ASSERT_EQ(Call(library).result, 0);

    const auto first = Frame("first", kLogoHalf);
    const auto second = Frame("second", kLogoHalf);
    const auto third = Frame("third", kLogoHalf);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->pixels, second->pixels);
    EXPECT_NE(second->pixels, third->pixels);
}

// Without its pictures the sequence still runs its course, showing nothing but black.
TEST_F(OpeningDemoTest, MissingPicturesLeaveTheStepsBlack) {
    const fs::path program = scratch / "program";
    fs::create_directories(program);
    fs::copy_file(platform::fs::ProgramFolder() / "Opening.so", program / "Opening.so");
    programDir = platform::fs::ProgramFolder().string();
    setenv("LUMIVAR_PROGRAM_DIR", program.c_str(), 1);
    Capture("101,339");
    const RunResult run = LoadAndCall();
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.elapsedMs, kSequenceMs);
    for (const uint64_t frame : {kLogoComplete, kLastFrame}) {
        const auto shown = Frame("frames", frame);
        ASSERT_TRUE(shown) << frame;
        ExpectBlack(*shown);
    }
}

// The engine's run mode 1 plays this library through its ordinal and returns 1 when it is done.
TEST_F(OpeningDemoTest, EngineRunModeOnePlaysIt) {
    Script("frame 2 close\n");
    Capture("101,102", "engine");
    const lumivar_test::EngineLibrary engine;
    ASSERT_NE(engine.sorbelMain, nullptr);
    const uint32_t start = platform::clock::Milliseconds();
    EXPECT_EQ(engine.sorbelMain(1), 1);
    EXPECT_EQ(platform::clock::Milliseconds() - start, 500u);
    const auto logoShown = Frame("engine", kLogoComplete);
    ASSERT_TRUE(logoShown);
    EXPECT_EQ(logoShown->palette, logo.palette);
    EXPECT_FALSE(Frame("engine", kLogoComplete + 1));
    EXPECT_EQ(input::FindWindowByClass("OpeningDemo"), input::Hwnd::None);
}

// A sequence already playing refuses a second one at once.
TEST_F(OpeningDemoTest, RefusesASecondWindow) {
    const input::Hwnd playing = input::CreateWindow(
        "OpeningDemo", "",
        [](input::Hwnd, uint32_t, uintptr_t, intptr_t) -> intptr_t { return 0; });
    ASSERT_NE(playing, input::Hwnd::None);
    const Library library = Library::Load("Opening.dll");
    const auto demo = reinterpret_cast<OpeningDemoFn>(library.Ordinal(1));
    ASSERT_NE(demo, nullptr);
    const uint32_t start = platform::clock::Milliseconds();
    EXPECT_EQ(demo(), 0);
    EXPECT_EQ(platform::clock::Milliseconds(), start);
    EXPECT_EQ(input::FindWindowByClass("OpeningDemo"), playing);
    input::DestroyWindow(playing);
}

}  // namespace
