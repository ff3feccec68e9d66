#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineRun.hpp"
#include "engine/core/SceneId.hpp"
#include "platform/media/Input.hpp"
#include "platform/media/Timers.hpp"
#include "platform/media/Window.hpp"

namespace engine {

namespace input = platform::input;

namespace {
constexpr uintptr_t kMenuClose = 40001;  // the menu's "終了"
constexpr uintptr_t kStaffRollTimer = 1;
}  // namespace

// The show keys, the mouse in the show and the control panel, and the screen-saver procedure of
// run modes 16-19 join this procedure with the scenes that use them.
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
            if (wParam == input::VK_ESCAPE) e.ChangeScene(scene::kQuit);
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
