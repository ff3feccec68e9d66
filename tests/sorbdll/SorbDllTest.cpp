// Drives the real engine library through the platform loader, as the main program does: load,
// SetConfiguration, SetProgram, SorbelMain, unload. Runs headless on the generated assets under
// the virtual clock; scripted input closes the engine window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/records/ShowRecords.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/Bmp.hpp"
#include "platform/media/Capture.hpp"
#include "platform/media/Messages.hpp"
#include "platform/media/Window.hpp"
#include "tests/support/EngineLibrary.hpp"
#include "tests/support/EngineProbes.hpp"
#include "tests/support/ScriptedRun.hpp"

namespace {

namespace fs = std::filesystem;
using lumivar_test::EngineLibrary;
using namespace lumivar_test::probe;

// Has to match the class name the engine registers. With another name the search for a leftover
// window would find nothing whatever the engine did, and the refusal test would block nothing.
constexpr const char* kEngineClass = "Dudidar Ver 1.0";

class SorbDllTest : public lumivar_test::ScriptedRunFixture {
  protected:
    void SetUp() override {
        ScriptedRunFixture::SetUp();
        // The default ending: without a scripted close, a run that opens its window would have
        // nothing to make sorbelMain return. Tests that need another ending call Script again.
        Script("frame 3 close\n");
    }
};

TEST_F(SorbDllTest, ExportsResolveByNameAndOrdinal) {
    const EngineLibrary engine;
    ASSERT_TRUE(engine.library.loaded());
    ASSERT_TRUE(engine.complete());
    // Callers may bind by number instead of name, so both lookups must reach the same function.
    // Reordering the exports would break the former without touching the latter.
    EXPECT_EQ(engine.library.Ordinal(1), reinterpret_cast<void*>(engine.sorbelMain));
    EXPECT_EQ(engine.library.Ordinal(2), reinterpret_cast<void*>(engine.setConfiguration));
    EXPECT_EQ(engine.library.Ordinal(3), reinterpret_cast<void*>(engine.setProgram));
}

// Two shows in one process: each load starts from load-time state, the window opens, shows the
// cleared night sky, closes on the scripted close, and the call returns.
TEST_F(SorbDllTest, ShowRunsAndEveryLoadStartsFresh) {
    // The engine looks for its data relative to the current directory; from a folder without it,
    // the run ends in the error box tested further down.
    const platform::fs::ScopedCurrentDirectory inProgram(platform::fs::ProgramFolder());
    ASSERT_TRUE(inProgram.ok());
    // Frame 2 comes before the close scripted for frame 3, so the picture is taken while the show
    // is still running.
    const fs::path frames = Capture("2");
    ShowRequest request;
    request.kind = 9;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EngineLibrary engine;
        ASSERT_TRUE(engine.complete());
        // These probes must come before setConfiguration. In the second pass they would read the 2
        // and 0 set by the first, and a later random draw, if any state outlived the unload.
        EXPECT_EQ(engine.probe(kFireworksQuality), 0);
        EXPECT_EQ(engine.probe(kSoundQuality), 1);
        EXPECT_EQ(engine.probe(kRandomDraw), 41);  // the generator's first draw after load
        EXPECT_EQ(engine.setConfiguration(2, 0, 1), 0);
        EXPECT_EQ(engine.setProgram(&request), 0);
        EXPECT_EQ(engine.sorbelMain(0), 0);
        EXPECT_EQ(engine.probe(kShowKind), 9);
        EXPECT_EQ(engine.probe(kScene), 100);
        EXPECT_EQ(engine.probe(kDisplayOpen), 0);
        EXPECT_EQ(engine.probe(kFireworksQuality), 2);
        EXPECT_EQ(platform::input::FindWindowByClass(kEngineClass), platform::input::Hwnd::None);
        engine.Unload();
    }
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());

    // The night scene of the show kind (the player's default, background 6) is drawn: its
    // pictures use the background's own colours 128-255, which are not black.
    auto frame = platform::gdi::LoadBmp8(platform::display::CaptureFilePath(frames, 2));
    ASSERT_TRUE(frame.ok());
    size_t sceneryPixels = 0;
    size_t litSceneryPixels = 0;
    for (const uint8_t p : frame.value.pixels) {
        // Indices below 128 do not belong to the background pictures, so sky and fireworks pixels
        // must not count as scenery.
        if (p < 128) continue;
        ++sceneryPixels;
        const platform::display::Rgb c = frame.value.palette[p];
        if (c.r + c.g + c.b > 0) ++litSceneryPixels;
    }
    // The two counts catch different failures. Scenery must cover over a twentieth of the frame,
    // say more than 5,000 of 100,000 pixels, which shows it was drawn; the lit count shows its
    // palette was loaded, since pixels drawn in black would still pass the first check.
    EXPECT_GT(sceneryPixels, frame.value.pixels.size() / 20) << "no night scene in the frame";
    EXPECT_GT(litSceneryPixels, 0u) << "the night scene's colours are all black";
}

