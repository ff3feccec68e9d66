#include <gtest/gtest.h>

#include <vector>

#include "engine/palette/PaletteMath.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "simulation/skyflash/SkyFlash.hpp"

namespace {

using platform::display::Palette;
using platform::display::Rgb;
using simulation::FlashScene;
using simulation::SkyFlash;

// Burn time of a star box: its jumyou field stands for it here (a shell's flash takes the burn
// time of the shell body, a star's that of the star).
int32_t BurnFromLife(const Hoshibako& box, const Kayaku*, int32_t, int32_t) { return box.jumyou; }

struct Star {
    Star(int size, int burn, Kayaku first, Kayaku second = {0, 1, 0, 0, 0}) {
        stages[0] = first;
        stages[1] = second;
        box.size = size;
        box.jumyou = burn;
        box.kayaku = stages;
    }
    Kayaku stages[5]{};
    Hoshibako box{};
};

class SkyFlashTest : public ::testing::Test {
  protected:
    SkyFlashTest() {
        // Flash colour i: the first entry of picture i.
        const Rgb colours[6] = {{100, 50, 10}, {255, 255, 20}, {0, 0, 0},
                                {1, 2, 3},     {4, 5, 6},      {90, 90, 90}};
        int next = 0;
        flash.Init(settings, [&](Palette& entries, std::string_view) {
            entries[0] = colours[next++];
            return 256;
        });
        flash.Enable();
        for (int e = 0; e < 256; ++e) lit[e] = {200, 100, 50};
        display.fill({9, 9, 9});
    }

    // A shell of size 12 with 200 stars: at sky level 2 its flash has intensity 1000.
    void RegisterShell(const Star& star, int level = 2, int runMode = 0, int colour = 0) {
        shell.size = 12;
        shell.numberHoshi = 200;
        shell.jumyou = star.box.jumyou;
        flash.Register(&star.box, &shell, colour, 1, FlashScene{level, runMode, &BurnFromLife});
    }

    void Frame(int level = 2, int background = 6) {
        flash.Update(level, dark, lit);
        flash.ApplyPalette(display, true, background);
    }

