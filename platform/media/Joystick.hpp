// Joysticks, as the game reads them: per axis a position from 0
// to 65535 with the centre at 32768, full deflection reading exactly 256 (left / up) and 65280
// (right / down), the range a calibrated game-port stick gave; the first hat (a digital pad) reads
// as full deflection; bit n of the buttons is button n + 1. Headless runs see no joystick, so
// tests do not depend on what is plugged in.
#pragma once

#include <cstdint>

namespace platform::input {

inline constexpr uint32_t kJoystickMin = 256;
inline constexpr uint32_t kJoystickCentre = 32768;
inline constexpr uint32_t kJoystickMax = 65280;

struct JoystickState {
    uint32_t x = kJoystickCentre;
    uint32_t y = kJoystickCentre;
    uint32_t buttons = 0;
};

enum class JoystickResult { Ok, Unplugged };

// How many joysticks are attached now.
[[nodiscard]] uint32_t JoystickCount();

// Reads joystick `id` (0 the first). Unplugged when no such joystick is attached.
[[nodiscard]] JoystickResult ReadJoystick(uint32_t id, JoystickState& out);

// The position of an SDL axis value (-32768..32767) on the 256..65280 scale.
[[nodiscard]] uint32_t JoystickPositionFromAxis(int16_t value);

}  // namespace platform::input