TEST_F(SorbDllTest, EscapeQuitsThroughTheQuitScene) {
    const platform::fs::ScopedCurrentDirectory inProgram(platform::fs::ProgramFolder());
    Script("frame 2 key press VK_ESCAPE\n");
    EngineLibrary engine;
    ASSERT_TRUE(engine.complete());
    EXPECT_EQ(engine.sorbelMain(0), 0);
    EXPECT_EQ(engine.probe(kShowKind), 5);  // no request
    // The final scene tells the two endings apart: Escape leaves -1, while a scripted window close
    // leaves 100.
    EXPECT_EQ(engine.probe(kScene), -1);
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
}

TEST_F(SorbDllTest, RunModesSetShowKindAndReturnTheStoredRunMode) {
    const platform::fs::ScopedCurrentDirectory inProgram(platform::fs::ProgramFolder());
    struct Case {
        int32_t runMode;
        int32_t fireworksQuality;
        int32_t result;
        int32_t showKind;
        int32_t qualityAfter;
    };
    // The result is the stored run mode, not always the one passed: 2 and 3 come back as 1, and 9
    // as 0. Run mode 8 raises a fireworks quality of 0 to 1 but keeps 2, hence its two rows.
    const std::vector<Case> cases = {
        {2, 0, 1, 5, 0},  {3, 0, 1, 5, 0},    {9, 0, 0, 5, 0},   {8, 0, 8, 12, 1},
        {8, 2, 8, 12, 2}, {17, 0, 17, 11, 0}, {18, 0, 18, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runMode);
        EngineLibrary engine;
        ASSERT_TRUE(engine.complete());
        (void)engine.setConfiguration(c.fireworksQuality, 1, 0);
        EXPECT_EQ(engine.sorbelMain(c.runMode), c.result);
        EXPECT_EQ(engine.probe(kShowKind), c.showKind);
        EXPECT_EQ(engine.probe(kFireworksQuality), c.qualityAfter);
        engine.Unload();
        // Message state belongs to the platform layer and not to the engine just unloaded, so it
        // is cleared by hand before the next run mode.
        platform::input::ResetMessagesForTest();
    }
}

// A program folder with every library of the real one but `left`.
fs::path ProgramFolderWithout(const fs::path& folder, const std::string& left) {
    fs::create_directories(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(platform::fs::ProgramFolder())) {
        const fs::path name = entry.path().filename();
        // The whole file name is compared, so `left` needs its extension; "Crateon" alone would
        // leave nothing out.
        if (name.extension() == ".so" && name != left) {
            // create_symlink throws when the link already exists, so the folder must not hold
            // these names beforehand.
            fs::create_symlink(entry.path(), folder / name);
        }
    }
    return folder;
}

TEST_F(SorbDllTest, WithoutThePackedPictureLibraryTheEngineDoesNotLoad) {
    const fs::path folder = ProgramFolderWithout(scratch / "nocrateon", "Crateon.so");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string saved = std::getenv("LUMIVAR_PROGRAM_DIR");
    // Switched only after the folder has been filled, because ProgramFolderWithout lists the
    // folder that ProgramFolder() names at that moment.
    setenv("LUMIVAR_PROGRAM_DIR", folder.c_str(), 1);
    {
        // The inner scope destroys the engine object before the variable is put back.
        const EngineLibrary engine;
        EXPECT_FALSE(engine.loaded());
    }
    setenv("LUMIVAR_PROGRAM_DIR", saved.c_str(), 1);
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
}

TEST_F(SorbDllTest, OpeningWithoutItsLibraryReturnsAtOnce) {
    // A program folder holding the engine but no opening library.
    const fs::path folder = ProgramFolderWithout(scratch / "noopening", "Opening.so");
    const std::string saved = std::getenv("LUMIVAR_PROGRAM_DIR");
    setenv("LUMIVAR_PROGRAM_DIR", folder.c_str(), 1);
    {
        EngineLibrary engine;
        // The engine loads completely here, so the opening library is not needed until run mode 1
        // asks for it. Crateon.so differs: without it the load itself fails.
        ASSERT_TRUE(engine.complete());
        EXPECT_EQ(engine.sorbelMain(1), 1);
        EXPECT_EQ(engine.probe(kShowKind), 5);
        EXPECT_EQ(engine.probe(kDisplayOpen), 0);
    }
    setenv("LUMIVAR_PROGRAM_DIR", saved.c_str(), 1);
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
}

TEST_F(SorbDllTest, SetConfigurationKeepsTheLowSixteenBits) {
    EngineLibrary engine;
    ASSERT_TRUE(engine.complete());
    // 65537 is 0x10001 and 65538 is 0x10002, so the low halves are 1 and 2. A third argument of 0
    // is stored as disc kind 32, and 1 stays 1.
    EXPECT_EQ(engine.setConfiguration(65537, 65538, 0), 0);
    EXPECT_EQ(engine.probe(kFireworksQuality), 1);
    EXPECT_EQ(engine.probe(kSoundQuality), 2);
    EXPECT_EQ(engine.probe(kDiscKind), 32);
    // Neither quality is limited to a smaller range on the way in: 5 and 7 are stored as given.
    EXPECT_EQ(engine.setConfiguration(5, 7, 1), 0);
    EXPECT_EQ(engine.probe(kFireworksQuality), 5);
    EXPECT_EQ(engine.probe(kSoundQuality), 7);
    EXPECT_EQ(engine.probe(kDiscKind), 1);
}

