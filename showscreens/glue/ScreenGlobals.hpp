// The global objects of the engine's own screens for one load of the engine library (the control
// panel, the event scenes, the saver rotation and, in run modes 18 and 19, the saver message),
// and the engine's view of them. The library builds them after the engine's and the simulation's
// globals and destroys them first, so every show starts from load-time state.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ShowScreens.hpp"
#include "showscreens/keymodes/KeyModeManager.hpp"
#include "showscreens/panel/ControlPanel.hpp"
#include "showscreens/saver/SaverMessage.hpp"
#include "showscreens/saver/SaverRotation.hpp"
#include "showscreens/scenes/EventScenes.hpp"

namespace showscreens::glue {

class EngineShowScreens final : public engine::ShowScreens {
  public:
    void OpenControlPanel(int32_t showKind) override;
    void DrawControlPanel() override;
    void ControlPanelMouseDown(int32_t x, int32_t y) override;
    void ControlPanelMouseUp(int32_t x, int32_t y) override;
    void ReleaseControlPanelImages() override;
    [[nodiscard]] int32_t SelectedEntry() const override;

    void StartEventScene(int32_t scene) override;
    void DrawEventScene(int32_t scene, uint32_t start) override;
    void EndEventScene(int32_t scene) override;
    void StoryMessageTimer(uint32_t start) override;
    [[nodiscard]] const platform::display::Surface* StaffStrip() const override;
    [[nodiscard]] bool StaffRollAtEnd() const override;

    void StartSaverRotation(int32_t useDefaults) override;
    void UpdateSaverRotation() override;
    void CreateSaverMessage() override;
    void StartSaverMessage() override;
    [[nodiscard]] bool HasSaverMessage() const override;
    void UpdateSaverMessage() override;
    void DeleteSaverMessage() override;

    void CreateKeyModeManager() override;
    [[nodiscard]] bool HasKeyModeManager() const override;
    void DeleteKeyModeManager() override;
    void MoveKeyModes() override;
    void DrawKeyModes() override;
    void KeyModesKey(int32_t key) override;
    void KeyModesMouse(int32_t x, int32_t y) override;
};

struct ScreenGlobals {
    ControlPanel controlPanel;
    SaverRotation saverRotation;
    EventScenes eventScenes;
    std::unique_ptr<SaverMessage> saverMessage;      // run modes 18 and 19
    std::unique_ptr<KeyModeManager> keyModeManager;  // run modes 8-12
    int32_t keyModeManagersMade = 0;
    EngineShowScreens view;
};

// Builds the globals and hands the engine its view of them; Destroy takes the view back first.
void CreateScreenGlobals();
void DestroyScreenGlobals();
[[nodiscard]] ScreenGlobals& Screens();

// Probe numbers of the screens' part of the engine's test export.
namespace probe {
inline constexpr int32_t kFirst = 3000;
inline constexpr int32_t kLast = 3999;
inline constexpr int32_t kPanelMode = 3000;
inline constexpr int32_t kEntryIndex = 3001;
inline constexpr int32_t kEntryCount = 3002;
inline constexpr int32_t kScoreState = 3003;
inline constexpr int32_t kShownScore = 3004;
inline constexpr int32_t kWipeState = 3005;
inline constexpr int32_t kSeenEntries = 3006;
inline constexpr int32_t kPanelPictures = 3007;  // 1 while the panel's pictures are loaded
inline constexpr int32_t kButtonEnabled = 3010;  // + button 0-3
inline constexpr int32_t kButtonCode = 3020;     // + button 0-3
inline constexpr int32_t kButtonLamp = 3030;     // + button 0-3
inline constexpr int32_t kEventState = 3100;
inline constexpr int32_t kEndLogoCounter = 3101;
inline constexpr int32_t kStaffCaptioned = 3102;
inline constexpr int32_t kSaverRunning = 3200;
inline constexpr int32_t kSaverIndex = 3201;
inline constexpr int32_t kSaverCount = 3202;
inline constexpr int32_t kSaverMessageLength = 3203;
inline constexpr int32_t kSaverMessagePosition = 3204;
inline constexpr int32_t kSkyLevel = 3300;
inline constexpr int32_t kBackgroundIndex = 3301;
inline constexpr int32_t kFramesInScene = 3302;
inline constexpr int32_t kLoopingLauncher = 3303;
inline constexpr int32_t kShownPaletteEntry = 3400;  // + entry: the shown colour as 0xRRGGBB
// The key-mode manager (-1 while none exists, except kKeyManagersMade).
inline constexpr int32_t kKeyManagersMade = 3700;
inline constexpr int32_t kKeyMenuState = 3701;
inline constexpr int32_t kKeyChosenButton = 3702;
inline constexpr int32_t kKeyInputLock = 3703;
inline constexpr int32_t kKeyScreenRunning = 3704;
inline constexpr int32_t kKeyAdvisorMessage = 3705;
}  // namespace probe

[[nodiscard]] int32_t ProbeScreens(int32_t what);

}  // namespace showscreens::glue
