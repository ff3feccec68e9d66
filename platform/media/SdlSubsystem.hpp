// One SDL subsystem held for the lifetime of this object (SDL counts the holders). With
// LUMIVAR_HEADLESS=1 video uses SDL's "offscreen" driver and audio its "dummy" driver, whatever
// SDL_VIDEODRIVER / SDL_AUDIODRIVER say. Only platform/media includes this.
#pragma once

#include <cstdint>
#include <string>

namespace platform::media {

// True when LUMIVAR_HEADLESS is set to a value other than "" or "0".
[[nodiscard]] bool IsHeadless();

class SdlSubsystem {
  public:
    // flags: SDL_INIT_VIDEO, SDL_INIT_AUDIO, SDL_INIT_JOYSTICK, ...
    explicit SdlSubsystem(uint32_t flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    [[nodiscard]] bool ok() const { return ok_; }
    // SDL's message when the subsystem could not start.
    [[nodiscard]] const std::string& error() const { return error_; }

  private:
    uint32_t flags_;
    bool ok_ = false;
    std::string error_;
};

}  // namespace platform::media
