// The sprite drawer's three ways: lamp bank, straight blit, queue; all only wholly on screen.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/sprites/SpriteDrawer.hpp"

using platform::display::Rect;
using platform::display::Surface;

namespace {

// Sprites reach a surface in three ways, and the tests read pixels to see which one was used.
// DrawSprite writes to the back surface at once, DrawLampSprite writes to the work surface with
// the slot's bank added and reports its rectangle to the lamp view, and QueueSprite holds the
// sprite until Flush is given a surface. The fake lamp view answers 0 for slots without a set
// state and records each rectangle. SetTargets has to come before the first draw.
struct FakeLamps final : engine::LampSlotView {
    [[nodiscard]] int32_t SlotCount() const override { return 19; }
    [[nodiscard]] int32_t SlotState(int32_t slot) const override {
        const auto it = states.find(slot);
        return it == states.end() ? 0 : it->second;
    }
    void ExtendSlotRect(int32_t slot, int32_t l, int32_t t, int32_t r, int32_t b) override {
        extended.push_back({slot, Rect{l, t, r, b}});
    }
    std::map<int32_t, int32_t> states;
    std::vector<std::pair<int32_t, Rect>> extended;
};

class SpriteDrawerTest : public ::testing::Test {
  protected:
    SpriteDrawerTest() {
        sprite.view().Fill(3);
        // The corner has the key value 0 and the rest is 3, so one sprite shows both skipped and
        // copied pixels.
        sprite.view().at(0, 0) = 0;  // transparent corner
        sprite.SetColorKey(0);
        drawer.SetTargets({&work, &back, &queue, &lamps});
    }
    Surface sprite{8, 4};
    Surface work{640, 480};
    Surface back{640, 480};
    engine::BlitQueue queue;
    FakeLamps lamps;
    engine::SpriteDrawer drawer;
    const Rect cell{0, 0, 8, 4};
};

}  // namespace

// The limits are strict: x + w must stay below 640 and y + h below 480. For this 8 by 4 cell the
// largest accepted position is (631, 475).
TEST_F(SpriteDrawerTest, DrawSpriteOnlyWhollyOnScreen) {
    drawer.DrawSprite(632, 10, &sprite, cell);  // x + w = 640
    drawer.DrawSprite(-1, 20, &sprite, cell);
    drawer.DrawSprite(10, 476, &sprite, cell);  // y + h = 480
    drawer.DrawSprite(10, 10, nullptr, cell);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) ASSERT_EQ(back.view().at(x, y), 0) << x << "," << y;
    }
    drawer.DrawSprite(631, 475, &sprite, cell);  // x + w = 639, y + h = 479
    EXPECT_EQ(back.view().at(631, 475), 0);      // keyed pixel skipped
    // This is the sprite's last pixel: 631 + 7 and 475 + 3.
    EXPECT_EQ(back.view().at(638, 478), 3);
}

TEST_F(SpriteDrawerTest, LampSpriteNeedsARunningSlot) {
    lamps.states = {{2, engine::kLampSlotRunning}, {3, 2}, {4, 3}};
    // Slot 0 has no state, slots 3 and 4 are in other states than running, and slot 19 is one past
    // the last of the 19 slots.
    for (int32_t slot : {0, 3, 4, 19}) drawer.DrawLampSprite(100, 100, &sprite, cell, slot);
    drawer.DrawLampSprite(632, 100, &sprite, cell, 2);  // off the right edge
    EXPECT_TRUE(lamps.extended.empty());
    EXPECT_EQ(work.view().at(101, 101), 0);

    drawer.DrawLampSprite(631, 100, &sprite, cell, 2);
    ASSERT_EQ(lamps.extended.size(), 1u);
    // Right and bottom are exclusive: 631 + 8 = 639 and 100 + 4 = 104.
    EXPECT_EQ(lamps.extended[0].second, (Rect{631, 100, 639, 104}));
    EXPECT_EQ(work.view().at(632, 101), 3 + 6);  // slot 2's bank
    // The keyed corner stays untouched; adding the bank to it would have left 6 here.
    EXPECT_EQ(work.view().at(631, 100), 0);
    EXPECT_EQ(back.view().at(632, 101), 0);
}

TEST_F(SpriteDrawerTest, QueueAppliesItsOwnTest) {
    drawer.QueueSprite(631, 10, &sprite, cell);  // 631 < 640 − 8
    drawer.QueueSprite(632, 10, &sprite, cell);
    // 476 equals 480 − 4, and the limit itself is refused, so only the first of the three sprites
    // is queued.
    drawer.QueueSprite(10, 476, &sprite, cell);
    EXPECT_EQ(queue.count(), 1u);
    queue.Flush(back);
    // Nothing is drawn until Flush; this pixel is column 1, row 1 of the sprite placed at (631,
    // 10).
    EXPECT_EQ(back.view().at(632, 11), 3);
}
