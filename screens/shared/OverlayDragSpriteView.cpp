/*
 * Passes the model's drag sprite calls straight to the overlay window, holding no state of its own
 * beyond the reference to it.
 */
#include "screens/shared/OverlayDragSpriteView.hpp"

namespace screens {

QPoint OverlayDragSpriteView::CursorPos() const { return overlay_.CursorPos(); }

void OverlayDragSpriteView::SetSprite(const QImage& picture) { overlay_.SetSprite(picture); }

void OverlayDragSpriteView::MoveSprite(const QRect& screenRect) { overlay_.MoveSprite(screenRect); }

void OverlayDragSpriteView::HideSprite() { overlay_.HideSprite(); }

}  // namespace screens
