/*
 * Runs one frame from start to finish: surfaces are restored, scene timing may switch the scene,
 * the scene's updates and drawing passes follow, then the limiter waits and the picture is
 * presented. The ending and the key-launch menus take short paths of their own, while the other
 * scenes share the full update and draw. A missing simulation, screens object or surface just
 * leaves out its steps. Steps are marked in the frame log right before they run, so a step that
 * moves must take its mark along.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/core/ShowPalette.hpp"
#include "engine/core/ShowScreens.hpp"
#include "engine/core/ShowSimulation.hpp"
#include "engine/surfaces/Blits.hpp"
#include "platform/core/Clock.hpp"
#include "platform/media/Input.hpp"

namespace engine {

namespace {

using platform::display::Rect;
using platform::display::WindowMode;

// The span has to be exceeded, not just reached, before a new rate is worked out.
constexpr uint32_t kMeasureMs = 1000;  // frames per second are measured over this span
// DrawNumber2 shows two digits, so a rate of 120 would read as 20 without this cap.
constexpr int32_t kMaxShownFps = 99;
// Where bFrame shows the measured rate and FrameNum.
constexpr int32_t kFpsX = 295;
constexpr int32_t kFrameNumX = 335;
constexpr int32_t kFpsY = 10;
// Digit font: 16 × 16 cells, digit d at x 16 × d, the minus sign at x 160.
constexpr int32_t kDigitCell = 16;
constexpr int32_t kMinusCellX = 160;
// The staff roll shows back-buffer columns 91-547, the whole screen high.
constexpr Rect kStaffStrip{91, 0, 548, kScreenHeight};

// Comes first in a frame, before an update or a drawing pass touches these surfaces. The back
// buffer exists only with a display, so each one is tested.
void RestoreSurfaces(Engine& e) {
    if (Surface* back = e.backBuffer()) RestoreIfLost(*back);
    if (e.workSurface) RestoreIfLost(*e.workSurface);
    if (e.stripSurface) RestoreIfLost(*e.stripSurface);
}

// The per-frame updates of every scene but the ending and the key-launch menus.
void UpdateShow(Engine& e) {
    ShowSimulation* sim = e.simulation;
    PaletteEffects& fx = Palettes();
    if (sim != nullptr) {
        e.MarkStep(FrameStepId::ResetProbeBudget);
        sim->ResetProbeBudget();
    }
    if (e.screens != nullptr && e.screens->HasKeyModeManager()) {
        e.MarkStep(FrameStepId::KeyModesMove);
        e.screens->MoveKeyModes();
    }
    // The saver message depends on this condition too: it is updated only in frames where the
    // launcher is.
    if (sim != nullptr && Settings().Int("bProgram") != 0) {
        e.MarkStep(FrameStepId::LauncherUpdate);
        sim->UpdateLauncher();
        if (e.screens != nullptr && e.screens->HasSaverMessage()) {
            e.MarkStep(FrameStepId::SaverMessageUpdate);
            e.screens->UpdateSaverMessage();
        }
    }
    if (sim != nullptr) {
        e.MarkStep(FrameStepId::StarsUpdate);
        sim->UpdateStars();
        e.MarkStep(FrameStepId::SkyFlashUpdate);
        sim->UpdateSkyFlash();
    }
    e.MarkStep(FrameStepId::FadeStep);
    // The fade advances even while drawing is suspended; DrawShow only applies its current state
    // to the shown palette.
    fx.FadeStep();
    e.MarkStep(FrameStepId::LampsUpdate);
    fx.Update(e.starPalettes, SkyColour(e));
    e.MarkStep(FrameStepId::LatchLampFlag);
    fx.LatchLampFlag();
    if (sim != nullptr) {
        e.MarkStep(FrameStepId::LetterCursorTick);
        sim->TickLetterCursor();
    }
    e.MarkStep(FrameStepId::SceneryCountFrame);
    TheScenery().CountFrame();
    if (sim != nullptr && sim->HasSetPieceShow()) {
        e.MarkStep(FrameStepId::SetPieceShowUpdate);
        sim->UpdateSetPieces();
    }
    if (e.screens != nullptr) {
        e.MarkStep(FrameStepId::SaverRotationUpdate);
        e.screens->UpdateSaverRotation();
    }
    if (sim != nullptr) {
        e.MarkStep(FrameStepId::SoundManagerTick);
        sim->TickSounds();
    }
}

// The drawing passes; skipped while drawing is suspended.
void DrawShow(Engine& e, Surface& back) {
    ShowSimulation* sim = e.simulation;
    PaletteEffects& fx = Palettes();
    // With any other ClearMode the last picture stays, and new drawing over it leaves trails.
    if (e.ClearMode == 0) {
        e.MarkStep(FrameStepId::Clear);
        Engine::FillSurface(&back, kClearIndex);
    }
    const EngineValues& values = Values();
    e.MarkStep(FrameStepId::SceneryDrawBackLayer);
    TheScenery().DrawBackLayer(back, values.SkyLevel);
    if (sim != nullptr) {
        e.MarkStep(FrameStepId::StarsDraw);
        sim->DrawStars();
    }
    if (e.workSurface) {
        e.MarkStep(FrameStepId::DrawLampImages);
        fx.DrawLampImages(*e.workSurface, back);
    }
    e.MarkStep(FrameStepId::BlitQueueFlush);
    Globals().blitQueue.Flush(back);
    e.MarkStep(FrameStepId::FrontBlitQueueFlush);
    // Flushed after the other queue, so its pictures lie over that queue's where they overlap.
    Globals().frontBlitQueue.Flush(back);
    if (sim != nullptr) {
        e.MarkStep(FrameStepId::BurstGlowDraw);
        sim->DrawBurstGlows(back);
    }
    // This pass follows DrawLampImages, which has by then taken its lamps from the work surface.
    // It is one pass per drawn frame; LimitFrameRate adds more while it waits.
    if (e.workSurface && e.stripSurface) {
        e.MarkStep(FrameStepId::EraseStep);
        fx.EraseStep(1, *e.workSurface, *e.stripSurface);
    }
    // Waiting directly before the palette edit lets full-screen colours change between two
    // pictures instead of partway down one.
    if (e.display && e.display->mode() == WindowMode::FullScreen) {
        e.MarkStep(FrameStepId::WaitVerticalBlank);
        e.display->WaitForVerticalBlank();
    }
    EditShownPalette(e, [&](platform::display::Palette& shown) {
        // A running fade has the palette to itself: the early return leaves out lamps and sky
        // flash. Without a fade the flash goes on after the lamps and so works on their result.
        if (fx.IsFading()) {
            e.MarkStep(FrameStepId::ApplyFade);
            fx.ApplyFade(shown);
            return;
        }
        const EngineValues& v = Values();
        e.MarkStep(FrameStepId::ApplyLamps);
        fx.ApplyLamps(shown, SkyColour(e), v.PaletteAnimationEnabled != 0);
        if (sim != nullptr) {
            e.MarkStep(FrameStepId::SkyFlashApplyPalette);
            sim->ApplySkyFlashPalette(shown, v.PaletteAnimationEnabled != 0, v.BackgroundIndex);
        }
    });
    if (sim != nullptr && sim->HasSetPieceShow()) {
        e.MarkStep(FrameStepId::SetPieceShowDraw);
        sim->DrawSetPieces();
    }
    e.MarkStep(FrameStepId::SceneryDrawFrontLayers);
    // Last of the passes, so the front layers cover stars and set pieces. They get the engine's
    // shared generator, so numbers drawn here come out of the same sequence as the other random
    // choices.
    TheScenery().DrawFrontLayers(back, values.SkyLevel, Values().random);
}

// The overlay of scenes 110, 144, 161 and 162, drawn over the show.
void DrawSceneOverlay(Engine& e) {
    if (e.screens == nullptr) return;
    // The ending also uses DrawEventScene, but FrameStep calls it directly, so it needs no case
    // here.
    switch (e.scene) {
        case scene::kControlPanel:
            e.MarkStep(FrameStepId::SceneOverlay);
            e.screens->DrawControlPanel();
            break;
        case scene::kStoryMessage:
        case scene::kDemo:
        case scene::kStaffRoll:
            e.MarkStep(FrameStepId::SceneOverlay);
            e.screens->DrawEventScene(e.scene, e.sceneStartTime);
            break;
        default:
            break;
    }
}

}  // namespace

void Engine::FrameStep() {
    MarkStep(FrameStepId::RestoreSurfaces);
    RestoreSurfaces(*this);
    MarkStep(FrameStepId::UpdateSceneTiming);
    // May change the scene, so it has to run before the switch below reads it.
    UpdateSceneTiming();

    // Null without a display; the show's drawing passes and the cursor are then left out, while
    // updates, waiting and counters go on.
    Surface* back = backBuffer();
    PaletteEffects& fx = Palettes();
    switch (scene) {
        case scene::kEnding:
            if (screens != nullptr) {
                MarkStep(FrameStepId::SceneOverlay);
                screens->DrawEventScene(scene, sceneStartTime);
            }
            // Tested before the step, so the step that finishes a fade still reaches the palette.
            if (fx.IsFading()) {
                MarkStep(FrameStepId::FadeStep);
                fx.FadeStep();
                MarkStep(FrameStepId::ApplyFade);
                EditShownPalette(*this, [&](platform::display::Palette& p) { fx.ApplyFade(p); });
            }
            break;
        case scene::kKeyMenus:
            // Only under the key-mode manager: it moves, the palette fade steps and it draws.
            if (screens != nullptr && screens->HasKeyModeManager()) {
                MarkStep(FrameStepId::KeyModesMove);
                screens->MoveKeyModes();
                MarkStep(FrameStepId::FadeStep);
                fx.FadeStep();
                // Tested after the step, unlike in the ending, so the palette is edited only if
                // the fade is still running.
                if (fx.IsFading()) {
                    MarkStep(FrameStepId::ApplyFade);
                    EditShownPalette(*this,
                                     [&](platform::display::Palette& p) { fx.ApplyFade(p); });
                }
                MarkStep(FrameStepId::KeyModesDraw);
                screens->DrawKeyModes();
            }
            break;
        default:
            UpdateShow(*this);
            if (drawSuspended == 0 && back != nullptr) DrawShow(*this, *back);
            // The scene's overlay, the key-mode screen and the score panel, also while drawing
            // is suspended.
            DrawSceneOverlay(*this);
            // The manager already moved early in UpdateShow; drawing it here puts it over the show
            // and the overlay.
            if (screens != nullptr && screens->HasKeyModeManager()) {
                MarkStep(FrameStepId::KeyModesDraw);
                screens->DrawKeyModes();
            }
            if (Settings().Int("bPalam") != 0) {
                MarkStep(FrameStepId::ScorePanelDraw);
                DrawScorePanel();
            }
            break;
    }

    MarkStep(FrameStepId::LimitFrameRate);
    LimitFrameRate();
    if (back != nullptr) {
        MarkStep(FrameStepId::CursorDraw);
        // Read after the limiter's sleep, so the cursor is drawn where the mouse is now and not
        // where it was before the wait.
        const platform::input::Point mouse = platform::input::CursorPosition();
        Globals().cursorSprite.Draw(*back, mouse.x, mouse.y);
    }
    MarkStep(FrameStepId::Present);
    if (scene == scene::kStaffRoll) {
        PresentStrip(screens != nullptr ? screens->StaffStrip() : nullptr);
    } else {
        Present();
    }
    MarkStep(FrameStepId::BgmPlayerTick);
    Music().Tick();
    MarkStep(FrameStepId::CountFrame);
    // After 65535 comes 0, which at 60 frames a second takes about 18 minutes.
    ++framesInScene;  // 16 bits, wrapping
    ++framesInShow;
    // Written after both counters went up, so the trace sees counts that include this frame.
    if (trace) trace->Write(*this, traceFields);
}

void Engine::LimitFrameRate() {
    ++framesCounted;
    // Whole milliseconds: FrameNum 60 gives 16, which allows about 62 frames a second. A value
    // above 1000 gives 0, and the wait is skipped.
    const uint32_t frameMs = 1000u / static_cast<uint32_t>(std::max(FrameNum, 1));
    PaletteEffects& fx = Palettes();
    uint32_t now = EngineElapsed();
    // The frame waits once, to its deadline; the lamps then erase one strip for every
    // millisecond of the wait, as many passes as a wait that looked at the clock every
    // millisecond would have made, so the frames do not depend on how the wait was made.
    if (const uint32_t waited = now - lastFrameTime; waited < frameMs) {
        // With a 16 ms frame and 5 ms gone this is 11: an 11 ms sleep, then 11 strips. The count
        // is fixed before the sleep, so a sleep that overruns adds no passes.
        const uint32_t passes = frameMs - waited;
        platform::clock::Sleep(passes);
        // Read before the erasing, so the time the passes take counts towards the next frame.
        now = EngineElapsed();
        if (workSurface && stripSurface) {
            for (uint32_t pass = 0; pass < passes; ++pass) {
                MarkStep(FrameStepId::LimiterEraseStep);
                fx.EraseStep(1, *workSurface, *stripSurface);
            }
        }
    }
    // The unsigned difference stays right when the millisecond counter wraps round to 0.
    accumulatedMs += now - lastFrameTime;
    if (accumulatedMs > kMeasureMs) {
        // The product is formed in 64 bits so that it cannot overflow, and the divisor is above
        // 1000 here. For example, 61 frames in 1010 ms give 61000 / 1010 = 60.
        measuredFps =
            static_cast<int32_t>(static_cast<uint64_t>(framesCounted) * 1000u / accumulatedMs);
        framesCounted = 0;
        accumulatedMs = 0;
    }
    lastFrameTime = now;
    // Stays -1 until the first span is over, so no rate is drawn before that.
    if (measuredFps >= 0) {
        measuredFps = std::min(measuredFps, kMaxShownFps);
        if (Settings().Int("bFrame") != 0) {
            MarkStep(FrameStepId::ShowFrameRate);
            DrawNumber2(kFpsX, kFpsY, measuredFps);
            DrawNumber2(kFrameNumX, kFpsY, FrameNum);
        }
    }
}

void Engine::Present() {
    // The display shows a window's picture centred (or stretched with bKakudai) and flips in
    // full screen; it never loses its surfaces.
    if (display) display->Present();
}

void Engine::PresentWindowed() { Present(); }

void Engine::PresentStrip(const Surface* staffStrip) {
    if (!display) return;
    if (staffStrip == nullptr) {
        display->PresentRegion(kStaffStrip, 0, 0);
        return;
    }
    // The screen is put together in the back buffer and shown in one present; the back buffer
    // gets its own picture back afterwards, so trails of the clear modes stay where they were.
    Surface& back = display->backBuffer();
    // A full copy, because the columns move within the back buffer and need a source that the blit
    // does not overwrite. It is also the picture put back after the present.
    const Surface kept = back;
    (void)platform::display::BlitCopy(back.view(), 0, 0, kept.view(), kStaffStrip);
    // Starts where the shifted columns end, at 548 - 91 = 457, and runs to the right edge of the
    // screen.
    const Rect right{kStaffStrip.width(), 0, kScreenWidth, kScreenHeight};
    (void)platform::display::BlitStretch(back.view(), right, staffStrip->view(),
                                         staffStrip->view().bounds());
    display->Present();
    back = kept;
}

void Engine::DrawDigits(int32_t x, int32_t y, std::string_view digits) {
    Surface* back = backBuffer();
    if (back == nullptr || !digitSurface) return;
    for (const char c : digits) {
        // Any other character draws nothing but still takes up a cell, so the digits after it keep
        // their places.
        if (c >= '0' && c <= '9') {
            const int32_t sx = kDigitCell * (c - '0');
            BltFastWait(*back, x, y, *digitSurface, Rect{sx, 0, sx + kDigitCell, kDigitCell});
        }
        x += kDigitCell;
    }
}

void Engine::DrawMinus(int32_t x, int32_t y) {
    Surface* back = backBuffer();
    if (back == nullptr || !digitSurface) return;
    BltFastWait(*back, x, y, *digitSurface,
                Rect{kMinusCellX, 0, kMinusCellX + kDigitCell, kDigitCell});
}

namespace {
// The last `count` decimal digits of |n|, most significant first.
template <size_t N>
std::string_view LastDigits(int32_t n, char (&out)[N], int count) {
    // Widened before the sign is dropped, since the magnitude of the lowest int32_t does not fit
    // in 32 bits.
    int64_t magnitude = std::llabs(static_cast<int64_t>(n));
    // Filled from the right, with leading zeros: for a count of 2, 7 becomes "07" and 1234 becomes
    // "34". The count must not exceed N.
    for (int i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    // The view points into the caller's array, which must outlive it.
    return std::string_view(out, static_cast<size_t>(count));
}
}  // namespace

void Engine::DrawNumber2(int32_t x, int32_t y, int32_t n) {
    char digits[2];
    DrawDigits(x, y, LastDigits(n, digits, 2));
    // The minus sits outside the number's own cells: -5 at x 295 draws "05" from 295 and the sign
    // at 279.
    if (n < 0) DrawMinus(x - kDigitCell, y);
}

void Engine::DrawNumber4(int32_t x, int32_t y, int32_t n) {
    char digits[4];
    DrawDigits(x, y, LastDigits(n, digits, 4));
    if (n < 0) DrawMinus(x - kDigitCell, y);
}

}  // namespace engine
