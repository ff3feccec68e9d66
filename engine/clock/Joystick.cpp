/*
 * Turns the state of one joystick into newly pressed buttons and directions. Poll refreshes the
 * state that NewButtons and NewDirections both read, so it goes before them in each frame. Once a
 * poll fails, both return 0 from then on.
 */
#include "engine/clock/Joystick.hpp"

namespace engine {

namespace {

using platform::input::JoystickResult;
using platform::input::JoystickState;

class PlatformReader final : public JoystickReader {
  public:
    // constexpr because the constinit object below must be initialised at compile time.
    constexpr PlatformReader() = default;
    [[nodiscard]] uint32_t Count() const override { return platform::input::JoystickCount(); }
    [[nodiscard]] JoystickResult Read(uint32_t id, JoystickState& out) const override {
        return platform::input::ReadJoystick(id, out);
    }
};

// Stateless, so sharing it across engine loads keeps no state between shows.
constinit const PlatformReader kPlatformReader;

}  // namespace

const JoystickReader& PlatformJoystickReader() { return kPlatformReader; }

Joystick::Joystick(uint32_t id, const JoystickReader& reader) : reader_(&reader), id_(id) {
    // With no joystick counted, Read is not called. Errors other than Unplugged still count as
    // present here, while Poll accepts only Ok.
    present_ = reader_->Count() >= 1 && reader_->Read(id_, state_) != JoystickResult::Unplugged;
    if (!present_) state_ = JoystickState{};
}

bool Joystick::Poll() {
    if (present_ && reader_->Read(id_, state_) != JoystickResult::Ok) present_ = false;
    return present_;
}

uint32_t Joystick::NewButtons() {
    if (!present_) return 0;
    // A held button 1 gives 1 & ~0 = 1, then 1 & ~1 = 0, then 1 again.
    const uint32_t v = state_.buttons & ~previousButtons_;
    previousButtons_ = v;
    return v;
}

uint32_t Joystick::NewDirections() {
    if (!present_) return 0;
    uint32_t d = 0;
    // The axes are tested separately, so a diagonal sets two bits: left and up give 5.
    if (state_.x == platform::input::kJoystickMin) d |= kJoystickLeft;
    if (state_.x == platform::input::kJoystickMax) d |= kJoystickRight;
    if (state_.y == platform::input::kJoystickMin) d |= kJoystickUp;
    if (state_.y == platform::input::kJoystickMax) d |= kJoystickDown;
    const uint32_t v = d & ~previousDirections_;
    previousDirections_ = v;
    return v;
}

}  // namespace engine
