/*
 * Handles the keys of a free show. FreeModeKeys deals first with the keys that work whether or not
 * the lock is on, then passes the rest to ShowKeys, or to KeyLockKeys while keyLock is nonzero; X
 * and Z thus change the background in one state and drive a palette fade in the other. The
 * handlers write straight into the engine object and the shared Values, and reload the scenery or
 * restart the music where a change needs it.
 */
#include "engine/core/ShowKeys.hpp"

#include <algorithm>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/EngineScenery.hpp"
#include "engine/core/SceneId.hpp"
#include "engine/core/ShowPalette.hpp"
#include "engine/pictures/Screenshot.hpp"
#include "platform/media/VirtualKeys.hpp"

namespace engine {

namespace {

namespace vk = platform::input;

constexpr uint32_t kScorePanelKey = 0xF3;
// Limits of the show keys.
constexpr int32_t kMaxQuality = 3;
constexpr int32_t kMaxFrameNum = 99;
constexpr int32_t kMaxSkyLevel = 3;
// The keys stop at 8, although the demo and the staff roll also use background 9.
constexpr int32_t kMaxBackgroundKey = 8;
constexpr int32_t kMinTrack = 2;
constexpr int32_t kMaxTrack = 99;
constexpr int32_t kCameraStep = 2000;  // 1/100 scene unit
constexpr int32_t kFocalStep = 2000;
// The key lock's fade: entries 128-245 to black over 32 steps.
constexpr uint32_t kFadeRange = 128u | (246u << 16);
constexpr int32_t kFadeSteps = 32;

// One step up to the limit, or one step down to the floor, as each key does on its own.
uint16_t QualityUp(uint16_t quality) {
    return static_cast<uint16_t>(std::min(static_cast<int32_t>(quality) + 1, kMaxQuality));
}
// Widening before the subtraction lets 0 become -1, which the floor turns back into 0 instead of
// wrapping to 65535.
uint16_t QualityDown(uint16_t quality) {
    return static_cast<uint16_t>(std::max(static_cast<int32_t>(quality) - 1, 0));
}

// Runs in full even when the level is already at its limit, so Up at level 3 applies the camera
// preset and reloads the background again.
void SetSkyLevel(Engine& e, int32_t level) {
    EngineValues& v = Values();
    v.SkyLevel = level;
    e.camera.ApplyBackgroundPreset(v.SkyLevel, v.BackgroundIndex);
    ReloadSceneryBackground(v.BackgroundIndex);
}

// Unlike a sky level change, this leaves the camera preset alone.
void SetBackground(int32_t index) {
    Values().BackgroundIndex = index;
    ReloadSceneryBackground(index);
}

// The number is stored even with music switched off, so the keys keep counting silently. With
// music on, a press at either limit restarts the same track.
void SetTrack(Engine& e, int32_t track) {
    Values().showKeysTrack = track;
    if (Settings().Int("bBGM") != 0) {
        Music().Stop();
        Music().Play(track);
        // The show-end rule counts from the new track.
        e.sceneStartTime = EngineElapsed();
    }
}

// While the lock is on, X and Z are the only keys that act here; the others are dropped.
void KeyLockKeys(Engine& e, uint32_t key) {
    PaletteEffects& fx = Palettes();
    if (key == 'X') {
        fx.StopFade();
    } else if (key == 'Z') {
        // The fade starts from the colours on display at this moment. kFadeRange packs the first
        // entry, 128, in its low 16 bits and 246, one past the last, in its high 16 bits.
        const Palette current = e.display ? e.display->palette() : Palette{};
        fx.StartRangeFade(FadeDirection::PaletteToLevel, 0, kFadeRange, kFadeSteps, current);
    }
}

void ShowKeys(Engine& e, uint32_t key) {
    EngineValues& v = Values();
    switch (key) {
        case vk::VK_TAB:
            e.ChangeScene(scene::kControlPanel);
            break;
        case vk::VK_SPACE:
            // Cycles 0, 1, 2 and back to 0.
            e.ClearMode = (e.ClearMode + 1) % 3;
            break;
        case vk::VK_NEXT:
            e.FireworksQuality = QualityUp(e.FireworksQuality);
            break;
        case vk::VK_PRIOR:
            e.FireworksQuality = QualityDown(e.FireworksQuality);
            break;
        case vk::VK_END:
            e.SoundQuality = QualityUp(e.SoundQuality);
            break;
        case vk::VK_HOME:
            e.SoundQuality = QualityDown(e.SoundQuality);
            break;
        case vk::VK_RIGHT:
            e.FrameNum = std::min(e.FrameNum + 1, kMaxFrameNum);
            break;
        case vk::VK_LEFT:
            // The floor is 1 here, not 0 as for the quality and sky levels.
            e.FrameNum = std::max(e.FrameNum - 1, 1);
            break;
        case vk::VK_UP:
            SetSkyLevel(e, std::min(v.SkyLevel + 1, kMaxSkyLevel));
            break;
        case vk::VK_DOWN:
            SetSkyLevel(e, std::max(v.SkyLevel - 1, 0));
            break;
        case 'X':
            SetBackground(std::min(v.BackgroundIndex + 1, kMaxBackgroundKey));
            break;
        case 'Z':
            SetBackground(std::max(v.BackgroundIndex - 1, 0));
            break;
        case 'N':
            SetTrack(e, std::min(v.showKeysTrack + 1, kMaxTrack));
            break;
        case 'B':
            SetTrack(e, std::max(v.showKeysTrack - 1, kMinTrack));
            break;
        case vk::VK_F1 + 0:
            // The mask keeps the angle in 0-255 in both directions: 0 - 1 becomes 255, and 255 + 1
            // becomes 0.
            e.camera.firstAngle = (e.camera.firstAngle - 1) & 255;
            break;
        case vk::VK_F1 + 1:
            e.camera.firstAngle = (e.camera.firstAngle + 1) & 255;
            break;
        case vk::VK_F1 + 2:
            e.camera.secondAngle = (e.camera.secondAngle - 1) & 255;
            break;
        case vk::VK_F1 + 3:
            e.camera.secondAngle = (e.camera.secondAngle + 1) & 255;
            break;
        case vk::VK_F1 + 6:
            // The camera position and focal length steps have no limits, unlike the settings
            // above.
            e.camera.y -= kCameraStep;
            break;
        case vk::VK_F1 + 7:
            e.camera.y += kCameraStep;
            break;
        case vk::VK_F1 + 10:
            e.camera.z -= kCameraStep;
            break;
        case vk::VK_F1 + 11:
            e.camera.z += kCameraStep;
            break;
        // Offsets count from F1, so + 12 is F13 and + 13 is F14.
        case vk::VK_F1 + 12:
            e.projection.FocalLength -= kFocalStep;
            break;
        case vk::VK_F1 + 13:
            e.projection.FocalLength += kFocalStep;
            break;
        default:
            break;
    }
}

}  // namespace

void FreeModeKeys(uint32_t virtualKey, intptr_t /*keyData*/) {
    Engine& e = TheEngine();
    EngineValues& v = Values();
    switch (virtualKey) {
        case vk::VK_PAUSE:
            // Tested before the lock is consulted, since the same key has to release it.
            v.keyLock = v.keyLock == 0 ? 1 : 0;
            return;
        case kScorePanelKey:
            Settings().SetInt("bPalam", Settings().Int("bPalam") == 0 ? 1 : 0);
            return;
        case vk::VK_SCROLL:
            // Without a back buffer the key does nothing.
            if (const Surface* back = e.backBuffer()) {
                (void)SaveScreenshot(back->view(), e.paletteEntries);
            }
            return;
        default:
            break;
    }
    if (v.keyLock != 0) {
        KeyLockKeys(e, virtualKey);
    } else {
        ShowKeys(e, virtualKey);
    }
}

}  // namespace engine
