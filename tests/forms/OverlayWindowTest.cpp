// The overlay: XOR lines toggle, the sprite shows only after a move, and the window covers just
// what is drawn, shaped to its pixels, letting input through.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/forms/OverlayWindow.hpp"
#include "screens/shared/OverlayDragSpriteView.hpp"

namespace {

using platform::forms::OverlayWindow;
using platform::forms::XorSegment;

bool Shown(const OverlayWindow& overlay) {
    return overlay.Window() != nullptr && overlay.Window()->isVisible();
}

// 20 x 10, opaque red on the left half, transparent on the right.
QImage HalfSprite() {
    QImage sprite(20, 10, QImage::Format_ARGB32);
    sprite.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) sprite.setPixel(x, y, qRgba(255, 0, 0, 255));
    }
    return sprite;
}

TEST(OverlayWindow, DrawingALineTwiceRemovesIt) {
    OverlayWindow overlay;
    const QPoint a(260, 220), b(180, 140), c(50, 60);
    overlay.XorLine(a, b);
    overlay.XorLine(b, c);
    EXPECT_EQ(overlay.XorLines(), (std::vector<XorSegment>{{a, b}, {b, c}}));
    ASSERT_TRUE(Shown(overlay));
    EXPECT_TRUE(overlay.Window()->geometry().contains(QRect(c, b).normalized()));

    overlay.XorLine(b, a);  // the same line, drawn the other way
    EXPECT_EQ(overlay.XorLines(), (std::vector<XorSegment>{{b, c}}));
    EXPECT_FALSE(overlay.Window()->geometry().contains(a));
    overlay.XorLine(b, c);
    EXPECT_TRUE(overlay.XorLines().empty());
    EXPECT_FALSE(Shown(overlay));

    overlay.XorLine(a, b);
    overlay.ClearXor();
    EXPECT_TRUE(overlay.XorLines().empty());
    EXPECT_FALSE(Shown(overlay));
}

TEST(OverlayWindow, SpriteFollowsMovesAndIsShapedToItsPixels) {
    OverlayWindow overlay;
    overlay.SetSprite(HalfSprite());
    EXPECT_FALSE(overlay.SpriteShown());
    EXPECT_FALSE(Shown(overlay));

    overlay.MoveSprite(QRect(300, 200, 20, 10));
    ASSERT_TRUE(Shown(overlay));
    const QWidget& window = *overlay.Window();
    EXPECT_EQ(window.geometry(), QRect(300, 200, 20, 10));
    EXPECT_TRUE(window.mask().contains(QPoint(2, 5)));
    EXPECT_FALSE(window.mask().contains(QPoint(15, 5)));  // transparent: not part of the window
    EXPECT_TRUE(window.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    // A window manager's frame around it would take the clicks it lets through.
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::X11BypassWindowManagerHint));

    overlay.MoveSprite(QRect(310, 230, 20, 10));
    EXPECT_EQ(window.geometry(), QRect(310, 230, 20, 10));
    EXPECT_EQ(overlay.SpriteRect(), QRect(310, 230, 20, 10));

    overlay.HideSprite();
    EXPECT_FALSE(Shown(overlay));
    EXPECT_TRUE(overlay.Sprite().isNull());
}

TEST(OverlayDragSpriteView, TheModelsCallsReachTheOverlay) {
    OverlayWindow overlay;
    screens::OverlayDragSpriteView view(overlay);
    model::DragSpriteView& asModel = view;
    asModel.SetSprite(HalfSprite());
    EXPECT_FALSE(overlay.SpriteShown());
    asModel.MoveSprite(QRect(40, 50, 20, 10));
    EXPECT_EQ(overlay.SpriteRect(), QRect(40, 50, 20, 10));
    EXPECT_EQ(asModel.CursorPos(), overlay.CursorPos());
    asModel.HideSprite();
    EXPECT_FALSE(overlay.SpriteShown());
    EXPECT_TRUE(overlay.Sprite().isNull());
}

}  // namespace
