#include "platform/media/DisplaySystem.hpp"

#include <SDL.h>

#include "platform/media/SdlSubsystem.hpp"

namespace platform::display {

DisplaySystemHold::DisplaySystemHold() {
    if (media::IsHeadless()) return;
    video_ = std::make_unique<media::SdlSubsystem>(SDL_INIT_VIDEO);
    if (!video_->ok()) {
        video_.reset();
        return;
    }
    // Between shows the desktop's screen saver works as usual; a show turns it off itself.
    SDL_EnableScreenSaver();
}

DisplaySystemHold::~DisplaySystemHold() = default;

bool DisplaySystemHold::holding() const { return video_ != nullptr; }

}  // namespace platform::display
