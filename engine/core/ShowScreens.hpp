// What the engine's run, frame step, scene changes and window procedures ask of the engine's own
// screens: the control panel and result screen (scene 110), the four event scenes (story message
// 144, ending 160, demo 161, staff roll 162) and the screen saver's rotation and message. The
// screens are built above the engine core, so they are reached through this interface: the code
// that builds their global objects hands the engine an implementation (Engine::screens). Without
// one the scenes draw nothing, the panel plays the first entry and ignores clicks, and the saver
// neither rotates nor spells.
#pragma once

#include <cstdint>

#include "platform/media/Surface.hpp"

namespace engine {

class ShowScreens {
  public:
    virtual ~ShowScreens() = default;

    // ControlPanel
    // The entry of scene 110: lays the panel out for the show kind and loads its pictures.
    virtual void OpenControlPanel(int32_t showKind) = 0;
    // Every frame of scene 110, as the scene's overlay.
    virtual void DrawControlPanel() = 0;
    // Left button press and release in scene 110, in the engine's mouse coordinates (x shifted).
    virtual void ControlPanelMouseDown(int32_t x, int32_t y) = 0;
    virtual void ControlPanelMouseUp(int32_t x, int32_t y) = 0;
    // Every picture of the panel and its transition film; at teardown and when the panel closes.
    virtual void ReleaseControlPanelImages() = 0;
    // The request entry the scored show kinds 0-4 play: the one the result screen shows.
    [[nodiscard]] virtual int32_t SelectedEntry() const = 0;

    // EventScenes, by scene number (144, 160, 161, 162); other numbers do nothing.
    virtual void StartEventScene(int32_t scene) = 0;
    // `start` is the scene start time (engine clock ms).
    virtual void DrawEventScene(int32_t scene, uint32_t start) = 0;
    virtual void EndEventScene(int32_t scene) = 0;
    // The scene timing of scene 144.
    virtual void StoryMessageTimer(uint32_t start) = 0;
    // The staff roll's strip, shown at the right of the screen beside the roll's columns; null
    // outside the staff roll.
    [[nodiscard]] virtual const platform::display::Surface* StaffStrip() const = 0;
    // The staff roll has reached its last state: a key ends it.
    [[nodiscard]] virtual bool StaffRollAtEnd() const = 0;

    // SaverRotation and SaverMessage
    // SaverRotation::Start: 1 the built-in list, 0 the screen-saver settings.
    virtual void StartSaverRotation(int32_t useDefaults) = 0;
    virtual void UpdateSaverRotation() = 0;
    // The message of run modes 18 and 19; Start sets its start time to now.
    virtual void CreateSaverMessage() = 0;
    virtual void StartSaverMessage() = 0;
    [[nodiscard]] virtual bool HasSaverMessage() const = 0;
    virtual void UpdateSaverMessage() = 0;
    virtual void DeleteSaverMessage() = 0;

    // KeyModeManager of the key-launch games (run modes 8-12); without one these do nothing.
    // Create enters the top menu (scene 1024); Delete runs at the teardown.
    virtual void CreateKeyModeManager() {}
    [[nodiscard]] virtual bool HasKeyModeManager() const { return false; }
    virtual void DeleteKeyModeManager() {}
    // Once per frame: Move before the scene's updates, Draw after the scene's overlay.
    virtual void MoveKeyModes() {}
    virtual void DrawKeyModes() {}
    // A key press (virtual-key code) and a left click in the engine's mouse coordinates.
    virtual void KeyModesKey(int32_t /*key*/) {}
    virtual void KeyModesMouse(int32_t /*x*/, int32_t /*y*/) {}
};

}  // namespace engine
