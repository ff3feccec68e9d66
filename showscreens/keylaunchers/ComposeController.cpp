/*
 * Turns keypad keys and joystick buttons into star symbols, and the symbols into a key string that
 * launches a shell. Key and Update both reach ExecuteSymbols, which runs the string through the
 * launcher, marks the launched shell so that it cools, and raises report_ until ClearReport. Key
 * does nothing while on_ is 0, but Update and Draw do not look at on_. Some joystick buttons
 * bypass the symbols and add stars straight to the shell being composed.
 */
#include "showscreens/keylaunchers/ComposeController.hpp"

#include <algorithm>

#include "engine/core/EngineGlobals.hpp"
#include "platform/media/VirtualKeys.hpp"

namespace showscreens {

namespace vk = platform::input;

namespace {

constexpr int32_t kFixedPosition = 7;   // x = 1400 in the imitation test
constexpr int32_t kRandomWide = 65536;  // x random within ±1400
constexpr int32_t kComposedSize = 9;
constexpr int32_t kDisplayX = 475;  // where the symbols are shown
constexpr int32_t kDisplayY = 324;
constexpr int32_t kMarksX = 474;

// Joystick buttons, in the order they are looked at, and the key stars they add.
constexpr uint32_t kButtonStar0 = 8;
constexpr uint32_t kButtonStar1 = 16;
constexpr uint32_t kButtonStar6 = 32;
constexpr uint32_t kButtonTail = 1;
constexpr uint32_t kButtonAppend = 2;
constexpr uint32_t kButtonFire = 4;

class EngineSounds final : public ComposeSounds {
  public:
    void Put() override { engine::Sounds().PlayPartyPut(); }
    void Error() override { engine::Sounds().PlayPartyError(); }
    void Cancel() override { engine::Sounds().PlayPartyCancel(); }
    void Move() override { engine::Sounds().PlayPartyMove(); }
    void Ok() override { engine::Sounds().PlayPartyOk(); }
};

}  // namespace

ComposeSounds& EngineComposeSounds() {
    // Built on the first call and kept until the program ends, so controllers can hold a reference
    // to it.
    static EngineSounds sounds;
    return sounds;
}

ComposeController::ComposeController(KeyLaunchServices& services, int32_t fixedPosition)
    : ComposeController(services, fixedPosition, std::make_unique<engine::Joystick>(),
                        EngineComposeSounds()) {}

// A null joystick is allowed and makes Update do nothing. The sounds are held by reference and
// must outlive the controller.
ComposeController::ComposeController(KeyLaunchServices& services, int32_t fixedPosition,
                                     std::unique_ptr<engine::Joystick> joystick,
                                     ComposeSounds& sounds)
    : joystick_(std::move(joystick)),
      sounds_(sounds),
      launcher_(std::make_unique<KeyLauncher>(services, kShells)),
      fixedPosition_(fixedPosition) {}

bool ComposeController::ExecuteSymbols() {
    if (launcher_->Execute(symbols_.ToText()) != 0) {
        launcher_->MarkLaunched();
        report_ = 1;
        return true;
    }
    // Nothing went up: the shell being composed starts again.
    if (launcher_->Current() >= 0) {
        // Reset leaves the shell free, as ResetAll relies on, so it has to be set to composing
        // again. Otherwise Acquire could hand out the same shell as the next one.
        launcher_->Shell(launcher_->Current()).Reset();
        launcher_->Shell(launcher_->Current()).SetState(key_state::kComposing);
        launcher_->SetPosition(0);
    }
    return false;
}

void ComposeController::Key(uint32_t virtualKey) {
    if (on_ == 0) return;
    // The action runs while the argument ok is worked out, so the sound follows its result.
    const auto sound = [this](bool ok, void (ComposeSounds::*good)()) {
        if (ok) {
            (sounds_.*good)();
        } else {
            sounds_.Error();
        }
    };
    int32_t digit = -1;
    if (virtualKey >= vk::VK_NUMPAD0 + 1 && virtualKey <= vk::VK_NUMPAD0 + 9) {
        // Keypad 5 gives digit 4, the index of the fifth palette star.
        digit = static_cast<int32_t>(virtualKey - vk::VK_NUMPAD0) - 1;
    } else if (virtualKey >= '1' && virtualKey <= '9') {
        digit = static_cast<int32_t>(virtualKey - '1');
    }
    if (digit >= 0) {
        const bool ok = symbols_.Append(digit);
        // The palette cursor follows the typed star, but stays put when all six places are taken.
        if (ok) paletteCursor_ = digit;
        sound(ok, &ComposeSounds::Put);
    } else if (virtualKey == vk::VK_BACK || virtualKey == vk::VK_SUBTRACT) {
        sound(symbols_.Delete(), &ComposeSounds::Cancel);
    } else if (virtualKey == vk::VK_RETURN || virtualKey == vk::VK_SPACE) {
        // Position and size must be set before the launch: the symbols' text holds no P or S
        // command, and once launched the shell is no longer the current one.
        launcher_->SetPosition(fixedPosition_ != 0 ? kFixedPosition : kRandomWide);
        launcher_->SetSize(kComposedSize);
        sound(ExecuteSymbols(), &ComposeSounds::Ok);
    } else if (virtualKey == '0' || virtualKey == vk::VK_NUMPAD0) {
        sound(symbols_.AppendEmpty(), &ComposeSounds::Move);
    } else if (virtualKey == vk::VK_ADD) {
        sound(symbols_.Advance(), &ComposeSounds::Move);
    }
}

void ComposeController::Update() {
    if (!joystick_) return;
    joystick_->Poll();
    const uint32_t buttons = joystick_->NewButtons();
    // One button is served per call, the first match in this order. The three star buttons change
    // the launcher's shell directly, so those stars do not show among the symbols.
    if ((buttons & kButtonStar0) != 0) {
        launcher_->AddByIndex(0);
    } else if ((buttons & kButtonStar1) != 0) {
        launcher_->AddByIndex(1);
    } else if ((buttons & kButtonStar6) != 0) {
        launcher_->AddByIndex(6);
    } else if ((buttons & kButtonTail) != 0) {
        launcher_->ToggleTail();
    } else if ((buttons & kButtonAppend) != 0) {
        (void)symbols_.Append(paletteCursor_);
    } else if ((buttons & kButtonFire) != 0) {
        (void)ExecuteSymbols();
        // The symbols go whether or not a shell went up; Key leaves them in place after a launch.
        symbols_.Clear();
    }
    const uint32_t directions = joystick_->NewDirections();
    // The cursor stops at 0 and 15 instead of wrapping.
    if (directions == engine::kJoystickLeft) paletteCursor_ = std::max(paletteCursor_ - 1, 0);
    if (directions == engine::kJoystickRight) {
        paletteCursor_ = std::min(paletteCursor_ + 1, kPaletteStars - 1);
    }
}

void ComposeController::Draw(bool answerShown,
                             const std::array<int32_t, TypicalDisplay::kSlots>& marks) const {
    display_.DrawPalette(displayX_, displayY_);
    display_.DrawShell(kDisplayX, kDisplayY, symbols_.Symbols());
    if (answerShown) display_.DrawMarks(kMarksX, kDisplayY, marks);
    // The count is also the index of the next place to fill, so the cursor stands there.
    display_.DrawCursor(kDisplayX, kDisplayY, symbols_.Count());
}

}  // namespace showscreens
