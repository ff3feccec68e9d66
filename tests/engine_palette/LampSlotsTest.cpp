/*
 * Follows the colour side of the lamps, frame by frame: a slot is taken, waits if delayed, rises,
 * cycles its patterns, fades and is then erased before it can be taken again. Update works out
 * each slot's six colours from the star palettes and the sky colour, and ApplyLamps puts them into
 * the display palette, so the tests call them in that order. The source palettes are filled so
 * that a colour tells which palette and entry it came from.
 */
#include <gtest/gtest.h>

#include "engine/palette/PaletteEffects.hpp"

namespace {

using engine::LampEntry;
using engine::LampState;
using engine::PaletteEffects;
using platform::display::Palette;
using platform::display::Rgb;

constexpr Rgb kSky{10, 20, 30};

class LampSlots : public ::testing::Test {
  protected:
    LampSlots() {
        for (size_t p = 0; p < palettes.size(); ++p) {
            for (int e = 0; e < 256; ++e) {
                // Red is the entry, green its complement and blue the palette: entry 5 of palette
                // 2 is (5, 250, 60). Red and green add up to 255, so neither the sky colour nor
                // the fill below can be mistaken for a source colour.
                palettes[p][static_cast<size_t>(e)] = {static_cast<uint8_t>(e),
                                                       static_cast<uint8_t>(255 - e),
                                                       static_cast<uint8_t>(p * 30)};
            }
        }
        // Marks the entries that no lamp has written.
        display.fill({7, 7, 7});
    }

    // One frame as the engine runs it: update, then the palette pass.
    void Frame(bool animation = true) {
        fx.Update(palettes, kSky);
        fx.ApplyLamps(display, kSky, animation);
    }

    // A lamp that never fades or rises, cycling its patterns.
    int Plain(int palette, int life, int patterns = 1, int framesPerPattern = 1) {
        // Level 5 leaves the source colours unscaled, and without rise or fade they can be
        // compared exactly.
        return fx.AddLamp(palette, 5, life, patterns, framesPerPattern, 0, 0, 0);
    }

    Rgb Source(int palette, int entry) const {
        return palettes[static_cast<size_t>(palette)][static_cast<size_t>(entry)];
    }

    PaletteEffects fx;
    engine::StarPaletteSet palettes{};
    Palette display{};
};

TEST_F(LampSlots, FirstFreeSlotIsTakenAndAFullTableChangesNothing) {
    // The table holds 19 slots, handed out from the lowest number.
    for (int s = 0; s < 19; ++s) EXPECT_EQ(Plain(0, 50), s);
    EXPECT_EQ(Plain(0, 50), engine::kNoLampSlot);
    EXPECT_EQ(fx.AddDelayedLamp(0, 5, 50, 1, 1, 0, 0, 0, 4), engine::kNoLampSlot);
    for (int s = 0; s < 19; ++s) {
        EXPECT_EQ(fx.SlotState(s), LampState::Running);
        EXPECT_EQ(fx.SlotTime(s), 0);
    }
    // Slots past the table are never lamps.
    EXPECT_EQ(fx.SlotState(19), LampState::Free);
    EXPECT_EQ(fx.SlotState(engine::kNoLampSlot), LampState::Free);
    EXPECT_EQ(fx.SlotState(-1), LampState::Free);
}

TEST_F(LampSlots, SlotCountLimitsTheTable) {
    fx.SetSlotCount(14);
    for (int s = 0; s < 14; ++s) EXPECT_EQ(Plain(0, 50), s);
    EXPECT_EQ(Plain(0, 50), engine::kNoLampSlot);
    // A larger number is cut to the table's 19. Lamps already placed keep their slots, so the next
    // one goes to 14.
    fx.SetSlotCount(40);
    EXPECT_EQ(fx.SlotCount(), 19);
    EXPECT_EQ(Plain(0, 50), 14);
}

TEST_F(LampSlots, AnEndedLampGivesItsSlotBackAfterTheErase) {
    ASSERT_EQ(Plain(0, 50), 0);
    ASSERT_EQ(Plain(0, 2), 1);
    ASSERT_EQ(Plain(0, 50), 2);
    Frame();
    // The lamp with a life of 2 ends in its second frame.
    Frame();
    EXPECT_EQ(fx.SlotState(1), LampState::Erasing);
    EXPECT_EQ(Plain(0, 50), 3);  // an erasing slot is not free
    platform::display::Surface work(640, 480), strip(640, 120);
    // Nothing was drawn for this lamp, so its empty rectangle is one strip: six steps, one for
    // each colour.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(fx.SlotState(1), LampState::Erasing) << i;
        fx.EraseStep(1, work, strip);
    }
    EXPECT_EQ(fx.SlotState(1), LampState::Free);
    EXPECT_EQ(Plain(0, 50), 1);
}

