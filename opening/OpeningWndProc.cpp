#include "opening/OpeningWndProc.hpp"

#include <cstdio>
#include <string>

#include "opening/OpeningPictures.hpp"
#include "opening/OpeningState.hpp"
#include "platform/core/Clock.hpp"
#include "platform/media/Timers.hpp"
#include "platform/media/Window.hpp"

namespace opening {

namespace input = platform::input;
namespace display = platform::display;

namespace {

// Timer delays in ms, each started at the end of its step.
constexpr uint32_t kFirstStepDelay = 100;    // window shown → logo
constexpr uint32_t kLogoShownDelay = 1000;   // logo complete → logo dissolves out
constexpr uint32_t kAfterLogoDelay = 500;    // logo gone → opening picture loaded
constexpr uint32_t kBlindTickDelay = 1;      // one blind of the opening picture per tick
constexpr uint32_t kAfterBlindsDelay = 500;  // picture complete → title
constexpr uint32_t kTitleShownDelay = 2000;  // title complete → window closes

// A dissolve is shown as it is drawn: one frame per column of its order, this many ms apart
// (so the logo takes 0.4 s and the title 0.5 s to dissolve).
constexpr uint32_t kDissolveFrameMs = 4;

// The logo area: 100 cells of 3 × 2 across each of the rows 0, 2, …, 248 at (170, 115).
constexpr int32_t kLogoLeft = 170;
constexpr int32_t kLogoTop = 115;
constexpr int32_t kLogoCellWidth = 3;
constexpr int32_t kLogoColumns = 100;
constexpr int32_t kLogoRows = 250;

// The title band: 128 cells of 5 × 2 across each of the rows 0, 2, …, 144 from row 95, full width.
constexpr int32_t kTitleTop = 95;
constexpr int32_t kTitleCellWidth = 5;
constexpr int32_t kTitleColumns = 128;
constexpr int32_t kTitleRows = 145;

constexpr int32_t kCellHeight = 2;

// The opening picture in blinds: ten ticks, tick s draws the rows s, s + 10, …, s + 470.
constexpr int32_t kBlindCount = 10;
constexpr int32_t kRowsPerBlind = 48;

display::SurfaceView WindowView(OpeningState& s) {
    return s.screen ? s.screen->backBuffer().view() : display::SurfaceView();
}

void ShowFrame(OpeningState& s) {
    if (s.screen) s.screen->Present();
}

// Takes a newly loaded picture in place of the current one and makes its colours the window's.
// Without a picture the window keeps the colours it has.
void SelectPicture(OpeningState& s, std::string_view name) {
    s.picture = LoadOpeningPicture(name);
    if (!s.picture || !s.screen) return;
    if (!s.previousPalette) s.previousPalette = s.screen->palette();
    s.screen->SetPalette(s.picture->palette);
}

enum class CellAction { Copy, Black };

void DissolveLogo(OpeningState& s, CellAction action) {
    const display::SurfaceView window = WindowView(s);
    for (int32_t i = 0; i < kLogoColumns; ++i) {
        for (int32_t r = 0; r < kLogoRows; r += kCellHeight) {
            const int32_t x = kLogoLeft + kLogoCellWidth * s.order.at(r, i);
            const int32_t y = kLogoTop + r;
            const display::Rect cell{x, y, x + kLogoCellWidth, y + kCellHeight};
            if (action == CellAction::Copy) {
                CopyFromPicture(window, s.picture, cell);
            } else {
                PaintBlack(window, cell);
            }
        }
        ShowFrame(s);
        platform::clock::Sleep(kDissolveFrameMs);
    }
}

// The last cell row reaches one row past the 240-row title; only the part on the title is copied.
void DissolveTitle(OpeningState& s) {
    const display::SurfaceView window = WindowView(s);
    for (int32_t i = 0; i < kTitleColumns; ++i) {
        for (int32_t r = 0; r < kTitleRows; r += kCellHeight) {
            const int32_t x = kTitleCellWidth * s.order.at(r, i);
            const int32_t y = kTitleTop + r;
            CopyFromPicture(window, s.picture, {x, y, x + kTitleCellWidth, y + kCellHeight});
        }
        ShowFrame(s);
        platform::clock::Sleep(kDissolveFrameMs);
    }
}

void DrawBlind(OpeningState& s) {
    const display::SurfaceView window = WindowView(s);
    for (int32_t k = 0; k < kRowsPerBlind; ++k) {
        const int32_t y = s.subStep + kBlindCount * k;
        CopyFromPicture(window, s.picture, {0, y, display::kScreenWidth, y + 1});
    }
    ShowFrame(s);
}

void RestartTimer(input::Hwnd hwnd, uint32_t delayMs) {
    input::SetTimer(hwnd, kSequenceTimer, delayMs);
}

void OnTimer(input::Hwnd hwnd) {
    OpeningState& s = State();
    // Every step but the blinds stops the timer first and starts it again with its own delay.
    if (s.step != 3) input::KillTimer(hwnd, kSequenceTimer);
    switch (s.step) {
        case 0:
            SelectPicture(s, kLogoPicture);
            DissolveLogo(s, CellAction::Copy);
            s.step = 1;
            RestartTimer(hwnd, kLogoShownDelay);
            break;
        case 1:
            DissolveLogo(s, CellAction::Black);
            s.step = 2;
            RestartTimer(hwnd, kAfterLogoDelay);
            break;
        case 2:
            SelectPicture(s, kOpeningPicture);
            s.subStep = 0;
            s.step = 3;
            RestartTimer(hwnd, kBlindTickDelay);
            break;
        case 3:
            DrawBlind(s);
            if (s.subStep == kBlindCount - 1) {
                s.step = 4;
                RestartTimer(hwnd, kAfterBlindsDelay);
                s.order.Fill(Random(), kTitleRows, OrderTable::kRowLength, 256, 127);
            }
            ++s.subStep;
            break;
        case 4:
            SelectPicture(s, kTitlePicture);
            DissolveTitle(s);
            s.step = 5;
            RestartTimer(hwnd, kTitleShownDelay);
            break;
        default:
            input::PostMessage(hwnd, input::WM_CLOSE);
            break;
    }
}

void OnCreate(input::Hwnd hwnd) {
    OpeningState& s = State();
    s.window = hwnd;
    std::string error;
    s.screen = display::Display::Open(hwnd, display::WindowMode::Windowed, &error);
    if (!s.screen) {
        // Nothing can be shown: the window closes again at once and the call returns.
        std::fprintf(stderr, "lumivar: the opening window cannot open: %s\n", error.c_str());
        input::PostMessage(hwnd, input::WM_CLOSE);
        return;
    }
    s.step = 0;
    s.subStep = 0;
    s.order.Fill(Random(), kLogoRows, kLogoColumns, 200, 99);
    RestartTimer(hwnd, kFirstStepDelay);
}

// The whole window from the current picture, on the window's black background.
void OnPaint() {
    OpeningState& s = State();
    if (!s.screen) return;
    const display::SurfaceView window = WindowView(s);
    PaintBlack(window, window.bounds());
    CopyFromPicture(window, s.picture, window.bounds());
    ShowFrame(s);
}

// Releases everything the sequence holds; a second close finds nothing left.
void OnClose(input::Hwnd hwnd) {
    OpeningState& s = State();
    input::KillTimer(hwnd, kSequenceTimer);
    if (s.screen && s.previousPalette) s.screen->SetPalette(*s.previousPalette);
    s.previousPalette.reset();
    s.screen.reset();
    s.picture.reset();
    s.window = input::Hwnd::None;
}

}  // namespace

intptr_t OpeningWndProc(input::Hwnd hwnd, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    switch (message) {
        case input::WM_CREATE:
            OnCreate(hwnd);
            return 0;
        case input::WM_TIMER:
            if (wParam == kSequenceTimer) OnTimer(hwnd);
            return 0;
        case input::WM_PAINT:
            OnPaint();
            return 0;
        case input::WM_CLOSE:
            OnClose(hwnd);
            break;
        case input::WM_DESTROY:
            input::PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    // Keys and the mouse take the default handling too: they do not shorten the sequence.
    return input::DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace opening
