// The global objects of the engine's own screens for one load of the engine library (the control
// panel, the event scenes, the saver rotation and, in run modes 18 and 19, the saver message),
// and the engine's view of them. The library builds them after the engine's and the simulation's
// globals and destroys them first, so every show starts from load-time state.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ShowScreens.hpp"
#include "showscreens/glue/ScreenProbe.hpp"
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

}  // namespace showscreens::glue
