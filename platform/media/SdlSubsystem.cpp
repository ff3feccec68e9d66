#include "platform/media/SdlSubsystem.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace platform::media {

bool IsHeadless() {
    const char* value = std::getenv("LUMIVAR_HEADLESS");
    return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
}

SdlSubsystem::SdlSubsystem(uint32_t flags) : flags_(flags) {
    if (IsHeadless()) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // SDL must not install its own signal handlers in a library that a host program loads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ok_ = SDL_InitSubSystem(flags) == 0;
    if (!ok_) error_ = SDL_GetError();
}

SdlSubsystem::~SdlSubsystem() {
    if (!ok_) return;
    SDL_QuitSubSystem(flags_);
    // The last holder lets SDL free its remaining state.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace platform::media
