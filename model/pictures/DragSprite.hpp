// The drag sprite: a star, shell or powder picture that follows the mouse while the player carries
// it between windows. One drag at a time, process-wide, on the user-interface thread.
//
// The sprite is a mask and an image made from the picture; where the sprite lies the screen
// becomes (screen AND image) XOR mask, so the picture shows and its white corner regions let the
// screen through. The overlay window that shows it gets the same result as a picture with alpha.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <memory>

#include "model/pictures/DragSpriteView.hpp"

namespace model {

// Mask: a 24-bit copy of the picture with each corner region that is not black filled with
// black. Image: a 24-bit copy of the picture XOR the mask (black where the picture shows, the
// corner colour in the corner regions).
struct DragSpritePictures {
    QImage mask;
    QImage image;
};
[[nodiscard]] DragSpritePictures MakeDragSpritePictures(const QImage& picture);

// Draws the sprite onto a picture of the screen with its top-left at `at`: AND the image, then
// XOR the mask.
void ComposeDragSprite(QImage& screen, QPoint at, const DragSpritePictures& sprite);

// What the overlay window shows (ARGB32): transparent where the sprite leaves the screen as it
// is (white image, black mask), the mask's colour where the picture shows (black image). A corner
// region of another colour tints the screen, which an overlay cannot read; it shows the picture's
// own colour half transparent.
[[nodiscard]] QImage DragOverlayPicture(const DragSpritePictures& sprite);

// The view the sprite appears in (null: none; the sprite's state still follows the calls).
void SetDragSpriteView(std::shared_ptr<DragSpriteView> view);
[[nodiscard]] std::shared_ptr<DragSpriteView> GetDragSpriteView();

// Starts a drag with the picture; nothing for a null picture. The cursor position is remembered;
// the sprite appears at the first MoveDragImage. A drag that is already running takes the new
// picture.
void BeginDragImage(const QImage& picture);
// Moves the sprite to the cursor; only while a drag runs.
void MoveDragImage();
// Takes the sprite off the screen and ends the drag; only while a drag runs.
void EndDragImage();

[[nodiscard]] bool IsDragActive();
// The cursor position the sprite was last placed at (screen coordinates).
[[nodiscard]] QPoint DragLastCursor();
// The sprite's rect at the last cursor position (the picture's size, centred); empty when no
// drag runs.
[[nodiscard]] QRect DragSpriteRect();
// The running drag's mask and image (null pictures when no drag runs).
[[nodiscard]] const DragSpritePictures& DragSpriteState();

// True when the mouse cursor lies inside the image, given by its client area in screen
// coordinates. False without a view.
[[nodiscard]] bool IsCapMouseOnImage(const QRect& imageOnScreen);

}  // namespace model
