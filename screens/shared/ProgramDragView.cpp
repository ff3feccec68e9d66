/*
 * Installs an overlay-backed drag view for its own lifetime, unless the run is headless or a view
 * is already set.
 */
#include "screens/shared/ProgramDragView.hpp"

#include "model/pictures/DragSprite.hpp"
#include "platform/forms/Application.hpp"
#include "screens/shared/OverlayDragSpriteView.hpp"

namespace screens {

ProgramDragView::ProgramDragView() {
    if (platform::forms::IsHeadless() || model::GetDragSpriteView()) return;
    view_ = std::make_shared<OverlayDragSpriteView>(overlay_);
    model::SetDragSpriteView(view_);
}

ProgramDragView::~ProgramDragView() {
    if (!view_) return;
    // A running drag ends while its view is still installed.
    if (model::IsDragActive()) model::EndDragImage();
    if (model::GetDragSpriteView() == view_) model::SetDragSpriteView(nullptr);
}

}  // namespace screens
