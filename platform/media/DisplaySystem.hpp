// The display system held for the program's life: while a DisplaySystemHold lives, SDL's video
// stays started, so each show's window opens without starting it again (on X11 that start alone
// takes tens of milliseconds: the connection, its extensions, the input method and the keyboard
// tables). Headless it holds nothing.
#pragma once

#include <memory>

namespace platform::media {
class SdlSubsystem;
}

namespace platform::display {

class DisplaySystemHold {
  public:
    DisplaySystemHold();
    ~DisplaySystemHold();
    DisplaySystemHold(const DisplaySystemHold&) = delete;
    DisplaySystemHold& operator=(const DisplaySystemHold&) = delete;

    // True when the video system started (false headless or when it cannot start; a show then
    // starts it itself and reports why it cannot).
    [[nodiscard]] bool holding() const;

  private:
    std::unique_ptr<media::SdlSubsystem> video_;
};

}  // namespace platform::display
