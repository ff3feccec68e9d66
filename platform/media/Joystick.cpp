/*
 * Polls joysticks through SDL and converts their axes, first hat and buttons to the game's scale.
 * The SDL subsystem and the opened devices sit in one lazily created object that counting and
 * reading share; without it, both behave as if nothing were plugged in. A read opens the device on
 * first use and keeps it open for later reads, until it is found detached.
 */
#include "platform/media/Joystick.hpp"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/media/SdlSubsystem.hpp"

namespace platform::input {
namespace {

struct JoystickCloser {
    void operator()(SDL_Joystick* j) const { SDL_JoystickClose(j); }
};
using JoystickHandle = std::unique_ptr<SDL_Joystick, JoystickCloser>;

// Member order matters: open is destroyed before subsystem, so the devices are closed while SDL's
// joystick support is still running.
struct Joysticks {
    std::unique_ptr<media::SdlSubsystem> subsystem;
    std::map<uint32_t, JoystickHandle> open;  // by device index
};

// Started on first use; null when headless or when SDL's joystick support does not start.
Joysticks* Get() {
    // The initialiser runs once, so a headless or failed start is remembered and not tried again.
    static std::unique_ptr<Joysticks> joysticks = [] {
        if (media::IsHeadless()) return std::unique_ptr<Joysticks>();
        auto j = std::make_unique<Joysticks>();
        j->subsystem = std::make_unique<media::SdlSubsystem>(SDL_INIT_JOYSTICK);
        if (!j->subsystem->ok()) return std::unique_ptr<Joysticks>();
        return j;
    }();
    return joysticks.get();
}

}  // namespace

// Each half is scaled by its own divisor because int16_t reaches one step further below zero:
// 32767 gives 32768 + 32512 = 65280, and -32768 gives 32768 - 32512 = 256. The signed 64-bit
// centre keeps the negative half from wrapping in unsigned arithmetic.
uint32_t JoystickPositionFromAxis(int16_t value) {
    constexpr int64_t kCentre = kJoystickCentre;
    if (value >= 0)
        return static_cast<uint32_t>(kCentre + value * (kJoystickMax - kCentre) / 32767);
    return static_cast<uint32_t>(kCentre + value * (kCentre - kJoystickMin) / 32768);
}

uint32_t JoystickCount() {
    Joysticks* j = Get();
    if (j == nullptr) return 0;
    SDL_JoystickUpdate();
    const int count = SDL_NumJoysticks();
    return count > 0 ? static_cast<uint32_t>(count) : 0;
}

JoystickResult ReadJoystick(uint32_t id, JoystickState& out) {
    // Reset first, so an Unplugged result leaves the caller a centred stick with no buttons.
    out = JoystickState{};
    Joysticks* j = Get();
    if (j == nullptr) return JoystickResult::Unplugged;
    SDL_JoystickUpdate();
    auto it = j->open.find(id);
    // A detached device's handle is dropped, and the code below then tries to open whatever now
    // sits at that index.
    if (it != j->open.end() && !SDL_JoystickGetAttached(it->second.get())) {
        j->open.erase(it);
        it = j->open.end();
    }
    if (it == j->open.end()) {
        // Compared as 64-bit so that a huge id stays huge; a negative count from SDL also ends
        // here.
        if (static_cast<int64_t>(id) >= SDL_NumJoysticks()) return JoystickResult::Unplugged;
        JoystickHandle handle(SDL_JoystickOpen(static_cast<int>(id)));
        if (!handle) return JoystickResult::Unplugged;
        it = j->open.emplace(id, std::move(handle)).first;
    }
    SDL_Joystick* stick = it->second.get();
    if (SDL_JoystickNumAxes(stick) >= 2) {
        out.x = JoystickPositionFromAxis(SDL_JoystickGetAxis(stick, 0));
        out.y = JoystickPositionFromAxis(SDL_JoystickGetAxis(stick, 1));
    }
    // Runs after the axes so that a pressed hat direction overrides them; a centred hat leaves the
    // axis values alone.
    if (SDL_JoystickNumHats(stick) >= 1) {
        const uint8_t hat = SDL_JoystickGetHat(stick, 0);
        if (hat & SDL_HAT_LEFT) out.x = kJoystickMin;
        if (hat & SDL_HAT_RIGHT) out.x = kJoystickMax;
        if (hat & SDL_HAT_UP) out.y = kJoystickMin;
        if (hat & SDL_HAT_DOWN) out.y = kJoystickMax;
    }
    // The result has 32 button bits, so further buttons are ignored.
    const int buttons = std::min(SDL_JoystickNumButtons(stick), 32);
    for (int b = 0; b < buttons; ++b) {
        if (SDL_JoystickGetButton(stick, b) != 0) out.buttons |= 1u << b;
    }
    return JoystickResult::Ok;
}

}  // namespace platform::input
