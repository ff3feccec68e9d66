/*
 * Launches shells from nine stored key strings, picked by number or by a cursor. The controller
 * maps keys and joystick input to Launch, which runs the preset through KeyLauncher::Execute and
 * raises report_ until ClearReport. Key needs on_ to be set, while Update does not look at it.
 */
#include "showscreens/keylaunchers/PresetLauncher.hpp"

#include "platform/media/VirtualKeys.hpp"

namespace showscreens {

namespace vk = platform::input;

namespace {
constexpr uint32_t kFireButton = 4;  // joystick button 3
}  // namespace

PresetLauncher::PresetLauncher(KeyLaunchServices& services) : KeyLauncher(services, kShells) {
    LoadPresets(0);
}

void PresetLauncher::LoadPresetsFrom(std::span<const uint8_t> indexFile,
                                     std::span<const uint8_t> stringFile, int32_t set) {
    const std::optional<PresetRow> row = ReadPresetRow(indexFile, set);
    // If the index has no row for the set, the presets loaded before stay in use.
    if (!row) return;
    ReadPresetStrings(stringFile, row->codes, presets_);
}

void PresetLauncher::LoadPresets(int32_t set) {
    // Both files are read before any preset changes, so a missing one leaves the old set whole.
    const std::optional<std::vector<uint8_t>> index = ReadDataFile(kPresetIndexFile);
    if (!index) return;
    const std::optional<std::vector<uint8_t>> strings = ReadDataFile(kPresetStringFile);
    if (!strings) return;
    LoadPresetsFrom(*index, *strings, set);
}

int32_t PresetLauncher::ExecutePreset(int32_t i) {
    if (i < 0 || i >= kPresets) return 0;
    const int32_t result = Execute(presets_[static_cast<size_t>(i)]);
    // Only a shell that went up starts cooling; a failed preset leaves the shell being composed.
    if (result != 0) MarkLaunched();
    return result;
}

// The cursor stays within 0 to kPresets - 1, so it is a valid preset index at any time.
void PresetLauncher::Next() { cursor_ = cursor_ >= kPresets - 1 ? 0 : cursor_ + 1; }
void PresetLauncher::Previous() { cursor_ = cursor_ <= 0 ? kPresets - 1 : cursor_ - 1; }

PresetController::PresetController(KeyLaunchServices& services)
    : PresetController(services, std::make_unique<engine::Joystick>()) {}

PresetController::PresetController(KeyLaunchServices& services,
                                   std::unique_ptr<engine::Joystick> joystick)
    : joystick_(std::move(joystick)), launcher_(std::make_unique<PresetLauncher>(services)) {}

void PresetController::Launch(int32_t preset) {
    if (launcher_->ExecutePreset(preset) != 0) report_ = 1;
}

void PresetController::Update() {
    if (!joystick_) return;
    joystick_->Poll();
    // The launch comes before the cursor moves, so a button and a direction in the same frame fire
    // the preset that was under the cursor.
    if ((joystick_->NewButtons() & kFireButton) != 0) Launch(launcher_->Cursor());
    const uint32_t directions = joystick_->NewDirections();
    if (directions == engine::kJoystickLeft) launcher_->Previous();
    if (directions == engine::kJoystickRight) launcher_->Next();
}

void PresetController::Key(uint32_t virtualKey) {
    if (on_ == 0) return;
    if (virtualKey >= vk::VK_NUMPAD0 + 1 && virtualKey <= vk::VK_NUMPAD0 + 9) {
        // Keypad 1 launches preset 0 and keypad 9 preset 8.
        Launch(static_cast<int32_t>(virtualKey - vk::VK_NUMPAD0 - 1));
    } else if (virtualKey >= '1' && virtualKey <= '9') {
        Launch(static_cast<int32_t>(virtualKey - '1'));
    } else if (virtualKey == vk::VK_RETURN) {
        Launch(launcher_->Cursor());
    } else if (virtualKey == vk::VK_LEFT) {
        launcher_->Previous();
    } else if (virtualKey == vk::VK_RIGHT) {
        launcher_->Next();
    }
}

void PresetController::LoadSet(int32_t set) {
    // The set number selects only the preset strings; the stars are loaded without it.
    launcher_->Services().Stars().LoadAll();
    launcher_->LoadPresets(set);
}

}  // namespace showscreens
