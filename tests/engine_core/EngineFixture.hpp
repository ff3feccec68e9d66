// The engine's globals of one load, under the virtual clock, with an engine window on a headless
// display and its surfaces, as the window set-up leaves them (palettes and pictures aside). The
// settings file and the picture library of the program folder are loaded, so the scene changes
// and keys that switch the night scene load its pictures.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineRun.hpp"
#include "engine/core/FrameLog.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/core/ShowSimulation.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/Display.hpp"
#include "platform/media/Messages.hpp"
#include "platform/media/Window.hpp"
#include "tests/support/MessagePump.hpp"

namespace engine::test {

// The simulation as far as the frame sees it: a pool that is empty unless told otherwise.
class StubSimulation final : public ShowSimulation {
  public:
    void ScoreShow() override {}
    void BuildBuiltinFireworks() override {}
    void InitSkyFlash() override {}
    void StartLauncher(ShowEntry*) override { ++launcherStarts; }
    void StopLauncher() override {}
    void UpdateLauncher() override {}
    [[nodiscard]] bool LaunchesRunning() const override { return launchesLeft; }
    void TickLetterCursor() override {}
    [[nodiscard]] ShowEntry* StoryList() override { return nullptr; }
    [[nodiscard]] ShowEntry* DemoList() override { return nullptr; }
    void TickSounds() override {}
    void ClearScheduledSounds() override { soundsPending = false; }
    [[nodiscard]] bool SoundsQuiet() const override { return !soundsPending; }
    void ResetProbeBudget() override {}
    void UpdateStars() override {}
    void DrawStars() override {}
    void KillAllStars() override {
        ++kills;
        starsAlive = false;
    }
    [[nodiscard]] bool StarsEmpty() const override { return !starsAlive; }
    void UpdateSkyFlash() override {}
    void ApplySkyFlashPalette(Palette&, bool, int32_t) override {}
    void ResetSkyFlash(Palette&) override { ++skyResets; }
    void DisableSkyFlash() override { skyDisabled = true; }
    void EnableSkyFlash() override { skyDisabled = false; }
    [[nodiscard]] platform::display::Rgb SkyColour() const override { return {}; }
    [[nodiscard]] bool SkyFlashLit() const override { return !skyDisabled; }
    void DrawBurstGlows(Surface&) override {}
    [[nodiscard]] bool HasSetPieceShow() const override { return setPieces; }
    void EnableSetPieces() override { setPiecesActive = true; }
    void DisableSetPieces() override { setPiecesActive = false; }
    void KeyLaunch(uint32_t virtualKey, intptr_t) override { keyLaunches.push_back(virtualKey); }

    bool starsAlive = false;
    bool setPieces = false;  // a set-piece show exists
    bool setPiecesActive = true;
    bool launchesLeft = false;
    bool soundsPending = false;
    int launcherStarts = 0;
    std::vector<uint32_t> keyLaunches;  // keys of the key-launch show, in order
    int kills = 0;
    int skyResets = 0;
    bool skyDisabled = false;
};

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::input::ResetMessagesForTest();
        platform::clock::SetVirtual(true);
        CreateEngineGlobals();
        inProgram.emplace(platform::fs::ProgramFolder());
        ASSERT_TRUE(inProgram->ok());
        ASSERT_TRUE(e().LoadParameterFile());
        LoadCrateon();
        e().FrameNum = 30;
    }
    void TearDown() override {
        if (EngineGlobalsExist()) e().display.reset();
        DestroyEngineGlobals();
        inProgram.reset();
        platform::input::ResetMessagesForTest();
    }

    static Engine& e() { return TheEngine(); }

    // The engine window with MainWindowProc, a windowed headless display and the work surfaces.
    void OpenWindow() {
        hwnd = platform::input::CreateWindow(kWindowClass, kWindowTitle, MainWindowProc);
        ASSERT_NE(hwnd, platform::input::Hwnd::None);
        Values().mainWindow = hwnd;
        std::string error;
        e().display =
            platform::display::Display::Open(hwnd, platform::display::WindowMode::Windowed, &error);
        ASSERT_NE(e().display, nullptr) << error;
        e().workSurface = Engine::CreateSurface(kScreenWidth, kScreenHeight);
        e().stripSurface = Engine::CreateSurface(kScreenWidth, 120);
        platform::input::ShowWindow(hwnd);
        Pump();
    }

    // Delivers every waiting message to its window.
    static void Pump() {
        if (lumivar_test::DeliverWaitingMessages()) quitSeen = true;
    }

    // The frame's log as names, a run of the same step written once.
    [[nodiscard]] std::vector<std::string> LoggedSteps() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < log.size(); ++i) {
            const std::string name(FrameStepName(log.at(i)));
            if (names.empty() || names.back() != name) names.push_back(name);
        }
        return names;
    }

    std::optional<platform::fs::ScopedCurrentDirectory> inProgram;
    platform::input::Hwnd hwnd = platform::input::Hwnd::None;
    FrameLog log;
    StubSimulation sim;
    static inline bool quitSeen = false;
};

}  // namespace engine::test
