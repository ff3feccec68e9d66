/*
 * Fills the two blit queues, flushes them onto a 640 × 480 surface and reads single pixels back to
 * see what was drawn. Push takes a sprite or ignores it, count() tells which, and Flush draws what
 * was taken and leaves the queue empty. A sprite that does not fit on the screen is left out
 * whole, not cut. A new surface reads as index 0, so a 0 read back from one means nothing was
 * drawn there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/surfaces/BlitQueue.hpp"

using platform::display::Rect;
using platform::display::Surface;

namespace {

// 1 × 1 sprites of indices 1-255 in one row, colour key 0.
Surface Dots() {
    Surface s(256, 1);
    for (int32_t i = 0; i < 256; ++i) s.view().at(i, 0) = static_cast<uint8_t>(i);
    s.SetColorKey(0);
    return s;
}

// Indices run from 1 to 255 and wrap: i = 254 gives 255, i = 255 gives 1. The transparent 0 is
// never picked, so each dot drawn leaves a mark.
Rect Dot(int32_t i) {
    const int32_t index = 1 + i % 255;
    return {index, 0, index + 1, 1};
}

TEST(BlitQueue, OnlySpritesWhollyOnTheScreenWithASpareColumnAndRowAreQueued) {
    // The 32 × 16 sprite fits while x + 32 is at most 639 and y + 16 at most 479.
    const Surface sprite(32, 16);
    const struct {
        int32_t x, y;
        const Surface* surface;
        bool queued;
    } cases[] = {
        {0, 0, &sprite, true},
        {607, 463, &sprite, true},  // right edge 639, bottom 479 exclusive
        {608, 0, &sprite, false},
        {0, 464, &sprite, false},
        {10, 470, &sprite, false},  // height 16 at row 470
        {-1, 0, &sprite, false},
        {0, -1, &sprite, false},
        {10, 10, nullptr, false},
    };
    for (const auto& c : cases) {
        engine::FrontBlitQueue queue;
        queue.Push(c.x, c.y, c.surface, Rect{0, 0, 32, 16});
        EXPECT_EQ(queue.count(), c.queued ? 1u : 0u) << c.x << "," << c.y;
    }
}

TEST(BlitQueue, HoldsOneLessThanItsSizeAndDropsTheRest) {
    const Surface dots = Dots();
    auto screen = std::make_unique<Surface>(640, 480);
    auto queue = std::make_unique<engine::BlitQueue>();
    static_assert(engine::BlitQueue::kCapacity == 4095);
    static_assert(engine::FrontBlitQueue::kCapacity == 63);

    // Each push has a pixel of its own, so no later dot can cover an earlier one: push 4094 lands
    // at (94, 8) with index 1 + 14 = 15, push 4095 would land at (95, 8).
    for (int32_t i = 0; i < 5000; ++i) queue->Push(i % 500, i / 500, &dots, Dot(i));
    EXPECT_EQ(queue->count(), 4095u);
    queue->Flush(*screen);
    EXPECT_EQ(queue->count(), 0u);
    EXPECT_EQ(screen->view().at(4094 % 500, 4094 / 500), 1 + 4094 % 255);  // the last one drawn
    EXPECT_EQ(screen->view().at(4095 % 500, 4095 / 500), 0);               // the first one dropped
    EXPECT_EQ(screen->view().at(4999 % 500, 4999 / 500), 0);

    engine::FrontBlitQueue front;
    for (int32_t i = 0; i < 100; ++i) front.Push(i, 300, &dots, Dot(i));
    EXPECT_EQ(front.count(), 63u);
    front.Flush(*screen);
    EXPECT_EQ(screen->view().at(62, 300), 63);
    EXPECT_EQ(screen->view().at(63, 300), 0);
}

TEST(BlitQueue, FlushDrawsInQueueOrderWithTheColourKeyThenEmpties) {
    Surface a(2, 2);
    a.view().Fill(5);
    a.view().at(1, 1) = 0;
    a.SetColorKey(0);
    Surface b(2, 2);
    b.view().Fill(9);
    b.SetColorKey(0);

    Surface screen(640, 480);
    screen.view().Fill(1);
    engine::BlitQueue queue;
    queue.Push(10, 10, &b, Rect{0, 0, 2, 2});
    queue.Push(10, 10, &a, Rect{0, 0, 2, 2});
    queue.Flush(screen);
    EXPECT_EQ(screen.view().at(10, 10), 5);  // drawn last
    EXPECT_EQ(screen.view().at(11, 11), 9);  // a's transparent pixel shows b
    EXPECT_EQ(screen.view().at(12, 12), 1);

    // Refilling wipes both sprites, so one still queued would show up again as 5.
    screen.view().Fill(1);
    queue.Flush(screen);  // empty now
    EXPECT_EQ(screen.view().at(10, 10), 1);
}

}  // namespace
