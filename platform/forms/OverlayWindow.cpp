#include "platform/forms/OverlayWindow.hpp"

#include <QBitmap>
#include <QCursor>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <algorithm>

namespace platform::forms {
namespace {

// Pixels a rubber-band line may cover beside its ideal path: the white core and its dark rim.
constexpr int kLineMargin = 2;

}  // namespace

// The window itself: paints a picture of what is drawn, made whenever the drawing changes. It
// bypasses the window manager: a managed window gets a frame around it, and the frame would take
// the clicks the window itself lets through.
class OverlayWindow::Surface : public QWidget {
  public:
    Surface()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput |
                               Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    QImage picture;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture);
    }
};

OverlayWindow::OverlayWindow() = default;
OverlayWindow::~OverlayWindow() = default;

const QWidget* OverlayWindow::Window() const { return surface_.get(); }

void OverlayWindow::SetSprite(const QImage& argb) {
    sprite_ = argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    spriteShown_ = false;
    spriteRect_ = QRect();
    Update(true);
}

void OverlayWindow::MoveSprite(const QRect& screenRect) {
    // Already there: one mouse move reaches several widgets, and each moves the sprite.
    if (spriteShown_ && screenRect == spriteRect_) return;
    const bool sameShape =
        spriteShown_ && screenRect.size() == spriteRect_.size() && lines_.empty();
    spriteRect_ = screenRect;
    spriteShown_ = true;
    Update(!sameShape);
}

void OverlayWindow::HideSprite() {
    sprite_ = QImage();
    spriteRect_ = QRect();
    spriteShown_ = false;
    Update(true);
}

void OverlayWindow::XorLine(QPoint a, QPoint b) {
    const auto same = [&](const XorSegment& l) {
        return (l.a == a && l.b == b) || (l.a == b && l.b == a);
    };
    const auto drawn = std::find_if(lines_.begin(), lines_.end(), same);
    if (drawn != lines_.end()) {
        lines_.erase(drawn);
    } else {
        lines_.push_back({a, b});
    }
    Update(true);
}

void OverlayWindow::ClearXor() {
    if (lines_.empty()) return;
    lines_.clear();
    Update(true);
}

QPoint OverlayWindow::CursorPos() const { return QCursor::pos(); }

QRect OverlayWindow::Bounds() const {
    QRect bounds;
    if (spriteShown_ && !sprite_.isNull()) bounds = spriteRect_;
    for (const XorSegment& l : lines_) {
        bounds |= QRect(l.a, l.b).normalized().adjusted(-kLineMargin, -kLineMargin, kLineMargin,
                                                        kLineMargin);
    }
    return bounds;
}

void OverlayWindow::Update(bool shapeChanged) {
    const QRect bounds = Bounds();
    if (bounds.isEmpty()) {
        if (surface_) surface_->hide();
        return;
    }
    if (!surface_) surface_ = std::make_unique<Surface>();
    Surface& s = *surface_;
    if (shapeChanged || s.picture.size() != bounds.size()) {
        QImage picture(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        if (spriteShown_ && !sprite_.isNull()) {
            painter.drawImage(spriteRect_.topLeft() - bounds.topLeft(), sprite_);
        }
        for (const XorSegment& l : lines_) {
            const QPoint a = l.a - bounds.topLeft();
            const QPoint b = l.b - bounds.topLeft();
            painter.setPen(QPen(Qt::black, 3));
            painter.drawLine(a, b);
            painter.setPen(QPen(Qt::white, 1));
            painter.drawLine(a, b);
        }
        painter.end();
        s.picture = picture;
        // Shaped to the drawn pixels: without a compositor the rest is not painted at all.
        const QRegion shape(QBitmap::fromImage(picture.createAlphaMask()));
        if (shape.isEmpty()) {
            s.hide();
            return;
        }
        s.setMask(shape);
        s.setGeometry(bounds);
        s.update();
    } else {
        s.move(bounds.topLeft());
    }
    if (!s.isVisible()) {
        s.show();
        s.raise();  // above the tool windows shown since
    }
}

}  // namespace platform::forms
