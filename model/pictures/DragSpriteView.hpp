// Where the drag sprite appears. A composited desktop cannot be drawn on directly, so the forms
// layer shows the sprite in a frameless, transparent, always-on-top overlay window that follows
// the mouse; it implements this interface. The model decides what is shown and where.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

namespace model {

class DragSpriteView {
  public:
    virtual ~DragSpriteView() = default;

    // The mouse cursor in screen coordinates.
    [[nodiscard]] virtual QPoint CursorPos() const = 0;
    // A new sprite picture (ARGB32, alpha 0 where the screen shows through). The sprite stays
    // hidden until the next MoveSprite.
    virtual void SetSprite(const QImage& picture) = 0;
    // Shows the sprite covering `screenRect` (the picture's size).
    virtual void MoveSprite(const QRect& screenRect) = 0;
    // Takes the sprite off the screen and drops its picture.
    virtual void HideSprite() = 0;
};

// A view that only records what it was told, with a cursor the caller places. Headless runs and
// tests use it.
class RecordingDragSpriteView : public DragSpriteView {
  public:
    enum class Call { SetSprite, MoveSprite, HideSprite };

    QPoint cursor;
    std::vector<Call> calls;
    QImage picture;  // the last picture set
    QRect shownAt;   // where the sprite is shown; empty while hidden
    bool visible = false;

    [[nodiscard]] QPoint CursorPos() const override { return cursor; }
    void SetSprite(const QImage& newPicture) override {
        calls.push_back(Call::SetSprite);
        picture = newPicture;
        visible = false;
        shownAt = QRect();
    }
    void MoveSprite(const QRect& screenRect) override {
        calls.push_back(Call::MoveSprite);
        shownAt = screenRect;
        visible = true;
    }
    void HideSprite() override {
        calls.push_back(Call::HideSprite);
        picture = QImage();
        shownAt = QRect();
        visible = false;
    }
};

}  // namespace model
