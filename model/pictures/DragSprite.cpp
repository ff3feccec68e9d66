/*
 * Keeps the state of the one running drag and passes it on to an optional view. BeginDragImage
 * makes the mask and image, MoveDragImage follows the cursor, and EndDragImage hides the sprite
 * and drops the pictures. All of them work on the same static state without locking. The view can
 * be exchanged in the middle of a drag, because the pictures are kept here and not only in the
 * view.
 */
#include "model/pictures/DragSprite.hpp"

#include <utility>

#include "model/pictures/Raster.hpp"
#include "model/pictures/TransparentDraw.hpp"

namespace model {
namespace {

// Strips the alpha byte so that comparisons see only the colour.
constexpr QRgb kColourBits = 0x00FFFFFF;

struct DragState {
    bool active = false;
    QPoint lastCursor;
    DragSpritePictures pictures;
    std::shared_ptr<DragSpriteView> view;
};

DragState& State() {
    static DragState state;
    return state;
}

QPoint CursorNow(const DragState& state) {
    // Without a view there is no cursor to ask, so the last known position stands.
    return state.view ? state.view->CursorPos() : state.lastCursor;
}

// Centres with integer halves: a sprite 33 wide at cursor x = 100 starts at 84.
QRect SpriteRectAt(QPoint cursor, QSize size) {
    return QRect(cursor - QPoint(size.width() / 2, size.height() / 2), size);
}

}  // namespace

DragSpritePictures MakeDragSpritePictures(const QImage& picture) {
    DragSpritePictures sprite;
    if (picture.isNull()) return sprite;
    sprite.mask = CornerMask(picture);
    sprite.image = To24Bit(picture);
    // The mask must be ready first. Where it equals the picture the XOR gives black; where it was
    // blacked out the corner colour remains.
    RasterBlit(sprite.image, QPoint(0, 0), sprite.mask, Rop::Xor);
    return sprite;
}

void ComposeDragSprite(QImage& screen, QPoint at, const DragSpritePictures& sprite) {
    if (sprite.image.isNull() || sprite.mask.isNull()) return;
    // AND before XOR. For a picture pixel FF8000 the image is black, so the screen becomes 0 and
    // then FF8000. In a white corner, screen 123456 AND FFFFFF XOR 0 stays 123456.
    RasterBlit(screen, at, sprite.image, Rop::And);
    RasterBlit(screen, at, sprite.mask, Rop::Xor);
}

QImage DragOverlayPicture(const DragSpritePictures& sprite) {
    if (sprite.image.isNull() || sprite.mask.size() != sprite.image.size()) return {};
    // This format is not premultiplied, so half transparent pixels below keep their full colour
    // values.
    QImage overlay(sprite.image.size(), QImage::Format_ARGB32);
    for (int y = 0; y < overlay.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(overlay.scanLine(y));
        for (int x = 0; x < overlay.width(); ++x) {
            const QRgb image = PixelRgb(sprite.image, x, y) & kColourBits;
            const QRgb mask = PixelRgb(sprite.mask, x, y) & kColourBits;
            // Both values are needed to recognise a see-through corner. White inside the picture
            // has a white mask and a black image, so it falls to the next case and stays opaque.
            if (image == kColourBits && mask == 0) {
                out[x] = qRgba(0, 0, 0, 0);
            } else if (image == 0) {
                out[x] = 0xFF000000u | mask;
            } else {
                // Over a white screen the sprite gives image XOR mask: the picture's colour.
                out[x] = 0x80000000u | (image ^ mask);
            }
        }
    }
    return overlay;
}

std::shared_ptr<DragSpriteView> GetDragSpriteView() { return State().view; }

void SetDragSpriteView(std::shared_ptr<DragSpriteView> view) {
    DragState& state = State();
    // The outgoing view must drop its sprite while it is still reachable here; the new view then
    // receives the running drag's picture.
    if (state.view && state.active) state.view->HideSprite();
    state.view = std::move(view);
    if (state.view && state.active) state.view->SetSprite(DragOverlayPicture(state.pictures));
}

void BeginDragImage(const QImage& picture) {
    if (picture.isNull()) return;
    DragState& state = State();
    // A second call during a drag replaces the pictures without hiding the sprite first.
    state.pictures = MakeDragSpritePictures(picture);
    state.lastCursor = CursorNow(state);
    state.active = true;
    if (state.view) state.view->SetSprite(DragOverlayPicture(state.pictures));
}

void MoveDragImage() {
    DragState& state = State();
    if (!state.active) return;
    state.lastCursor = CursorNow(state);
    if (state.view)
        state.view->MoveSprite(SpriteRectAt(state.lastCursor, state.pictures.image.size()));
}

void EndDragImage() {
    DragState& state = State();
    if (!state.active) return;
    state.active = false;
    if (state.view) state.view->HideSprite();
    // Frees the images; lastCursor is kept, so DragLastCursor still answers after the drag.
    state.pictures = {};
}

bool IsDragActive() { return State().active; }

QPoint DragLastCursor() { return State().lastCursor; }

QRect DragSpriteRect() {
    const DragState& state = State();
    if (!state.active) return {};
    return SpriteRectAt(state.lastCursor, state.pictures.image.size());
}

const DragSpritePictures& DragSpriteState() { return State().pictures; }

bool IsCapMouseOnImage(const QRect& imageOnScreen) {
    const DragState& state = State();
    if (!state.view) return false;
    // Asks the view for the present cursor, not the position of the last move, and works without a
    // running drag.
    return imageOnScreen.contains(state.view->CursorPos());
}

}  // namespace model
