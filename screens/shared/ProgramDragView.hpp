// The drag sprite of the whole program on screen: while it lives, carried stars, shells and
// powders follow the mouse in one overlay window above every form, and the forms read the real
// cursor through it. Headless runs keep whatever view they set (usually none).
#pragma once

#include <memory>

#include "platform/forms/OverlayWindow.hpp"

namespace model {
class DragSpriteView;
}

namespace screens {

class ProgramDragView {
  public:
    ProgramDragView();
    ~ProgramDragView();
    ProgramDragView(const ProgramDragView&) = delete;
    ProgramDragView& operator=(const ProgramDragView&) = delete;

  private:
    platform::forms::OverlayWindow overlay_;
    std::shared_ptr<model::DragSpriteView> view_;  // null when another view was there already
};

}  // namespace screens
