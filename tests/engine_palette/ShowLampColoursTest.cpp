// The lamps of a show with the shipped star palettes and parameter file: from the first frame of
// the rise through the whole colour cycle no lamp entry is black, and the rise and the fade fit
// into the lamp's life.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/palette/PaletteEffects.hpp"
#include "engine/pictures/PictureLoading.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "platform/core/Fs.hpp"

namespace {

using platform::display::Rgb;

// A night without a flash: the lamps rise from black.
constexpr Rgb kNightSky{0, 0, 0};
constexpr int32_t kBrightestLevel = 10;

class ShowLampColours : public ::testing::Test {
  protected:
    void SetUp() override {
        const platform::fs::ScopedCurrentDirectory inProgram(platform::fs::ProgramFolder());
        ASSERT_TRUE(inProgram.ok());
        ASSERT_TRUE(settings.LoadParameterFile());
        for (int n = 0; n < engine::kStarPalettes; ++n) {
            const std::string name =
                n < 4 ? settings.File("palette_kiku", n) : settings.File("palette_saki", n - 4);
            ASSERT_FALSE(name.empty()) << n;
            // A picture that does not load leaves the colour cube, black at entry 0.
            palettes[static_cast<size_t>(n)] = engine::CreatePaletteFromBitmap(name);
        }
    }

    settings::EngineSettings settings;
    engine::StarPaletteSet palettes{};
};

TEST_F(ShowLampColours, RiseAndFadeFitIntoTheLampsLife) {
    EXPECT_LE(settings.Int("kikupalstartcount", 0) + settings.Int("kikupalendcount", 0), 100);
    EXPECT_LE(settings.Int("sakipalstartcount") + settings.Int("sakipalendcount"), 100);
}

TEST_F(ShowLampColours, NoLampEntryIsBlackThroughTheRiseAndTheColourCycle) {
    struct LampKind {
        const char* name;
        int32_t patterns, framesPerPattern, risePercent, fadePercent;
    };
    const LampKind kinds[] = {
        {"star", settings.Int("num_palettechange"), settings.Int("interval_palettechange"),
         settings.Int("kikupalstartcount", 0), settings.Int("kikupalendcount", 0)},
        {"split tip", 1, 1, settings.Int("sakipalstartcount"), settings.Int("sakipalendcount")},
    };
    for (const LampKind& kind : kinds) {
        for (int32_t palette = 0; palette < engine::kStarPalettes; ++palette) {
            for (int32_t level = 0; level <= kBrightestLevel; ++level) {
                for (const int32_t life : {12, 40, 90, 200}) {
                    SCOPED_TRACE(std::string(kind.name) + " palette " + std::to_string(palette) +
                                 " level " + std::to_string(level) + " life " +
                                 std::to_string(life));
                    engine::PaletteEffects fx;
                    const int32_t rise = life * kind.risePercent / 100;
                    const int32_t fade = life * kind.fadePercent / 100;
                    const int32_t slot = fx.AddLamp(palette, level, life, kind.patterns,
                                                    kind.framesPerPattern, rise, fade, 0);
                    ASSERT_EQ(slot, 0);
                    platform::display::Palette display{};
                    for (int32_t t = 0; t < life - fade; ++t) {
                        fx.Update(palettes, kNightSky);
                        for (const Rgb c : fx.SlotColours(slot)) {
                            ASSERT_GT(c.r + c.g + c.b, 0) << "black at frame " << t;
                        }
                        fx.ApplyLamps(display, kNightSky, true);
                    }
                }
            }
        }
    }
}

// Every lamp colour is a shade of its palette's spark colour: orange and gold lean red-yellow
// (no pink: blue stays the weakest channel), silver stays grey-white.
TEST_F(ShowLampColours, StarPalettesAreShadesOfTheirSparkColour) {
    for (int32_t n = 0; n < engine::kStarPalettes; ++n) {
        for (int32_t entry = 0; entry < 256; ++entry) {
            SCOPED_TRACE(std::to_string(n) + "/" + std::to_string(entry));
            const Rgb c = palettes[static_cast<size_t>(n)][static_cast<size_t>(entry)];
            ASSERT_GT(std::max({c.r, c.g, c.b}), 80);
            if (n % 4 == 3) {
                EXPECT_LE(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 40);
            } else {
                EXPECT_GE(c.r, c.g);
                EXPECT_GE(c.g, c.b);
            }
        }
    }
}

}  // namespace