TEST_F(SorbDllTest, MissingParameterFileShowsTheCurrentPathAndOpensNoWindow) {
    const platform::fs::ScopedCurrentDirectory inEmpty(scratch);
    ASSERT_TRUE(inEmpty.ok());
    EngineLibrary engine;
    ASSERT_TRUE(engine.complete());
    EXPECT_EQ(engine.sorbelMain(0), 0);
    EXPECT_EQ(engine.probe(kScene), 0);
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "エラー");
    const std::string& text = boxes[0].text;
    // The first line of the message must contain the missing file's name; everything after the
    // line break is compared exactly, so even a trailing newline would fail.
    const size_t lineBreak = text.find('\n');
    ASSERT_NE(lineBreak, std::string::npos);
    EXPECT_NE(text.substr(0, lineBreak).find("sys\\dudidar.hsn"), std::string::npos);
    EXPECT_EQ(text.substr(lineBreak + 1), "カレントパス = " + fs::current_path().string());
}

// The file message of a picture that did not load comes after the display is gone.
TEST_F(SorbDllTest, MissingPictureIsReportedAfterTheDisplayIsReleased) {
    // Works on a copy, so deleting the picture does not affect the data other tests run on.
    const fs::path folder = CopyOfEngineData();
    fs::remove(folder / "data" / "sorb" / "number.bmp");
    const platform::fs::ScopedCurrentDirectory inCopy(folder);
    ASSERT_TRUE(inCopy.ok());
    Script("frame 100 close\n");  // the run must end by itself long before this

    EngineLibrary engine;
    ASSERT_TRUE(engine.complete());
    struct Box {
        std::string text;
        int32_t displayOpen;
    };
    std::vector<Box> boxes;
    // Headless boxes bypass the backend. Once the display is open headless (the first look at
    // the queue), later boxes of this run go to a backend that notes whether the display exists.
    platform::dialog::SetBackend([&](const platform::dialog::Request& request) {
        // Probes the engine while the box is being shown; after sorbelMain has returned, the
        // display would be closed in either order.
        boxes.push_back({request.text, engine.probe(kDisplayOpen)});
        return platform::dialog::Result::Ok;
    });
    platform::input::SetHostPump([] { setenv("LUMIVAR_HEADLESS", "0", 1); });
    const int32_t result = engine.sorbelMain(0);
    platform::input::SetHostPump({});
    // The backend refers to `boxes` and `engine`, so it must be removed before they go out of
    // scope. The hooks and the variable are restored ahead of the assertions because a failed
    // ASSERT leaves the function at once.
    platform::dialog::SetBackend({});
    setenv("LUMIVAR_HEADLESS", "1", 1);

    EXPECT_EQ(result, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].displayOpen, 0);
    // rfind with position 0 tests only the start of the text, so whatever follows the first line
    // is left open.
    EXPECT_EQ(boxes[0].text.rfind("ファイルdata\\sorb\\number.bmpを読み込めませんでした。\n", 0),
              0u)
        << boxes[0].text;
    EXPECT_EQ(engine.probe(kScene), 100);  // start-up finished; the close came at the first message
}

TEST_F(SorbDllTest, SecondEngineWindowIsRefused) {
    const platform::fs::ScopedCurrentDirectory inProgram(platform::fs::ProgramFolder());
    // Stands in for an engine already running: a window of the same class is enough to make the
    // new engine give up.
    const platform::input::Hwnd other = platform::input::CreateWindow(
        kEngineClass, "another engine",
        [](platform::input::Hwnd h, uint32_t m, uintptr_t w, intptr_t l) {
            return platform::input::DefWindowProc(h, m, w, l);
        });
    ASSERT_NE(other, platform::input::Hwnd::None);
    ShowRequest request;
    request.kind = 7;
    EngineLibrary engine;
    ASSERT_TRUE(engine.complete());
    (void)engine.setProgram(&request);
    EXPECT_EQ(engine.sorbelMain(0), 0);
    // The request is taken over even though the run is refused; scene 0 shows that start-up went
    // no further.
    EXPECT_EQ(engine.probe(kShowKind), 7);
    EXPECT_EQ(engine.probe(kScene), 0);
    EXPECT_EQ(engine.probe(kDisplayOpen), 0);
    // The refused engine must leave the other window alone, so the test destroys it itself;
    // otherwise it could block engines started later in this process.
    EXPECT_TRUE(platform::input::IsWindow(other));
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
    platform::input::DestroyWindow(other);
}

}  // namespace
