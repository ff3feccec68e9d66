/*
 * Turns frame step ids into readable names through a table indexed by the enum's numeric value.
 * The table takes its length from FrameStepId::Count, so a surplus name fails to compile, but a
 * missing one compiles and leaves an empty name at the end. A step added or moved in the enum
 * therefore needs the same change at the same place here.
 */
#include "engine/core/FrameLog.hpp"

namespace engine {

namespace {
// One name for each FrameStepId, in its order.
constexpr std::array<std::string_view, static_cast<size_t>(FrameStepId::Count)> kNames{
    "RestoreSurfaces",
    "UpdateSceneTiming",
    "ResetProbeBudget",
    "LauncherUpdate",
    "StarsUpdate",
    "SkyFlashUpdate",
    "FadeStep",
    "LampsUpdate",
    "LatchLampFlag",
    "LetterCursorTick",
    "SceneryCountFrame",
    "SoundManagerTick",
    "Clear",
    "SceneryDrawBackLayer",
    "StarsDraw",
    "DrawLampImages",
    "BlitQueueFlush",
    "FrontBlitQueueFlush",
    "BurstGlowDraw",
    "EraseStep",
    "WaitVerticalBlank",
    "ApplyFade",
    "ApplyLamps",
    "SkyFlashApplyPalette",
    "SceneryDrawFrontLayers",
    "LimitFrameRate",
    "LimiterEraseStep",
    "ShowFrameRate",
    "CursorDraw",
    "Present",
    "BgmPlayerTick",
    "CountFrame",
    "ExitScene",
    "EnterScene",
    "KillAllStars",
    "ResetLamps",
    "ResetSkyFlash",
    "DisableSkyFlash",
    "StartLauncher",
    "StopLauncher",
    "ClearScheduledSounds",
    "SetPieceShowUpdate",
    "SetPieceShowDraw",
    "SaverMessageUpdate",
    "SaverRotationUpdate",
    "SceneOverlay",
    "ScorePanelDraw",
    "KeyModesMove",
    "KeyModesDraw",
};
}  // namespace

// Count itself and any value above it give "?" instead of reading past the table.
std::string_view FrameStepName(FrameStepId id) {
    const auto i = static_cast<size_t>(id);
    return i < kNames.size() ? kNames[i] : std::string_view("?");
}

}  // namespace engine
