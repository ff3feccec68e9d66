#include <algorithm>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/SceneId.hpp"
#include "platform/core/Clock.hpp"
#include "platform/media/Input.hpp"

namespace engine {

namespace {
constexpr uint32_t kMeasureMs = 1000;  // frames per second are measured over this span
constexpr int32_t kMaxShownFps = 99;
}  // namespace

// One frame. The star pool, launcher, palette effects, sky flash, scenery, set pieces, glows,
// scene overlays, key-mode screens and score panel take their places in this order as they join
// the engine; the frame already clears, flushes the sprite queues, paces, draws the cursor and
// presents.
void Engine::FrameStep() {
    UpdateSceneTiming();
    Surface* back = backBuffer();
    if (scene != scene::kEnding && scene != scene::kKeyMenus && back != nullptr &&
        drawSuspended == 0) {
        if (ClearMode == 0) FillSurface(back, kClearIndex);
        Globals().blitQueue.Flush(*back);
        Globals().frontBlitQueue.Flush(*back);
    }
    LimitFrameRate();
    if (back != nullptr) {
        const platform::input::Point mouse = platform::input::CursorPosition();
        Globals().cursorSprite.Draw(*back, mouse.x, mouse.y);
    }
    Present();
    ++framesInScene;  // 16 bits, wrapping
    ++framesInShow;
}

void Engine::LimitFrameRate() {
    ++framesCounted;
    const uint32_t frameMs = 1000u / static_cast<uint32_t>(std::max(FrameNum, 1));
    uint32_t now = EngineElapsed();
    while (now - lastFrameTime < frameMs) {
        // The palette lamps erase their strips here while the frame waits. The wait gives the
        // processor back between its looks at the clock.
        platform::clock::Sleep(1);
        now = EngineElapsed();
    }
    accumulatedMs += now - lastFrameTime;
    if (accumulatedMs > kMeasureMs) {
        measuredFps =
            static_cast<int32_t>(static_cast<uint32_t>(framesCounted) * 1000u / accumulatedMs);
        framesCounted = 0;
        accumulatedMs = 0;
    }
    lastFrameTime = now;
    if (measuredFps >= 0) measuredFps = std::min(measuredFps, kMaxShownFps);
    // With bFrame the measured rate and FrameNum are drawn in the digit font here.
}

void Engine::Present() {
    if (display) display->Present();
}

}  // namespace engine
