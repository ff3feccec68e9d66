/*
 * Follows the picture side of the lamps: each slot keeps the rectangle drawn with its colours, and
 * PaletteEffects copies or erases those areas on the work surface. Drawing extends a slot's
 * rectangle, BeginErase splits it into strips, and each EraseStep removes one colour index from
 * one strip per slot until the slot is free. DrawLampImages copies the union of the live
 * rectangles to the back buffer, but only after an Update and a LatchLampFlag in that order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/palette/PaletteEffects.hpp"
#include "engine/palette/PaletteLampSlots.hpp"

namespace {

using engine::LampState;
using engine::PaletteEffects;
using platform::display::Rect;
using platform::display::Surface;

class LampImages : public ::testing::Test {
  protected:
    // A life of 1000 frames keeps the lamp running for the whole test, so only BeginErase can end
    // it.
    int RunningSlotWith(const Rect& r) {
        const int slot = fx.AddLamp(0, 5, 1000, 1, 1, 0, 0, 0);
        fx.ExtendSlotRect(slot, r.left, r.top, r.right, r.bottom);
        return slot;
    }

    // Counts over the whole surface, so a change outside the slot's rectangle shows up as well.
    int CountIndex(uint8_t index) const {
        int n = 0;
        for (int y = 0; y < work.height(); ++y) {
            for (int x = 0; x < work.width(); ++x) n += work.view().at(x, y) == index ? 1 : 0;
        }
        return n;
    }

    PaletteEffects fx;
    Surface work{640, 480};
    Surface strip{640, 120};
    Surface back{640, 480};
};

// The erase time is six colours times the strips, so a large area is spread over more steps: 4
// strips take 24 steps and 8 take 48. The strip surface is 120 rows high, which also sets a lower
// limit for tall, narrow areas: 300 rows would not fit 2 strips, and 4 strips take 75 rows each.
// An empty rectangle still gets one strip, so its slot goes through the same six steps before it
// is free.
TEST_F(LampImages, EraseStripsFollowTheArea) {
    struct Case {
        Rect rect;
        int strips;
    };
    const Case cases[] = {
        {{100, 100, 500, 400}, 4},  // 400 × 300 = 120000
        {{0, 0, 640, 480}, 8},      // 480 rows fit 8 strips of 120
        {{0, 0, 100, 100}, 1},      // 10000
        {{0, 0, 200, 200}, 2},      // 40000
        {{0, 0, 255, 256}, 4},      // 65280
        {{0, 0, 10, 300}, 4},       // small, but 300 rows need strips of at most 120
        {{0, 0, 0, 0}, 1},          // nothing drawn
    };
    for (const auto& c : cases) {
        // A new object for each row, so the lamp never meets slots left erasing by the row before.
        PaletteEffects effects;
        const int slot = effects.AddLamp(0, 5, 10, 1, 1, 0, 0, 0);
        effects.ExtendSlotRect(slot, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
        effects.BeginErase(slot);
        EXPECT_EQ(effects.SlotState(slot), LampState::Erasing);
        EXPECT_EQ(effects.SlotEraseStrips(slot), c.strips) << c.rect.right << "x" << c.rect.bottom;
        EXPECT_EQ(effects.SlotTime(slot), 6 * c.strips);
    }
}

TEST_F(LampImages, EraseRemovesTheSlotsIndicesHighestFirst) {
    // Slot 0 owns 10-15; slot 1 starts at 16. A rectangle whose edges are not on strip lines.
    const Rect r{3, 3, 303, 301};  // 300 × 298 = 89400: 4 strips
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            // Diagonal stripes put all eight values in every strip: the slot's six indices, the
            // first index of the next slot and a star-free 200. The last two must survive the
            // erase.
            const int k = (x + y) % 8;
            work.view().at(x, y) = static_cast<uint8_t>(k < 6 ? 10 + k : k == 6 ? 16 : 200);
        }
    }
    const int before16 = CountIndex(16);
    const int before200 = CountIndex(200);
    const int slot = RunningSlotWith(r);
    ASSERT_EQ(slot, 0);
    fx.BeginErase(slot);
    ASSERT_EQ(fx.SlotEraseStrips(slot), 4);
    // Four steps clear one colour from all the strips, then the next lower colour begins. After
    // colour 3, for example, indices 13 to 15 are gone while 10 to 12 are still there.
    for (int colour = 5; colour >= 0; --colour) {
        for (int s = 0; s < 4; ++s) fx.EraseStep(1, work, strip);
        for (int k = 0; k < 6; ++k) {
            const bool erased = k >= colour;
            EXPECT_EQ(CountIndex(static_cast<uint8_t>(10 + k)) == 0, erased)
                << "index " << 10 + k << " after colour " << colour;
        }
    }
    EXPECT_EQ(fx.SlotState(slot), LampState::Free);
    EXPECT_EQ(CountIndex(16), before16);
    EXPECT_EQ(CountIndex(200), before200);
}

TEST_F(LampImages, EraseStepTakesAtMostNSlots) {
    const int a = RunningSlotWith({0, 0, 10, 10});
    const int b = RunningSlotWith({20, 0, 30, 10});
    fx.BeginErase(a);
    fx.BeginErase(b);
    // A limit of 1 serves the lowest erasing slot only; each 10 × 10 area has one strip and so
    // starts at 6.
    fx.EraseStep(1, work, strip);
    EXPECT_EQ(fx.SlotTime(a), 5);
    EXPECT_EQ(fx.SlotTime(b), 6);
    fx.EraseStep(2, work, strip);
    EXPECT_EQ(fx.SlotTime(a), 4);
    EXPECT_EQ(fx.SlotTime(b), 5);
}

TEST_F(LampImages, DrawCopiesTheRunningSlotsAreaKeyedOnZero) {
    work.view().Fill(0);
    for (int x = 0; x < 640; ++x) work.view().at(x, 50) = 12;
    back.view().Fill(127);
    const int a = RunningSlotWith({10, 40, 20, 60});
    const int b = RunningSlotWith({100, 45, 110, 55});
    const int ended = RunningSlotWith({300, 0, 400, 100});
    fx.BeginErase(ended);
    // 100 × 100 is one strip, so six steps free the slot and empty its rectangle. Were it still
    // counted, the union would reach x = 400 and the pixel at 110 below would be copied.
    for (int i = 0; i < 6; ++i) fx.EraseStep(1, work, strip);
    ASSERT_EQ(fx.SlotState(ended), LampState::Free);

    fx.DrawLampImages(work, back);  // no lamp ran this frame: nothing
    EXPECT_EQ(back.view().at(15, 50), 127);

    fx.Update(engine::StarPaletteSet{}, {});
    // Update records that a lamp ran; the latch passes this on to the drawing.
    fx.LatchLampFlag();
    fx.DrawLampImages(work, back);
    // The union (10, 40)-(110, 60) is copied; index 0 leaves the back buffer as it was.
    EXPECT_EQ(back.view().at(10, 50), 12);
    // Lies between the two rectangles and is copied all the same, since the union is taken as one
    // area.
    EXPECT_EQ(back.view().at(60, 50), 12);
    EXPECT_EQ(back.view().at(109, 50), 12);
    // The right edge is exclusive: 109 is the last column copied.
    EXPECT_EQ(back.view().at(110, 50), 127);
    EXPECT_EQ(back.view().at(9, 50), 127);
    EXPECT_EQ(back.view().at(60, 45), 127);
    EXPECT_EQ(fx.SlotRect(ended), engine::kEmptyLampRect);
    EXPECT_EQ(fx.SlotRect(a), (Rect{10, 40, 20, 60}));
    EXPECT_EQ(fx.SlotRect(b), (Rect{100, 45, 110, 55}));
}

TEST_F(LampImages, RectanglesGrowWithinTheWorkSurface) {
    const int slot = RunningSlotWith({-20, 10, 30, 40});
    fx.ExtendSlotRect(slot, 600, 5, 700, 500);
    // Both rectangles are clipped to 640 × 480 and then joined: left 0 comes from the first, top 5
    // from the second.
    EXPECT_EQ(fx.SlotRect(slot), (Rect{0, 5, 640, 480}));
    fx.ExtendSlotRect(slot, 700, 700, 800, 800);  // wholly outside: nothing
    EXPECT_EQ(fx.SlotRect(slot), (Rect{0, 5, 640, 480}));
    fx.ClearSlotRect(slot);
    EXPECT_EQ(fx.SlotRect(slot), engine::kEmptyLampRect);
    // Slot numbers past the table (a lamp that found no slot) are ignored.
    fx.ExtendSlotRect(19, 0, 0, 10, 10);
    fx.ExtendSlotRect(engine::kNoLampSlot, 0, 0, 10, 10);
    fx.ClearSlotRect(19);
    fx.BeginErase(19);
    EXPECT_EQ(fx.SlotState(19), LampState::Free);
}

TEST_F(LampImages, StarDrawingSeesTheSlotsThroughTheView) {
    fx.SetSlotCount(14);
    const int slot = fx.AddDelayedLamp(0, 5, 10, 1, 1, 0, 0, 0, 2);
    engine::PaletteLampSlots view(fx);
    // The const view only reads the states; extending a rectangle goes through the view object
    // itself and lands in the same PaletteEffects.
    const engine::LampSlotView& lamps = view;
    EXPECT_EQ(lamps.SlotCount(), 14);
    // The view gives states as plain numbers: 3 is a delayed lamp, 0 a free slot.
    EXPECT_EQ(lamps.SlotState(slot), 3);
    EXPECT_EQ(lamps.SlotState(engine::kNoLampSlot), 0);
    fx.Update(engine::StarPaletteSet{}, {});
    fx.Update(engine::StarPaletteSet{}, {});
    EXPECT_EQ(lamps.SlotState(slot), engine::kLampSlotRunning);
    view.ExtendSlotRect(slot, 5, 6, 7, 8);
    EXPECT_EQ(fx.SlotRect(slot), (Rect{5, 6, 7, 8}));
}

}  // namespace
