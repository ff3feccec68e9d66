/*
 * Checks the clipping arithmetic by itself with ClipBlit, then reads pixels back after the drawing
 * functions that follow the same rule. A clip rectangle has exclusive right and bottom edges, and
 * its last column and row are left free as well, so on the 640 × 480 screen drawing ends at column
 * 638 and row 478. What is cut off at the left or top moves the source start by the same amount.
 * When nothing remains, there is no blit at all.
 */
#include <gtest/gtest.h>

#include "engine/surfaces/Blits.hpp"

using platform::display::Rect;
using platform::display::Surface;

namespace {

constexpr Rect kScreen{0, 0, 640, 480};

// x, y, src and clip go in; outX, outY and outSrc are expected back. Those three are compared only
// when drawn is true, so the other cases leave them at zero.
struct ClipCase {
    const char* what;
    int32_t x, y;
    Rect src;
    Rect clip;
    bool drawn;
    int32_t outX, outY;
    Rect outSrc;
};

TEST(ClipBlit, Cases) {
    const Rect s32{0, 0, 32, 32};
    const Rect box{100, 50, 200, 150};
    // Take the case at (-4, 466) with source 64-96 by 8-40: four columns lie left of the screen,
    // so x becomes 0 and the source starts at 68; 479 - 466 = 13 rows remain, so it ends at 8 + 13
    // = 21. At 0x7FFFFFF0, x + 32 no longer fits in int32_t.
    const ClipCase cases[] = {
        {"inside", 10, 20, s32, kScreen, true, 10, 20, s32},
        {"cursor at 630 keeps columns 630-638", 630, 0, s32, kScreen, true, 630, 0, {0, 0, 9, 32}},
        {"right edge at 639 stays", 607, 0, s32, kScreen, true, 607, 0, s32},
        {"right edge at 640 loses column 639", 608, 0, s32, kScreen, true, 608, 0, {0, 0, 31, 32}},
        {"at 639 nothing is left", 639, 0, s32, kScreen, false, 0, 0, {}},
        {"past the right edge", 700, 0, s32, kScreen, false, 0, 0, {}},
        {"left cut", -5, 0, s32, kScreen, true, 0, 0, {5, 0, 32, 32}},
        {"one column left", -31, 0, s32, kScreen, true, 0, 0, {31, 0, 32, 32}},
        {"wholly left", -32, 0, s32, kScreen, false, 0, 0, {}},
        {"top cut", 0, -10, s32, kScreen, true, 0, 0, {0, 10, 32, 32}},
        {"wholly above", 0, -40, s32, kScreen, false, 0, 0, {}},
        {"bottom edge loses row 479", 0, 470, {0, 0, 32, 16}, kScreen, true, 0, 470, {0, 0, 32, 9}},
        {"at row 479 nothing is left", 0, 479, s32, kScreen, false, 0, 0, {}},
        {"source offset kept", -4, 466, {64, 8, 96, 40}, kScreen, true, 0, 466, {68, 8, 96, 21}},
        {"wider than the screen", -100, 0, {0, 0, 1000, 8}, kScreen, true, 0, 0, {100, 0, 739, 8}},
        {"clip rect left and top", 90, 40, s32, box, true, 100, 50, {10, 10, 32, 32}},
        {"clip rect right keeps column 199 free", 190, 60, s32, box, true, 190, 60, {0, 0, 9, 32}},
        {"clip rect bottom", 120, 140, s32, box, true, 120, 140, {0, 0, 32, 9}},
        {"outside the clip rect", 300, 60, s32, box, false, 0, 0, {}},
        {"empty source", 10, 10, {5, 5, 5, 9}, kScreen, false, 0, 0, {}},
        {"extreme position", 0x7FFFFFF0, 0, s32, kScreen, false, 0, 0, {}},
        {"extreme negative position", -0x7FFFFFF0, 0, s32, kScreen, false, 0, 0, {}},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = engine::ClipBlit(c.x, c.y, c.src, c.clip);
        // A mismatch ends the whole test here, so r is never read while it is empty.
        ASSERT_EQ(r.has_value(), c.drawn);
        if (!r) continue;
        EXPECT_EQ(r->x, c.outX);
        EXPECT_EQ(r->y, c.outY);
        EXPECT_EQ(r->source, c.outSrc);
    }
}

// A sprite of index 7 with a transparent (0) pixel at its (1, 1).
Surface Sprite(int32_t w, int32_t h) {
    // w and h must be at least 2, or the write at (1, 1) falls outside the surface.
    Surface s(w, h);
    s.view().Fill(7);
    s.view().at(1, 1) = 0;
    s.SetColorKey(0);
    return s;
}

TEST(BltClipped, ScreenCornerNeverDrawsColumn639OrRow479) {
    Surface screen(640, 480);
    screen.view().Fill(3);
    const Surface sprite = Sprite(32, 32);
    // Nine columns and nine rows remain, 630-638 and 470-478; around them the background 3 must
    // survive.
    engine::BltClippedToScreenKeyed(screen, 630, 470, sprite, Rect{0, 0, 32, 32});
    EXPECT_EQ(screen.view().at(630, 470), 7);
    EXPECT_EQ(screen.view().at(638, 478), 7);
    EXPECT_EQ(screen.view().at(631, 471), 3);  // the transparent pixel
    EXPECT_EQ(screen.view().at(639, 470), 3);
    EXPECT_EQ(screen.view().at(630, 479), 3);
    EXPECT_EQ(screen.view().at(639, 479), 3);
    EXPECT_EQ(screen.view().at(629, 470), 3);

    // Unkeyed: the transparent pixel is copied.
    engine::BltClippedToScreen(screen, -1, -1, sprite, Rect{0, 0, 32, 32});
    // At (-1, -1) the first column and row are cut, so the sprite's (1, 1) lands on (0, 0) and its
    // (31, 31) on (30, 30).
    EXPECT_EQ(screen.view().at(0, 0), 0);
    EXPECT_EQ(screen.view().at(30, 30), 7);

    // Clipped to a rectangle: its last column and row stay free.
    Surface area(640, 480);
    engine::BltClippedToRectKeyed(area, 190, 140, Rect{100, 50, 200, 150}, sprite,
                                  Rect{0, 0, 32, 32});
    EXPECT_EQ(area.view().at(198, 148), 7);
    EXPECT_EQ(area.view().at(199, 148), 0);
    EXPECT_EQ(area.view().at(198, 149), 0);
    // Five columns and five rows are cut, so (100, 50) shows the sprite's (5, 5).
    engine::BltClippedToRect(area, 95, 45, Rect{100, 50, 200, 150}, sprite, Rect{0, 0, 32, 32});
    EXPECT_EQ(area.view().at(100, 50), 7);
    EXPECT_EQ(area.view().at(99, 50), 0);
}

TEST(BltClipped, DestinationSmallerThanTheScreenIsNeverOverrun) {
    Surface text(320, 24);
    const Surface sprite = Sprite(32, 32);
    // The clip is to 640 × 480, not to this 320 × 24 surface, so it leaves the sprite whole; its
    // edges at 332 and 42 pass the surface and the blit is refused.
    EXPECT_EQ(engine::BltClippedToScreen(text, 300, 10, sprite, Rect{0, 0, 32, 32}),
              platform::display::BlitResult::InvalidRect);
    EXPECT_EQ(engine::BltFastKeyed(text, 0, 0, sprite, Rect{0, 0, 33, 32}),
              platform::display::BlitResult::InvalidRect);
}

TEST(SurfaceHelpers, PointInRectAndFill) {
    const Rect r{10, 10, 20, 20};
    EXPECT_TRUE(engine::PointInRect(r, 10, 10));
    EXPECT_TRUE(engine::PointInRect(r, 19, 19));
    EXPECT_FALSE(engine::PointInRect(r, 20, 15));
    EXPECT_FALSE(engine::PointInRect(r, 15, 20));
    EXPECT_FALSE(engine::PointInRect(r, 9, 15));

    Surface s(8, 8);
    // Only the part inside the 8 × 8 surface is filled, columns and rows 6-7.
    engine::FillSurfaceRect(s, Rect{6, 6, 20, 20}, 127);
    EXPECT_EQ(s.view().at(7, 7), 127);
    EXPECT_EQ(s.view().at(5, 7), 0);
    engine::RestoreIfLost(s);
    EXPECT_EQ(s.view().at(7, 7), 127);
}

}  // namespace
