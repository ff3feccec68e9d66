// Screen-level drawing of the main program: the drag sprite that follows the mouse across windows
// and the XOR rubber-band lines. A composited desktop cannot be drawn on directly, so both are
// drawn in one frameless, always-on-top tool window that lets every click through and never takes
// the activation. The window covers only what is drawn and is shaped to the drawn pixels, so it
// also works without a compositor; it is hidden while nothing is drawn.
//
// Lines are "XOR" as on a screen device context: drawing a line that is drawn removes it again, so
// a rubber band is moved by drawing the old line and then the new one.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <memory>
#include <vector>

class QWidget;

namespace platform::forms {

struct XorSegment {
    QPoint a, b;  // screen coordinates
    friend bool operator==(const XorSegment&, const XorSegment&) = default;
};

class OverlayWindow {
  public:
    OverlayWindow();
    ~OverlayWindow();
    OverlayWindow(const OverlayWindow&) = delete;
    OverlayWindow& operator=(const OverlayWindow&) = delete;

    // A new sprite picture (ARGB32, alpha 0 where the screen shows through); hidden until the
    // next MoveSprite.
    void SetSprite(const QImage& argb);
    // Shows the sprite covering `screenRect` (the picture is drawn at its top-left, unscaled).
    void MoveSprite(const QRect& screenRect);
    // Takes the sprite off the screen and drops its picture.
    void HideSprite();

    // Draws the line from a to b (screen coordinates), or removes it when it is drawn (either
    // direction).
    void XorLine(QPoint a, QPoint b);
    void ClearXor();

    [[nodiscard]] QPoint CursorPos() const;

    // What is drawn, for tests and for callers that redraw.
    [[nodiscard]] const std::vector<XorSegment>& XorLines() const { return lines_; }
    [[nodiscard]] const QImage& Sprite() const { return sprite_; }
    [[nodiscard]] bool SpriteShown() const { return spriteShown_; }
    [[nodiscard]] QRect SpriteRect() const { return spriteShown_ ? spriteRect_ : QRect(); }
    // The overlay's window (created with the first drawing); nullptr before.
    [[nodiscard]] const QWidget* Window() const;

  private:
    class Surface;
    // Fits the window to what is drawn and repaints it; `shapeChanged` false when only the sprite
    // moved, so the window is moved without drawing its picture again.
    void Update(bool shapeChanged);
    [[nodiscard]] QRect Bounds() const;

    QImage sprite_;
    QRect spriteRect_;
    bool spriteShown_ = false;
    std::vector<XorSegment> lines_;
    std::unique_ptr<Surface> surface_;
};

}  // namespace platform::forms
