// The composer of the compose and imitation screens: star symbols typed on the keypad (or the
// joystick) become a seven-character key string that launches a shell on its own launcher; the
// display shows the palette, the symbols and the answer marks.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/clock/Joystick.hpp"
#include "showscreens/keylaunchers/KeyLauncher.hpp"
#include "showscreens/keylaunchers/KeySymbols.hpp"
#include "showscreens/keywidgets/TypicalDisplay.hpp"

namespace showscreens {

// The composer's sounds (the key-sound library's), so tests can listen.
class ComposeSounds {
  public:
    virtual ~ComposeSounds() = default;
    virtual void Put() = 0;
    virtual void Error() = 0;
    virtual void Cancel() = 0;
    virtual void Move() = 0;
    virtual void Ok() = 0;
};
[[nodiscard]] ComposeSounds& EngineComposeSounds();

class ComposeController {
  public:
    static constexpr int32_t kShells = 32;
    static constexpr int32_t kPaletteStars = 16;

    // fixedPosition: 1 in the imitation test (the player's shells rise at x = 1400).
    ComposeController(KeyLaunchServices& services, int32_t fixedPosition);
    ComposeController(KeyLaunchServices& services, int32_t fixedPosition,
                      std::unique_ptr<engine::Joystick> joystick, ComposeSounds& sounds);

    void Enable() { on_ = 1; }
    void Disable() { on_ = 0; }
    void Update();
    void Key(uint32_t virtualKey);
    // The palette, the symbols, the answer marks (when shown) and the cursor, whether or not keys
    // are taken (the imitation test keeps the player's shell on screen between questions).
    void Draw(bool answerShown, const std::array<int32_t, TypicalDisplay::kSlots>& marks) const;
    void Tick() { launcher_->Tick(); }
    [[nodiscard]] bool LaunchReported() const { return report_ != 0; }
    void ClearReport() { report_ = 0; }
    void ClearSymbols() { symbols_.Clear(); }
    void SetDisplayPosition(int32_t x, int32_t y) {
        displayX_ = x;
        displayY_ = y;
    }
    void LoadStarSet(int32_t set) { launcher_->Services().Stars().LoadSet(set); }
    void PrepareDisplay() { display_.Prepare(); }
    void FreeDisplay() { display_.Free(); }
    void ResetAll() {
        launcher_->ResetAll();
        symbols_.Clear();
    }
    [[nodiscard]] const KeyLayerRecord* LastRecord() const { return launcher_->LastRecord(); }
    [[nodiscard]] KeyLauncher& Launcher() { return *launcher_; }
    [[nodiscard]] const KeySymbols& Symbols() const { return symbols_; }
    [[nodiscard]] int32_t PaletteCursor() const { return paletteCursor_; }
    [[nodiscard]] bool On() const { return on_ != 0; }

  private:
    // Executes the symbols' key string; true when a shell went up.
    bool ExecuteSymbols();

    std::unique_ptr<engine::Joystick> joystick_;
    ComposeSounds& sounds_;
    int32_t on_ = 0;
    int32_t report_ = 0;
    TypicalDisplay display_;
    std::unique_ptr<KeyLauncher> launcher_;
    int32_t paletteCursor_ = 0;
    KeySymbols symbols_;
    int32_t fixedPosition_ = 0;
    int32_t displayX_ = 0;
    int32_t displayY_ = 0;
};

}  // namespace showscreens
