// The launchers of the rhythm screens: a key launcher with nine preset key strings, and the
// controller that launches them from the keyboard and the joystick.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/clock/Joystick.hpp"
#include "showscreens/keylaunchers/KeyLauncher.hpp"
#include "showscreens/keyshells/PresetFiles.hpp"

namespace showscreens {

class PresetLauncher : public KeyLauncher {
  public:
    static constexpr int32_t kShells = 32;

    // 32 shells, cursor 0, the presets of set 0.
    explicit PresetLauncher(KeyLaunchServices& services);

    void LoadPresets(int32_t set);
    void LoadPresetsFrom(std::span<const uint8_t> indexFile, std::span<const uint8_t> stringFile,
                         int32_t set);
    // Executes preset i; the shell is marked launched when it went up. The result of Execute.
    int32_t ExecutePreset(int32_t i);
    void Next();      // 8 wraps to 0
    void Previous();  // 0 wraps to 8
    [[nodiscard]] int32_t Cursor() const { return cursor_; }

  private:
    int32_t cursor_ = 0;
    std::array<std::string, kPresets> presets_;
};

class PresetController {
  public:
    explicit PresetController(KeyLaunchServices& services);
    PresetController(KeyLaunchServices& services, std::unique_ptr<engine::Joystick> joystick);

    void Enable() { on_ = 1; }
    // Every play frame: joystick button 3 launches the preset under the cursor, left and right
    // move it.
    void Update();
    // While on: keypad or top-row 1-9 launch presets 0-8, Enter the one under the cursor, Left
    // and Right move the cursor.
    void Key(uint32_t virtualKey);
    void Tick() { launcher_->Tick(); }
    [[nodiscard]] bool LaunchReported() const { return report_ != 0; }
    void ClearReport() { report_ = 0; }
    // The key stars of the whole file, then the presets of the set.
    void LoadSet(int32_t set);
    void Reset() { launcher_->ResetAll(); }
    [[nodiscard]] PresetLauncher& Launcher() { return *launcher_; }

  private:
    void Launch(int32_t preset);

    std::unique_ptr<engine::Joystick> joystick_;
    int32_t on_ = 0;
    int32_t report_ = 0;
    std::unique_ptr<PresetLauncher> launcher_;
};

}  // namespace showscreens
