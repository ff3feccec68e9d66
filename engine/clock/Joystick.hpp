// The joystick the key-launch games poll once a frame for newly pressed buttons and directions.
#pragma once

#include <cstdint>

#include "platform/media/Joystick.hpp"

namespace engine {

// Where a Joystick reads from: the platform's joysticks, or a scripted one in tests.
class JoystickReader {
  public:
    virtual ~JoystickReader() = default;
    [[nodiscard]] virtual uint32_t Count() const = 0;
    [[nodiscard]] virtual platform::input::JoystickResult Read(
        uint32_t id, platform::input::JoystickState& out) const = 0;
};

// The platform's joysticks (none when headless).
[[nodiscard]] const JoystickReader& PlatformJoystickReader();

// Direction bits of Joystick::NewDirections.
inline constexpr uint32_t kJoystickLeft = 1;
inline constexpr uint32_t kJoystickRight = 2;
inline constexpr uint32_t kJoystickUp = 4;
inline constexpr uint32_t kJoystickDown = 8;

class Joystick {
  public:
    // Joystick 0 of the platform.
    Joystick() : Joystick(0) {}
    explicit Joystick(uint32_t id) : Joystick(id, PlatformJoystickReader()) {}
    // Present when the reader reports at least one joystick and reading `id` does not say it is
    // unplugged. The reader must outlive the joystick.
    Joystick(uint32_t id, const JoystickReader& reader);

    // Reads the position when present; any failure clears present for good. Returns present.
    bool Poll();

    // Bits set in the last poll and not set in the value returned last time; the value returned
    // is remembered (not the buttons), so a held button reports on every second call. 0 when
    // absent.
    [[nodiscard]] uint32_t NewButtons();
    // The same for the directions (kJoystickLeft ...), where only the exact extremes of an axis
    // (256 and 65280) count.
    [[nodiscard]] uint32_t NewDirections();

    [[nodiscard]] bool present() const { return present_; }
    [[nodiscard]] uint32_t id() const { return id_; }

  private:
    const JoystickReader* reader_;
    bool present_ = false;
    uint32_t id_ = 0;
    platform::input::JoystickState state_{};
    uint32_t previousButtons_ = 0;
    uint32_t previousDirections_ = 0;
};

}  // namespace engine
