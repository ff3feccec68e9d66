#include "engine/base/RunModes.hpp"
#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineRun.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/core/ShowKeys.hpp"
#include "engine/core/ShowScreens.hpp"
#include "engine/core/ShowSimulation.hpp"
#include "platform/media/Input.hpp"
#include "platform/media/Timers.hpp"
#include "platform/media/Window.hpp"

namespace engine {

namespace input = platform::input;

namespace {
constexpr uintptr_t kMenuClose = 40001;  // the menu's "終了"
constexpr uintptr_t kStaffRollTimer = 1;

// A scene that Enter leaves for the show; no scene change enters it.
constexpr int32_t kEnterToShowScene = 101;

void KeyDown(Engine& e, uint32_t key, intptr_t keyData) {
    if (key == input::VK_ESCAPE) e.ChangeScene(scene::kQuit);
    switch (e.scene) {
        case scene::kStaffRoll:
            // Any key ends the staff roll once it has reached its last state.
            if (e.screens != nullptr && e.screens->StaffRollAtEnd()) e.ChangeScene(scene::kQuit);
            break;
        case scene::kShow:
            // The key-mode manager takes the keys when one exists, and the key launcher those of
            // show kind 12 otherwise.
            if (e.screens != nullptr && e.screens->HasKeyModeManager()) {
                e.screens->KeyModesKey(static_cast<int32_t>(key));
            } else if (Values().ShowKind == show_kind::kKeyLaunch) {
                if (e.simulation != nullptr) e.simulation->KeyLaunch(key, keyData);
            } else {
                FreeModeKeys(key, keyData);
            }
            break;
        case scene::kKeyMenus:
            if (e.screens != nullptr && e.screens->HasKeyModeManager()) {
                e.screens->KeyModesKey(static_cast<int32_t>(key));
            }
            break;
        case kEnterToShowScene:
            if (key == input::VK_RETURN) e.ChangeScene(scene::kShow);
            break;
        default:
            break;
    }
}

// The engine's mouse position: the client position with x shifted 7 pixels right, which every
// hit test of the engine's screens expects.
constexpr int32_t kMouseShiftX = 7;

void LeftButtonDown(Engine& e, intptr_t lParam) {
    // Run mode 8 hands every click to the key-mode manager.
    if (Values().RunMode == run_mode::kKeyGames) {
        if (e.screens != nullptr && e.screens->HasKeyModeManager()) {
            e.screens->KeyModesMouse(input::PointParamX(lParam) + kMouseShiftX,
                                     input::PointParamY(lParam));
        }
        return;
    }
    if (e.scene == scene::kShow) {
        e.ChangeScene(scene::kControlPanel);
    } else if (e.scene == scene::kControlPanel && e.screens != nullptr) {
        e.screens->ControlPanelMouseDown(input::PointParamX(lParam) + kMouseShiftX,
                                         input::PointParamY(lParam));
    }
}

void LeftButtonUp(Engine& e, intptr_t lParam) {
    if (e.scene == scene::kControlPanel && e.screens != nullptr) {
        e.screens->ControlPanelMouseUp(input::PointParamX(lParam) + kMouseShiftX,
                                       input::PointParamY(lParam));
    }
}

}  // namespace

intptr_t MainWindowProc(input::Hwnd hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    Engine& e = TheEngine();
    switch (message) {
        case input::WM_CREATE:
            LoadCrateon();
            return 0;
        case input::WM_DESTROY:
            EngineShutdown();
            return 0;
        case input::WM_CLOSE:
            if (e.RivalWon == 1) {
                e.RivalWon = 0;
                e.ChangeScene(scene::kEnding);
                return 0;
            }
            return input::DefWindowProc(hwnd, message, wParam, lParam);
        case input::WM_ACTIVATEAPP: {
            const bool active =
                wParam != 0 && input::GetForegroundWindow() == hwnd && !input::IsIconic(hwnd);
            e.active = active ? 1 : 0;
            if (!active && e.display) {
                Engine::FillSurface(e.backBuffer(), 0);
                e.Present();
            }
            return 0;
        }
        case input::WM_KEYDOWN:
            KeyDown(e, static_cast<uint32_t>(wParam), lParam);
            return 0;
        case input::WM_LBUTTONDOWN:
            LeftButtonDown(e, lParam);
            return 0;
        case input::WM_LBUTTONUP:
            LeftButtonUp(e, lParam);
            return 0;
        case input::WM_COMMAND:
            if ((wParam & 0xFFFF) == kMenuClose) input::SendMessage(hwnd, input::WM_CLOSE);
            return 0;
        case input::WM_TIMER:
            input::KillTimer(hwnd, kStaffRollTimer);
            e.ChangeScene(scene::kQuit);
            return 0;
        case input::WM_MOVE:
        case input::WM_SIZE:
        case input::WM_PAINT:
        case input::WM_SETCURSOR:
        case input::WM_MOUSEMOVE:
        case input::WM_RBUTTONDOWN:
        case input::WM_QUERYNEWPALETTE:
            // The display keeps its own rectangles, never loses its surfaces and hides the system
            // cursor; the palette is the display's own.
            return 0;
        default:
            return input::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace engine
