// The engine's, the simulation's and the screens' globals of one load, built in this process in
// the library's order, with the engine window opened by the engine's own set-up on a headless
// display under the virtual clock. Frames run one by one, so a test can look at every frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/base/RunModes.hpp"
#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineRun.hpp"
#include "engine/core/SceneId.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/Input.hpp"
#include "platform/media/Messages.hpp"
#include "platform/media/Window.hpp"
#include "showscreens/glue/ScreenGlobals.hpp"
#include "simulation/glue/SimulationGlobals.hpp"
#include "tests/support/FreshRun.hpp"
#include "tests/support/MessagePump.hpp"

namespace showscreens::test {

class ScreensFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        lumivar_test::StartFreshRun();
        inProgram.emplace(platform::fs::ProgramFolder());
        ASSERT_TRUE(inProgram->ok());
        engine::CreateEngineGlobals();
        simulation::glue::CreateSimulationGlobals();
        glue::CreateScreenGlobals();
    }
    void TearDown() override {
        Close();
        glue::DestroyScreenGlobals();
        simulation::glue::DestroySimulationGlobals();
        engine::DestroyEngineGlobals();
        inProgram.reset();
        platform::input::ResetMessagesForTest();
    }

    // The engine's start-up up to the first scene, for this run mode and request.
    void Start(int32_t runMode, ShowRequest* request) {
        engine::EngineValues& v = engine::Values();
        v.showRequest = request;
        v.RunMode = runMode;
        v.ShowKind = engine::ShowKindForRunMode(runMode, request);
        if (runMode == 0 && request != nullptr) e().simulation->ScoreShow();
        v.RunMode = engine::StoredRunMode(runMode);
        v.SpriteLoadFlag = 1;
        e().MarkNeededSprites();
        ASSERT_TRUE(e().LoadParameterFile());
        e().simulation->BuildBuiltinFireworks();
        v.SkyLevel = 1;
        ASSERT_TRUE(e().InitWindowAndDirectDraw());
        Pump();
        e().active = 1;
    }

    // Delivers every waiting message; a WM_QUIT is noted.
    void Pump() {
        if (lumivar_test::DeliverWaitingMessages()) quit = true;
    }

    // One frame after the waiting messages.
    void Frame() {
        Pump();
        if (!quit && e().display) e().FrameStep();
    }

    // Frames until `done` holds or `limit` frames ran; the frames run.
    int RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Frame();
        }
        return limit;
    }

    // A left click at client position (x, y), delivered at once.
    void Click(int32_t x, int32_t y) {
        const platform::input::Hwnd w = engine::Values().mainWindow;
        platform::input::InjectMouseButton(w, platform::input::MouseButton::Left, true, x, y);
        platform::input::InjectMouseButton(w, platform::input::MouseButton::Left, false, x, y);
        Pump();
    }

    void Close() {
        const platform::input::Hwnd w = engine::EngineGlobalsExist() ? engine::Values().mainWindow
                                                                     : platform::input::Hwnd::None;
        if (w != platform::input::Hwnd::None && platform::input::IsWindow(w)) {
            platform::input::DestroyWindow(w);
            Pump();
        }
    }

    static engine::Engine& e() { return engine::TheEngine(); }
    static ControlPanel& panel() { return glue::Screens().controlPanel; }
    static EventScenes& scenes() { return glue::Screens().eventScenes; }

    std::optional<platform::fs::ScopedCurrentDirectory> inProgram;
    bool quit = false;
};

}  // namespace showscreens::test
