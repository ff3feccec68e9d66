/*
 * Sends key, mouse and window messages through the platform input queue to a headless engine
 * window, then checks what the engine did with them. The fixture opens the window and enters the
 * show scene; a test then sets engine state directly, presses a key and reads the same state back.
 * The tests cover value stepping and its limits, the reload of scenery and camera, the key lock,
 * the screenshot, the way to the control panel and the ways to close. State lives in the shared
 * engine and its value store, so each test sets what it depends on before the press.
 */
#include <filesystem>

#include "platform/media/Input.hpp"
#include "tests/engine_core/EngineFixture.hpp"

namespace engine::test {
namespace {

namespace input = platform::input;

// The engine window in the show scene of a programme (kind 8); keys go through the queue.
class ShowKeysTest : public EngineFixture {
  protected:
    // The show kind is set before the scene change, so the show scene is entered with kind 8
    // already in place.
    void SetUp() override {
        EngineFixture::SetUp();
        OpenWindow();
        Values().ShowKind = 8;
        e().ChangeScene(scene::kShow);
    }
    // Queues the press and the release together and pumps once, so the engine has handled both by
    // the time this returns and a test can check the result on its next line.
    void Press(uint32_t key) {
        input::InjectKey(hwnd, key, true);
        input::InjectKey(hwnd, key, false);
        Pump();
    }
};

TEST_F(ShowKeysTest, KeysStepTheirValuesWithinTheirLimits) {
    // The reader and setter are plain function pointers, which lets one table cover fields of
    // different types and owners. Lambdas convert to them only without a capture, so the ones
    // below reach the engine through e() and Values() alone.
    struct Case {
        const char* what;
        uint32_t key;
        int32_t (*read)();
        void (*set)(int32_t);
        int32_t before;
        int32_t after;
    };
    auto frameNum = [] { return e().FrameNum; };
    auto setFrameNum = [](int32_t v) { e().FrameNum = v; };
    auto fq = [] { return static_cast<int32_t>(e().FireworksQuality); };
    auto setFq = [](int32_t v) { e().FireworksQuality = static_cast<uint16_t>(v); };
    auto sq = [] { return static_cast<int32_t>(e().SoundQuality); };
    auto setSq = [](int32_t v) { e().SoundQuality = static_cast<uint16_t>(v); };
    auto sky = [] { return Values().SkyLevel; };
    auto setSky = [](int32_t v) { Values().SkyLevel = v; };
    auto bg = [] { return Values().BackgroundIndex; };
    auto setBg = [](int32_t v) { Values().BackgroundIndex = v; };
    auto track = [] { return Values().showKeysTrack; };
    auto setTrack = [](int32_t v) { Values().showKeysTrack = v; };
    auto focal = [] { return e().projection.FocalLength; };
    auto setFocal = [](int32_t v) { e().projection.FocalLength = v; };
    auto angle1 = [] { return e().camera.firstAngle; };
    auto setAngle1 = [](int32_t v) { e().camera.firstAngle = v; };
    auto angle2 = [] { return e().camera.secondAngle; };
    auto setAngle2 = [](int32_t v) { e().camera.secondAngle = v; };
    auto camY = [] { return e().camera.y; };
    auto setCamY = [](int32_t v) { e().camera.y = v; };
    auto camZ = [] { return e().camera.z; };
    auto setCamZ = [](int32_t v) { e().camera.z = v; };
    auto clear = [] { return e().ClearMode; };
    auto setClear = [](int32_t v) { e().ClearMode = v; };
    // Rows come in two sorts: a step inside the range and a press at a limit. FrameNum stops at 1
    // and 99, while the first angle wraps in 0 to 255, so 0 - 1 gives 255 and 255 + 1 gives 0.
    // ClearMode runs through 0, 1, 2 and back to 0. Focal length and camera coordinates move by
    // 2000 a press.
    const std::vector<Case> cases = {
        {"Right", input::VK_RIGHT, frameNum, setFrameNum, 30, 31},
        {"Right at 99", input::VK_RIGHT, frameNum, setFrameNum, 99, 99},
        {"Left at 1", input::VK_LEFT, frameNum, setFrameNum, 1, 1},
        {"Left", input::VK_LEFT, frameNum, setFrameNum, 30, 29},
        {"Page Down", input::VK_NEXT, fq, setFq, 2, 3},
        {"Page Down at 3", input::VK_NEXT, fq, setFq, 3, 3},
        {"Page Up at 0", input::VK_PRIOR, fq, setFq, 0, 0},
        {"End", input::VK_END, sq, setSq, 1, 2},
        {"Home at 0", input::VK_HOME, sq, setSq, 0, 0},
        {"Up at 3", input::VK_UP, sky, setSky, 3, 3},
        {"Up", input::VK_UP, sky, setSky, 1, 2},
        {"Down at 0", input::VK_DOWN, sky, setSky, 0, 0},
        {"X at 8", 'X', bg, setBg, 8, 8},
        {"Z at 0", 'Z', bg, setBg, 0, 0},
        {"X", 'X', bg, setBg, 5, 6},
        {"N", 'N', track, setTrack, 6, 7},
        {"N at 99", 'N', track, setTrack, 99, 99},
        {"B at 2", 'B', track, setTrack, 2, 2},
        {"F13", input::VK_F(13), focal, setFocal, 87900, 85900},
        {"F14", input::VK_F(14), focal, setFocal, 87900, 89900},
        {"F1 at 0 wraps", input::VK_F(1), angle1, setAngle1, 0, 255},
        {"F2 at 255 wraps", input::VK_F(2), angle1, setAngle1, 255, 0},
        {"F3", input::VK_F(3), angle2, setAngle2, 10, 9},
        {"F4", input::VK_F(4), angle2, setAngle2, 10, 11},
        {"F7", input::VK_F(7), camY, setCamY, 0, -2000},
        {"F8", input::VK_F(8), camY, setCamY, 0, 2000},
        {"F11", input::VK_F(11), camZ, setCamZ, 0, -2000},
        {"F12", input::VK_F(12), camZ, setCamZ, 0, 2000},
        {"Space", input::VK_SPACE, clear, setClear, 0, 1},
        {"Space at 2", input::VK_SPACE, clear, setClear, 2, 0},
        {"F5 does nothing", input::VK_F(5), frameNum, setFrameNum, 30, 30},
    };
    // The rows share one engine and its state carries over, so each writes its own start value
    // first. The sky keys also move the camera, which does no harm as the camera rows set their
    // field again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(c.before);
        Press(c.key);
        EXPECT_EQ(c.read(), c.after);
        // None of these keys may leave the show scene, not even those stopped at a limit.
        EXPECT_EQ(e().scene, scene::kShow);
    }
}

TEST_F(ShowKeysTest, SkyLevelKeysMoveTheCamera) {
    Values().SkyLevel = 1;
    // A separate camera gets the preset for sky level 2, the level Up reaches from 1, and serves
    // as the expected result.
    Camera expected;
    expected.ApplyBackgroundPreset(2, Values().BackgroundIndex);
    Press(input::VK_UP);
    EXPECT_EQ(e().camera.position(), expected.position());
    EXPECT_EQ(e().camera.firstAngle, expected.firstAngle);
}

// The sky-level and background keys reload the night scene for the new values.
TEST_F(ShowKeysTest, SkyLevelAndBackgroundKeysReloadTheNightScene) {
    // Writing the two values loads nothing by itself; the key press below steps the sky level and
    // reloads with both.
    Values().BackgroundIndex = 6;
    Values().SkyLevel = 1;
    Press(input::VK_UP);  // sky level 2: background 6 loads nothing
    EXPECT_EQ(TheScenery().background(), 6);
    EXPECT_EQ(TheScenery().backLayerCount(), 0);
    Press(input::VK_DOWN);  // back to 1: two back layers and five animated ones
    EXPECT_EQ(TheScenery().backLayerCount(), 2);
    EXPECT_EQ(TheScenery().animatedLayerCount(), 5);
    Press('X');
    EXPECT_EQ(Values().BackgroundIndex, 7);
    EXPECT_EQ(TheScenery().background(), 7);
    EXPECT_EQ(TheScenery().backLayerCount(), 2);
    EXPECT_EQ(e().scene, scene::kShow);  // every picture loaded
}

TEST_F(ShowKeysTest, NewTrackWithMusicRestartsTheSceneTime) {
    Settings().SetInt("bBGM", 0);
    // Moves the clock off zero, so that a restarted scene time can be told from the untouched 0.
    platform::clock::Advance(5000);
    Press('N');
    EXPECT_EQ(e().sceneStartTime, 0u);  // without music nothing restarts
    Settings().SetInt("bBGM", 1);
    // The track steps with music off as well: the first N takes it from 6 to 7 and this one to 8,
    // but only this one restarts the scene time.
    Press('N');
    EXPECT_EQ(e().sceneStartTime, EngineElapsed());
    EXPECT_EQ(Values().showKeysTrack, 8);
    EXPECT_EQ(Music().CurrentTrack(), 8);  // the music player plays the new track
}

TEST_F(ShowKeysTest, KeyLockLeavesOnlyTheFadeKeys) {
    Press(input::VK_PAUSE);
    ASSERT_EQ(Values().keyLock, 1);
    // Starts well inside the range, so a Right that got past the lock would show as 31 and not be
    // hidden by a limit.
    e().FrameNum = 30;
    for (const uint32_t key : {input::VK_TAB, input::VK_SPACE, input::VK_RIGHT, input::VK_UP}) {
        Press(key);
    }
    EXPECT_EQ(e().scene, scene::kShow);
    EXPECT_EQ(e().ClearMode, 0);
    EXPECT_EQ(e().FrameNum, 30);
    EXPECT_EQ(Values().SkyLevel, 0);

    // Under the lock Z starts a palette fade and X ends it; without the lock the same keys step
    // the background.
    Press('Z');
    EXPECT_EQ(Palettes().IsFading(), 1);
    Press('X');
    EXPECT_EQ(Palettes().IsFading(), 0);

    // A second Pause releases the lock, and Right steps again from the 30 that the lock preserved.
    Press(input::VK_PAUSE);
    Press(input::VK_RIGHT);
    EXPECT_EQ(e().FrameNum, 31);
}

TEST_F(ShowKeysTest, ScorePanelKeyTogglesBPalam) {
    // The setting goes to 1 here and back to 0 on the second press, which is made with the lock
    // on.
    Press(0xF3);
    EXPECT_EQ(Settings().Int("bPalam"), 1);
    Press(input::VK_PAUSE);  // acts whatever the key lock
    Press(0xF3);
    EXPECT_EQ(Settings().Int("bPalam"), 0);
}

TEST_F(ShowKeysTest, ScrollLockWritesTheScreenshot) {
    namespace fs = std::filesystem;
    const fs::path before = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / "lumivar_engine_frame_capture";
    fs::create_directories(dir);
    // The screenshot goes to the current directory under a fixed name, so the test moves to a
    // scratch folder. Removing an old Capture.bmp first makes its presence proof of this press.
    fs::current_path(dir);
    fs::remove("Capture.bmp");
    e().backBuffer()->view().Fill(42);
    Press(input::VK_SCROLL);
    const bool written = fs::exists("Capture.bmp");
    const auto size = written ? fs::file_size("Capture.bmp") : 0;
    // Leaves the folder before deleting it, and does so ahead of the expectations, so the process
    // is not left in a directory that no longer exists.
    fs::current_path(before);
    fs::remove_all(dir);
    EXPECT_TRUE(written);
    // An 8-bit bitmap of 640 × 480: 14 + 40 bytes of headers, 256 × 4 of palette and 307200 of
    // pixels make 308278.
    EXPECT_EQ(size, 308278u);
}

TEST_F(ShowKeysTest, TabAndClickOpenTheControlPanel) {
    Press(input::VK_TAB);
    EXPECT_EQ(e().scene, scene::kControlPanel);
    // Returns to the show so that the click, like Tab, has to open the panel from there.
    e().ChangeScene(scene::kShow);
    input::InjectMouseButton(hwnd, input::MouseButton::Left, true, 100, 100);
    input::InjectMouseButton(hwnd, input::MouseButton::Left, false, 100, 100);
    Pump();
    EXPECT_EQ(e().scene, scene::kControlPanel);
}

// Show kind 12 hands every key of the show scene to the launcher's key launch (which passes the
// keys it does not use on to the show keys itself); none reaches the show keys directly.
TEST_F(ShowKeysTest, KeyLaunchShowHandsItsKeysToTheKeyLaunch) {
    StubSimulation sim;
    e().simulation = &sim;
    Values().ShowKind = 12;
    e().FrameNum = 30;
    for (const uint32_t key : {input::VK_NUMPAD0 + 1, uint32_t{'Q'}, input::VK_RIGHT}) Press(key);
    EXPECT_EQ(sim.keyLaunches,
              (std::vector<uint32_t>{input::VK_NUMPAD0 + 1, uint32_t{'Q'}, input::VK_RIGHT}));
    EXPECT_EQ(e().FrameNum, 30);
    // The engine holds a plain pointer to the local stub, so it is cleared before the stub goes
    // out of scope and the fixture is torn down.
    e().simulation = nullptr;
}

// Esc, the close box and the menu's "終了" end the engine through the teardown.
TEST_F(ShowKeysTest, EscCloseBoxAndMenuCloseTheEngine) {
    enum class How { Esc, CloseBox, Menu };
    for (const How how : {How::Esc, How::CloseBox, How::Menu}) {
        SCOPED_TRACE(static_cast<int>(how));
        // Closing destroys the window, so each way to close needs a new engine. The first pass
        // replaces the one the fixture opened; later passes tear down an engine that has already
        // closed.
        TearDown();
        SetUp();
        e().ChangeScene(scene::kControlPanel);
        // Reset for each pass, or the quit of the pass before would satisfy the check.
        quitSeen = false;
        switch (how) {
            case How::Esc:
                Press(input::VK_ESCAPE);
                break;
            case How::CloseBox:
                input::InjectClose(hwnd);
                Pump();
                break;
            case How::Menu:
                input::PostMessage(hwnd, input::WM_COMMAND, 40001);
                Pump();
                break;
        }
        EXPECT_FALSE(input::IsWindow(hwnd));
        EXPECT_EQ(e().display, nullptr);
        EXPECT_TRUE(quitSeen);
    }
}

TEST_F(ShowKeysTest, CloseAfterARivalWonShowsTheEndingFirst) {
    // The flag turns the first close into a change to the ending scene and is cleared by it, so
    // the second close finds 0 and destroys the window.
    e().RivalWon = 1;
    Press(input::VK_ESCAPE);
    EXPECT_TRUE(input::IsWindow(hwnd));
    EXPECT_EQ(e().scene, scene::kEnding);
    EXPECT_EQ(e().RivalWon, 0);
    input::InjectClose(hwnd);
    Pump();
    EXPECT_FALSE(input::IsWindow(hwnd));
}

}  // namespace
}  // namespace engine::test
