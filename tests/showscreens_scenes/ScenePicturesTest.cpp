// The event scenes' pictures as the program folder holds them, against the places the scenes draw
// them at: the roll's ends cover the strip's top and bottom whole, the demo's balloon holds the
// rectangle its words are clipped to, and the story panels are lettering over the sky.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ProgramPictures.hpp"

namespace showscreens::test {
namespace {

using testpictures::At;
using testpictures::Bitmap8;

Bitmap8 Load(const std::string& file) { return testpictures::Load("event\\" + file); }

TEST(ScenePicturesTest, TheRollsEndsAreOpaqueAndTheRollKeepsToItsOwnEntries) {
    // The strip is 183 wide; end 0 is drawn at y 0, end 1 at 422 down to the strip's bottom.
    const Bitmap8 top = Load("rollup0.bmp");
    const Bitmap8 bottom = Load("rollup1.bmp");
    EXPECT_EQ(top.width, 183);
    EXPECT_EQ(bottom.width, 183);
    EXPECT_EQ(422 + bottom.height, 480);
    for (const Bitmap8* end : {&top, &bottom}) {
        int clear = 0;
        for (const uint8_t p : end->pixels) clear += p == 0 ? 1 : 0;
        EXPECT_EQ(clear, 0) << "an end " << end->height << " high";
    }
    // Entries 124-126 are the star sprites' while the roll's programmes burst.
    for (const char* file : {"staff.bmp", "rollup0.bmp", "rollup1.bmp", "highlight0.bmp"}) {
        const Bitmap8 b = Load(file);
        int outside = 0;
        for (const uint8_t p : b.pixels) outside += p != 0 && (p < 118 || p > 123) ? 1 : 0;
        EXPECT_EQ(outside, 0) << file;
    }
}

TEST(ScenePicturesTest, TheBalloonsDarkBodyHoldsTheRectangleItsWordsAreClippedTo) {
    // Drawn at (8, 324), its words clipped to (14, 330)-(514, 430): (6, 6)-(506, 106) here.
    const Bitmap8 balloon = Load("balloon.bmp");
    ASSERT_GE(balloon.width, 506);
    ASSERT_GE(balloon.height, 106);
    int off = 0;
    for (int y = 6; y < 106; ++y) {
        for (int x = 6; x < 506; ++x) {
            const platform::display::Rgb c = balloon.palette[At(balloon, x, y)];
            // White words must stand out: no key, no rim, nothing light under them.
            off += At(balloon, x, y) == 0 || c.r + c.g + c.b > 300 ? 1 : 0;
        }
    }
    EXPECT_EQ(off, 0);
}

TEST(ScenePicturesTest, StoryPanelsAreLetteringWithoutABox) {
    for (int n = 0; n < 4; ++n) {
        const Bitmap8 panel = Load("story" + std::to_string(n) + ".bmp");
        ASSERT_GT(panel.width, 0);
        // The frame of a box would cover the panel's edges; lettering leaves them to the sky.
        int edge = 0;
        for (int x = 0; x < panel.width; ++x) {
            edge += At(panel, x, 2) != 0 ? 1 : 0;
            edge += At(panel, x, panel.height - 3) != 0 ? 1 : 0;
        }
        for (int y = 0; y < panel.height; ++y) {
            edge += At(panel, 2, y) != 0 ? 1 : 0;
            edge += At(panel, panel.width - 3, y) != 0 ? 1 : 0;
        }
        EXPECT_EQ(edge, 0) << "panel " << n;
        int covered = 0;
        for (const uint8_t p : panel.pixels) covered += p != 0 ? 1 : 0;
        EXPECT_LT(covered * 3, static_cast<int>(panel.pixels.size())) << "panel " << n;
        EXPECT_GT(covered, 0) << "panel " << n;
    }
}

}  // namespace
}  // namespace showscreens::test
