/*
 * Runs palette fades one step at a time: a fade is started on a source palette, FadeStep moves it
 * on, and ApplyFade writes the resulting colours into a display palette. The fade tests keep to
 * that order and read the display after an apply. IsFading tells when a fade has run out or been
 * stopped. The last test covers blackening by mask, which needs no fade object.
 */
#include <gtest/gtest.h>

#include "engine/palette/PaletteEffects.hpp"

namespace {

using engine::FadeDirection;
using engine::PaletteEffects;
using platform::display::Palette;
using platform::display::Rgb;

// Green is 200 throughout, so no entry starts out black, and red makes all 256 entries differ;
// entry 200 is {200, 200, 55}.
Palette Gradient() {
    Palette p{};
    for (int e = 0; e < 256; ++e) {
        p[e] = {static_cast<uint8_t>(e), static_cast<uint8_t>(200), static_cast<uint8_t>(255 - e)};
    }
    return p;
}

// Puts the first entry in the low half and the end, which is not itself faded, in the high half:
// Packed(128, 246) covers 128 to 245.
uint32_t Packed(uint32_t lo, uint32_t hi) { return lo | hi << 16; }

TEST(PaletteFade, RangeFadeToBlackTouchesOnlyItsEntries) {
    PaletteEffects fx;
    const Palette source = Gradient();
    Palette display = source;
    fx.StartRangeFade(FadeDirection::PaletteToLevel, 0, Packed(128, 246), 32, source);
    EXPECT_EQ(fx.IsFading(), 1);
    int steps = 0;
    int lastRed = 200;
    // The limit of 100 ends the loop if the fade never finishes; the step count below then fails.
    while (fx.IsFading() != 0 && steps < 100) {
        fx.FadeStep();
        fx.ApplyFade(display);
        ++steps;
        // From the palette towards the level along the curve: never brighter than before.
        EXPECT_LE(display[200].r, lastRed);
        lastRed = display[200].r;
    }
    EXPECT_EQ(steps, 32);
    for (int e = 0; e < 256; ++e) {
        const bool faded = e >= 128 && e < 246;
        EXPECT_EQ(display[e], faded ? Rgb{} : source[e]) << e;
    }
}

TEST(PaletteFade, FadeInFromALevelEndsOnThePalette) {
    PaletteEffects fx;
    const Palette source = Gradient();
    Palette display{};
    fx.StartRangeFade(FadeDirection::LevelToPalette, 255, Packed(0, 256), 4, source);
    fx.FadeStep();
    fx.ApplyFade(display);
    // Counter 3 of 4: curve[192] = 887, so 113 / 1000 of the way from the palette back to white:
    // red (0 − 255) × 113 / 1000 = -28.8, truncated to -28, + 255.
    EXPECT_EQ(display[0], (Rgb{227, 249, 255}));
    for (int i = 0; i < 3; ++i) {
        fx.FadeStep();
        fx.ApplyFade(display);
    }
    EXPECT_EQ(fx.IsFading(), 0);
    EXPECT_EQ(display, source);
}

TEST(PaletteFade, MaskedFadeAndStop) {
    PaletteEffects fx;
    const Palette source = Gradient();
    engine::PaletteMask mask{};
    mask[3] = mask[250] = 1;
    Palette display = source;
    fx.StartMaskedFade(FadeDirection::PaletteToLevel, 255, mask, 15, source);
    fx.FadeStep();
    fx.ApplyFade(display);
    EXPECT_NE(display[3], source[3]);
    EXPECT_NE(display[250], source[250]);
    EXPECT_EQ(display[4], source[4]);
    fx.StopFade();
    EXPECT_EQ(fx.IsFading(), 0);
    const Palette held = display;
    // Stopping keeps the colours reached so far: a further step and apply must neither go on nor
    // bring the source back.
    fx.FadeStep();
    fx.ApplyFade(display);
    EXPECT_EQ(display, held);
}

TEST(PaletteFade, ZeroStepsFinishInOneStep) {
    PaletteEffects fx;
    Palette display = Gradient();
    fx.StartRangeFade(FadeDirection::PaletteToLevel, 0, Packed(0, 10), 0, display);
    fx.FadeStep();
    fx.ApplyFade(display);
    EXPECT_EQ(fx.IsFading(), 0);
    EXPECT_EQ(display[5], Rgb{});
}

TEST(BlackenEntries, BlackensTheMarkedEntries) {
    Palette display = Gradient();
    engine::PaletteMask mask{};
    mask.fill(1);
    // The marks have a hole at 118 to 126, so the checks on both sides of each edge catch a range
    // that is off by one.
    for (int e = 118; e <= 126; ++e) mask[e] = 0;
    PaletteEffects::BlackenEntries(mask, display);
    EXPECT_EQ(display[117], Rgb{});
    EXPECT_EQ(display[118], Gradient()[118]);
    EXPECT_EQ(display[126], Gradient()[126]);
    EXPECT_EQ(display[127], Rgb{});
}

}  // namespace