TEST_F(LampSlots, DelayedLampWaitsThenRuns) {
    ASSERT_EQ(fx.AddDelayedLamp(0, 5, 10, 1, 1, 0, 0, 0, 3), 0);
    // A waiting lamp already counts as active, though it has not run and its entries are
    // untouched.
    EXPECT_EQ(fx.HasActiveLamps(), 1);
    for (int frame = 0; frame < 2; ++frame) {
        Frame();
        EXPECT_EQ(fx.SlotState(0), LampState::Delayed);
        EXPECT_EQ(fx.AnyLampRan(), 0);
        EXPECT_EQ(display[LampEntry(0, 0)], (Rgb{7, 7, 7}));
    }
    Frame();  // the wait ends: the lamp runs from time 0 in this frame
    EXPECT_EQ(fx.SlotState(0), LampState::Running);
    EXPECT_EQ(fx.AnyLampRan(), 1);
    EXPECT_EQ(fx.SlotTime(0), 1);
    EXPECT_EQ(display[LampEntry(0, 3)], Source(0, 3));
}

TEST_F(LampSlots, DelayOfZeroStartsFromTheSkyColour) {
    ASSERT_EQ(fx.AddDelayedLamp(0, 5, 30, 1, 1, 4, 0, 0, 0), 0);
    Frame();
    EXPECT_EQ(fx.SlotColours(0)[2], kSky);  // rise step 0 of 4
    // Time is still 0 after this first frame, whereas the lamp with a delay of 3 stood at 1 after
    // the frame that ended its wait.
    EXPECT_EQ(fx.SlotTime(0), 0);
}

// Life 100, rise 10, fade-out 20: rises over frames 0-9, full colours until 79, fades until 99,
// then erases.
TEST_F(LampSlots, LampRisesCyclesFadesAndErasesFrameByFrame) {
    ASSERT_EQ(fx.AddLamp(0, 5, 100, 1, 1, 10, 20, 0), 0);
    for (int frame = 0; frame < 100; ++frame) {
        fx.Update(palettes, kSky);
        const auto colours = fx.SlotColours(0);
        // The tenth rise step, in frame 9, already gives the full colour, so the difference is
        // checked for frames 0 to 8 only.
        if (frame < 9) {
            EXPECT_NE(colours[0], Source(0, 0)) << frame;
        } else if (frame < 80) {
            for (int j = 0; j < 6; ++j) EXPECT_EQ(colours[j], Source(0, j)) << frame;
        }
        // The fade begins in frame 100 - 20 = 80, but the six colours reach the sky colour at
        // different times.
        if (frame >= 84) {
            EXPECT_EQ(colours[1], kSky) << frame;  // divisor 1 fades first
        }
        if (frame >= 80) {
            EXPECT_NE(colours[0], kSky) << frame;  // divisor 6 fades last
        }
        fx.ApplyLamps(display, kSky, true);
        // Frame 99 is left out: the lamp ends in it, and its entries show the sky colour instead
        // of the last fade step.
        if (frame < 99) {
            for (int j = 0; j < 6; ++j) EXPECT_EQ(display[LampEntry(0, j)], colours[j]) << frame;
        }
        EXPECT_EQ(fx.SlotState(0), frame < 99 ? LampState::Running : LampState::Erasing);
    }
    // Frame 0: curve[25] = 120, so red 10 → 0 is 10 × 880 / 1000 = 8; green 20 → 255 is
    // -235 × 880 / 1000 + 255 = 49.
    PaletteEffects first;
    // A second object is needed because the lamp above has already run out.
    ASSERT_EQ(first.AddLamp(0, 5, 100, 1, 1, 10, 20, 0), 0);
    first.Update(palettes, kSky);
    // Blue goes from 30 to 0: 30 × 880 / 1000 = 26.
    EXPECT_EQ(first.SlotColours(0)[0], (Rgb{8, 49, 26}));
    // Erasing lamps show the sky colour in their entries.
    EXPECT_EQ(fx.HasActiveLamps(), 0);
    for (int j = 0; j < 6; ++j) EXPECT_EQ(display[LampEntry(0, j)], kSky);
}

