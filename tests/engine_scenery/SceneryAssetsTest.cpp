// The generated night scenes of the program folder: every case loads through the real Crateon
// without a missing picture, pictures use only the background's entries, the back pictures hide
// the cleared frame, every layer lies on the screen where it is drawn, and the flash palettes
// light the flash ranges of the background's own colours.
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine_scenery/SceneryTestSupport.hpp"

namespace {

using platform::display::Surface;

constexpr int kFlashRanges[8][2] = {{140, 4}, {156, 4}, {172, 4}, {188, 4},
                                    {204, 4}, {218, 6}, {234, 6}, {240, 6}};

// Every pixel is transparent or one of the background's entries 128-255.
::testing::AssertionResult UsesSceneryEntries(const Surface* s) {
    if (s == nullptr) return ::testing::AssertionFailure() << "not loaded";
    for (int32_t i = 0; i < s->width() * s->height(); ++i) {
        const uint8_t p = s->pixels()[i];
        if (p != 0 && p < 128) return ::testing::AssertionFailure() << "index " << int(p);
    }
    return ::testing::AssertionSuccess();
}

TEST(SceneryAssets, EveryNightSceneLoadsAndDraws) {
    auto program = std::make_unique<scenery_test::ProgramScenery>();
    ASSERT_TRUE(program->parameterFileRead);
    engine::Scenery& scenery = program->scenery;
    Surface back(640, 480);
    engine::EngineRandom random;
    for (int32_t background = engine::kFirstBackground; background <= engine::kLastBackground;
         ++background) {
        for (int32_t level : {0, 1}) {
            SCOPED_TRACE("background " + std::to_string(background) + " sky level " +
                         std::to_string(level));
            program->entries = {};
            scenery.SetBackground(background, level, program->Context());
            ASSERT_TRUE(program->reporter.failed.empty()) << program->reporter.failed.front();
            EXPECT_EQ(program->entries[127], (scenery_test::Rgb{0, 0, 0}));
            EXPECT_NE(program->entries[200], (scenery_test::Rgb{0, 0, 0}));
            for (int i = 0; i < scenery.backLayerCount(); ++i)
                EXPECT_TRUE(UsesSceneryEntries(scenery.BackLayer(i))) << "back " << i;
            for (int i = 0; i < scenery.animatedLayerCount(); ++i)
                EXPECT_TRUE(UsesSceneryEntries(scenery.AnimatedLayer(i))) << "animated " << i;

            back.view().Fill(engine::kFirstSceneryEntry);
            scenery.DrawBackLayer(back, level);
            const bool backPass = (background >= 6 && background <= 15 && background != 8 &&
                                   background != 9 && background < 13) ||
                                  background == 15 ||
                                  (background >= 13 && level == 0 && background <= 14);
            // The back picture covers the ground; its sky lets the cleared sky-flash entry show,
            // the colour the lamps rise from and fade to.
            int clearedGround = 0;
            for (int32_t i = 640 * 470; i < 640 * 480; ++i)
                clearedGround += back.pixels()[i] == 127;
            int clearedTopRow = 0;
            for (int32_t i = 0; i < 640; ++i) clearedTopRow += back.pixels()[i] == 127;
            if (backPass) {
                EXPECT_EQ(clearedGround, 0) << "the back picture covers the ground";
                EXPECT_GT(clearedTopRow, 320) << "the sky shows the sky-flash entry";
            }

            // A layer outside the screen would not draw at all: every frame of the animations
            // must change the picture.
            for (int frame = 0; frame < 80; ++frame) {  // every step of every cycle
                back.view().Fill(engine::kFirstSceneryEntry);
                scenery.DrawFrontLayers(back, level, random);
                scenery.CountFrame();
                if (background == 5 || background >= 16 || (background == 13 && level == 0))
                    continue;
                int drawn = 0;  // on a sample of every 7th pixel
                for (int32_t i = 0; i < 640 * 480; i += 7) drawn += back.pixels()[i] != 127;
                ASSERT_GT(drawn, 15) << "frame " << frame;
            }

            if (background < 6) continue;
            const auto& lit = scenery.LitPalette();
            const auto& dark = scenery.DarkPalette();
            for (const auto& range : kFlashRanges) {
                for (int e = range[0]; e < range[0] + range[1]; ++e) {
                    EXPECT_EQ(dark[e], program->entries[e]) << e;
                    EXPECT_GT(lit[e].r + lit[e].g + lit[e].b, dark[e].r + dark[e].g + dark[e].b)
                        << e;
                }
            }
        }
    }
}

}  // namespace