    settings::EngineSettings settings;
    SkyFlash flash;
    Hoshibako shell{};
    Palette dark{}, lit{}, display{};
};

TEST_F(SkyFlashTest, InitTakesTheFirstEntryOfEachPicture) {
    EXPECT_EQ(flash.FlashColour(0), (Rgb{100, 50, 10}));
    EXPECT_EQ(flash.FlashColour(5), (Rgb{90, 90, 90}));
    EXPECT_EQ(flash.FlashRgb(), Rgb{});
    SkyFlash missing;
    missing.Init(settings, [](Palette&, std::string_view) { return 0; });
    EXPECT_EQ(missing.FlashColour(1), Rgb{});
}

// halfLength 10: 20 updates giving 0, 1/10 … 9/10, 10/10, 9/10 … 1/10 of the light.
TEST_F(SkyFlashTest, FlashRisesAndFallsFrameByFrame) {
    const Star star(12, 20, {0, 1, 5, 0, 5});  // flame colour 0 = (100, 50, 10)
    RegisterShell(star);
    ASSERT_EQ(flash.FlashSlot(0).intensity, 1000);
    ASSERT_EQ(flash.FlashSlot(0).halfLength, 10);
    ASSERT_EQ(flash.FlashSlot(0).framesLeft, 20);
    for (int frame = 0; frame < 22; ++frame) {
        Frame();
        const int t = frame < 10 ? frame : frame < 20 ? 20 - frame : 0;
        EXPECT_EQ(display[127], (Rgb{uint8_t(10 * t), uint8_t(5 * t), uint8_t(t)})) << frame;
        // The background ranges blend towards the lit palette: s = 16t × 3 / 2 of 384.
        const int s = 24 * t;
        const int weight = 1000 - engine::EasingCurve[s * 256 / 384];
        EXPECT_EQ(display[140].r, (0 - 200) * weight / 1000 + 200) << frame;
        EXPECT_EQ(display[245].g, (0 - 100) * weight / 1000 + 100) << frame;
        EXPECT_EQ(display[139], (Rgb{9, 9, 9}));  // outside the ranges
        EXPECT_EQ(display[144], (Rgb{9, 9, 9}));
    }
    EXPECT_EQ(flash.FlashSlot(0).framesLeft, 0);
}

TEST_F(SkyFlashTest, PeakBlendIsExact) {
    const Star star(12, 20, {0, 1, 5, 0, 5});
    RegisterShell(star);
    for (int frame = 0; frame <= 10; ++frame) Frame();
    EXPECT_EQ(display[127], (Rgb{100, 50, 10}));
    // t = 10, s = 240, curve[160] = 800: a fifth of the way back from the lit palette.
    EXPECT_EQ(display[140], (Rgb{160, 80, 40}));
}

TEST_F(SkyFlashTest, BackgroundFiveChangesOnlyTheSkyEntry) {
    const Star star(12, 20, {0, 1, 5, 0, 5});
    RegisterShell(star);
    for (int frame = 0; frame < 5; ++frame) Frame(2, 5);
    for (int e = 0; e < 256; ++e) {
        if (e != 127) {
            EXPECT_EQ(display[e], (Rgb{9, 9, 9})) << e;
        }
    }
    EXPECT_EQ(display[127], (Rgb{40, 20, 4}));
}

TEST_F(SkyFlashTest, SkyLevelCapsTheLightAndKeepsTheSkyDim) {
    // Colour 1 = (255, 255, 20): red and green reach the cap, blue stays weak.
    const Star star(12, 20, {1, 1, 5, 0, 5});
    for (int i = 0; i < 3; ++i) RegisterShell(star, 0);
    for (int frame = 0; frame < 20; ++frame) {
        Frame(0);
        EXPECT_LE(display[127].r, 60);
        EXPECT_LE(display[127].g, 60);
        EXPECT_EQ(flash.IsDim(), 1) << frame;  // blue stays below 36
    }
    // A white flash lifts every channel over 36: no longer dim.
    const Star white(12, 20, {5, 1, 5, 0, 5});
    for (int i = 0; i < 3; ++i) RegisterShell(white, 1);
    for (int frame = 0; frame <= 10; ++frame) Frame(1);
    EXPECT_EQ(display[127], (Rgb{80, 80, 80}));
    EXPECT_EQ(flash.IsDim(), 0);
}

TEST_F(SkyFlashTest, RegistrationRules) {
    const FlashScene scene{2, 0, &BurnFromLife};
    const Star flame(12, 20, {0, 1, 5, 0, 5});
    // Disabled, without a source, or with an empty stage: nothing.
    flash.Disable();
    EXPECT_EQ(flash.IsDim(), 1);
    RegisterShell(flame);
    flash.Enable();
    flash.Register(nullptr, &shell, 0, 1, scene);
    const Star empty(12, 20, {0, kNoStage, 0, 0, 0});
    RegisterShell(empty);
    const Star brief(12, 1, {0, 1, 5, 0, 5});  // burns under two frames
    RegisterShell(brief);
    EXPECT_EQ(flash.FlashSlot(0).framesLeft, 0);

    // A spark of colour 3 lights the sky in flame colour 5.
    const Star spark(12, 20, {3, 0, 5, 0, 5});
    RegisterShell(spark);
    EXPECT_EQ(flash.FlashSlot(0).colour, 5);
    // Run mode 1 uses the colour given.
    const Star red(12, 20, {0, 1, 5, 0, 5});
    RegisterShell(red, 2, 1, 4);
    EXPECT_EQ(flash.FlashSlot(1).colour, 4);

    // A star bursting again (generation 2) takes the body's second stage and a sixteenth of the
    // light of its own size: 835 × 1000 / 1748 / 16 = 29.
    const Star source(7, 30, {0, 1, 5, 0, 5});
    const Star body(3, 0, {0, 1, 5, 0, 5}, {2, 0, 5, 0, 5});
    flash.Register(&source.box, &body.box, 0, 2, scene);
    EXPECT_EQ(flash.FlashSlot(2).colour, 1);  // spark 2 → flame 1
    EXPECT_EQ(flash.FlashSlot(2).intensity, 29);
    EXPECT_EQ(flash.FlashSlot(2).halfLength, 15);
}

TEST_F(SkyFlashTest, ShellIntensityAndSkyLevelThree) {
    // (3 + 12) / 2 = size column 7; 40 stars give n = 96: 835 × 96 × 1000 / 1748 / 256 = 179.
    const Star star(3, 20, {0, 1, 5, 0, 5});
    shell.size = 12;
    shell.numberHoshi = 40;
    shell.jumyou = 20;
    flash.Register(&star.box, &shell, 0, 1, FlashScene{2, 0, &BurnFromLife});
    EXPECT_EQ(flash.FlashSlot(0).intensity, 179);
    // Sky level 3 reads the row of level 2.
    flash.Register(&star.box, &shell, 0, 1, FlashScene{3, 0, &BurnFromLife});
    EXPECT_EQ(flash.FlashSlot(1).intensity, 179);
    // Sky level 0 at size column 7: 234 × 96 × 1000 / 1748 / 256 = 50.
    flash.Register(&star.box, &shell, 0, 1, FlashScene{0, 0, &BurnFromLife});
    EXPECT_EQ(flash.FlashSlot(2).intensity, 50);
}

TEST_F(SkyFlashTest, FullTableDropsTheFlash) {
    const Star star(12, 20, {0, 1, 5, 0, 5});
    for (int i = 0; i < 64; ++i) RegisterShell(star);
    const Star other(12, 40, {0, 1, 5, 0, 5});
    RegisterShell(other);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(flash.FlashSlot(i).halfLength, 10);
    // Once a flash has ended its slot takes the next one.
    for (int frame = 0; frame < 20; ++frame) Frame();
    RegisterShell(other);
    EXPECT_EQ(flash.FlashSlot(0).halfLength, 20);
}

TEST_F(SkyFlashTest, ResetSetEntriesAndSwitches) {
    const Star star(12, 20, {0, 1, 5, 0, 5});
    RegisterShell(star);
    for (int frame = 0; frame < 3; ++frame) Frame();
    flash.SetEntries(display, 250, 10);  // cut at the palette's end
    EXPECT_EQ(display[255], (Rgb{20, 10, 2}));
    EXPECT_EQ(display[249], (Rgb{9, 9, 9}));

    // Palette animation off, or the flash disabled: the palette is left alone.
    Palette before = display;
    flash.ApplyPalette(display, false, 6);
    EXPECT_EQ(display, before);
    flash.Disable();
    flash.Update(2, dark, lit);
    flash.ApplyPalette(display, true, 6);
    EXPECT_EQ(display, before);

    flash.Enable();
    flash.Reset(display);
    EXPECT_EQ(display[127], Rgb{});
    EXPECT_EQ(flash.FlashRgb(), Rgb{});
    EXPECT_EQ(flash.FlashSlot(0).framesLeft, 0);
}

}  // namespace
