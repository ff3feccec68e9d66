// A record of the steps a frame and a scene change run, in their order. The engine always marks
// its steps; the marks go nowhere unless a log is attached (tests attach one), so a frame pays one
// pointer test per step and never allocates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

enum class FrameStepId : uint8_t {
    RestoreSurfaces,
    UpdateSceneTiming,
    // updates
    ResetProbeBudget,
    LauncherUpdate,
    StarsUpdate,
    SkyFlashUpdate,
    FadeStep,
    LampsUpdate,
    LatchLampFlag,
    LetterCursorTick,
    SceneryCountFrame,
    SoundManagerTick,
    // drawing
    Clear,
    SceneryDrawBackLayer,
    StarsDraw,
    DrawLampImages,
    BlitQueueFlush,
    FrontBlitQueueFlush,
    BurstGlowDraw,
    EraseStep,
    WaitVerticalBlank,
    ApplyFade,
    ApplyLamps,
    SkyFlashApplyPalette,
    SceneryDrawFrontLayers,
    // the end of the frame
    LimitFrameRate,
    LimiterEraseStep,
    ShowFrameRate,
    CursorDraw,
    Present,
    BgmPlayerTick,
    CountFrame,
    // scene changes
    ExitScene,
    EnterScene,
    KillAllStars,
    ResetLamps,
    ResetSkyFlash,
    DisableSkyFlash,
    StartLauncher,
    StopLauncher,
    ClearScheduledSounds,
    // the set-piece show's steps of the frame (updates, then drawing)
    SetPieceShowUpdate,
    SetPieceShowDraw,
    // the engine's own screens: saver message and rotation, scene overlay, score panel
    SaverMessageUpdate,
    SaverRotationUpdate,
    SceneOverlay,
    ScorePanelDraw,
    // the key-mode manager of the key-launch games
    KeyModesMove,
    KeyModesDraw,
    Count
};

[[nodiscard]] std::string_view FrameStepName(FrameStepId id);

class FrameLog {
  public:
    static constexpr size_t kCapacity = 512;

    void Mark(FrameStepId id) {
        if (count_ < kCapacity) steps_[count_++] = id;
    }
    void Clear() { count_ = 0; }
    [[nodiscard]] size_t size() const { return count_; }
    [[nodiscard]] FrameStepId at(size_t i) const { return steps_[i]; }

  private:
    std::array<FrameStepId, kCapacity> steps_{};
    size_t count_ = 0;
};

}  // namespace engine