TEST_F(LampSlots, WhiteStartRisesFromWhite) {
    // The last argument, 255, makes the rise start from white; with 0 it starts from the sky
    // colour, and the same step gave (8, 49, 26) above.
    ASSERT_EQ(fx.AddLamp(0, 5, 100, 1, 1, 10, 0, 255), 0);
    fx.Update(palettes, kSky);
    const Rgb c = fx.SlotColours(0)[0];  // towards (0, 255, 0): 255 × 880 / 1000 = 224
    EXPECT_EQ(c, (Rgb{224, 255, 224}));
}

TEST_F(LampSlots, PatternsCycleAndStayInsideThePalette) {
    ASSERT_EQ(Plain(2, 200, 3, 2), 0);
    for (int frame = 0; frame < 12; ++frame) {
        Frame();
        // Each pattern lasts two frames and begins 16 entries after the one before: frame 5 shows
        // base 32, frame 6 is back at 0.
        const int base = (frame / 2) % 3 * 16;
        for (int j = 0; j < 6; ++j) {
            EXPECT_EQ(display[LampEntry(0, j)], Source(2, base + j)) << frame;
        }
    }
    // 18 patterns of 16 entries reach past the palette: base 256 folds to 8, 272 to 24.
    PaletteEffects many;
    ASSERT_EQ(many.AddLamp(1, 5, 200, 18, 1, 0, 0, 0), 0);
    for (int frame = 0; frame < 18; ++frame) {
        many.Update(palettes, kSky);
        // Frame 16 gives 256 - 248 = 8 and frame 17 gives 24, so entry base + 5 stays below 256.
        const int base = frame < 16 ? frame * 16 : frame * 16 - 248;
        EXPECT_EQ(many.SlotColours(0)[5], Source(1, base + 5)) << frame;
        many.ApplyLamps(display, kSky, true);
    }
}

TEST_F(LampSlots, UnsetPatternSettingsShowTheFirstPattern) {
    // Zero patterns of zero frames must not end in a division by zero.
    ASSERT_EQ(fx.AddLamp(3, 5, 10, 0, 0, 0, 0, 0), 0);
    Frame();
    EXPECT_EQ(display[LampEntry(0, 4)], Source(3, 4));
    // A palette number past the eight star palettes takes the last one.
    ASSERT_EQ(fx.AddLamp(12, 5, 10, 1, 1, 0, 0, 0), 1);
    Frame();
    EXPECT_EQ(display[LampEntry(1, 0)], Source(7, 0));
}

TEST_F(LampSlots, BrightnessLevelScalesTheColours) {
    ASSERT_EQ(fx.AddLamp(0, 0, 10, 1, 1, 0, 0, 0), 0);
    Frame();
    // Entry 5 = (5, 250, 0) at level 0: × 3 / 8.
    EXPECT_EQ(display[LampEntry(0, 5)], (Rgb{1, 93, 0}));
}

TEST_F(LampSlots, PaletteAnimationOffKeepsThePaletteButTimeRuns) {
    ASSERT_EQ(Plain(0, 3), 0);
    for (int frame = 0; frame < 3; ++frame) Frame(false);
    EXPECT_EQ(fx.SlotState(0), LampState::Erasing);
    // Even the sky colour of an erasing lamp is held back while the animation is off.
    for (int j = 0; j < 6; ++j) EXPECT_EQ(display[LampEntry(0, j)], (Rgb{7, 7, 7}));
}

TEST_F(LampSlots, ResetFreesSlotsAndBlackensTheirEntries) {
    fx.SetSlotCount(14);
    for (int s = 0; s < 14; ++s) Plain(0, 50);
    Frame();
    platform::display::Surface work(640, 480), strip(640, 120);
    work.view().Fill(33);
    strip.view().Fill(44);
    fx.Reset(display, &work, &strip);
    EXPECT_EQ(fx.HasActiveLamps(), 0);
    for (int e = 0; e < 256; ++e) {
        // Each slot owns six entries from 10 on, so 14 slots cover 10 to 93; entries outside them
        // keep their colour.
        const bool lamp = e >= 10 && e < 10 + 6 * 14;
        EXPECT_EQ(display[e], lamp ? Rgb{} : (Rgb{7, 7, 7})) << e;
    }
    EXPECT_EQ(work.view().at(639, 479), 0);
    EXPECT_EQ(strip.view().at(0, 0), 0);
    // Both surfaces may be null, and then only the slots and the palette are reset.
    fx.Reset(display, nullptr, nullptr);  // before the display exists
}

}  // namespace
