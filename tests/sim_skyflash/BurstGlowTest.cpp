#include <gtest/gtest.h>

#include <memory>

#include "engine/sprites/StarSpriteSets.hpp"
#include "simulation/skyflash/BurstGlow.hpp"

namespace {

using platform::display::Rect;
using platform::display::Surface;
using simulation::BurstGlow;

// Glow picture f: 8 × 4, left cell filled with 50 + f, right cell with 60 + f, corners keyed 0.
engine::StarSpriteSets GlowSprites() {
    engine::StarSpriteSets sprites;
    for (int f = 0; f < 6; ++f) {
        auto sheet = std::make_unique<Surface>(8, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) {
                sheet->view().at(x, y) = static_cast<uint8_t>(x < 4 ? 50 + f : 60 + f);
            }
        }
        sheet->view().at(0, 0) = 0;
        sheet->SetColorKey(0);
        sprites.kaihatsu[f] = std::move(sheet);
        sprites.kaihatsuLeft[f] = {0, 0, 4, 4};
        sprites.kaihatsuRight[f] = {4, 0, 8, 4};
    }
    return sprites;
}

class BurstGlowTest : public ::testing::Test {
  protected:
    BurstGlowTest() { back.view().Fill(127); }
    BurstGlow glow;
    engine::StarSpriteSets sprites = GlowSprites();
    Surface back{640, 480};
};

TEST_F(BurstGlowTest, GlowShowsTwoCellsInTwoFramesThenFrees) {
    glow.Add({1000, -500, 0}, 12, 1, 1);  // a shell: frame 4 at sky level 1
    EXPECT_EQ(glow.GlowSlot(0).state, 2);
    EXPECT_EQ(glow.GlowSlot(0).frame, 4);
    EXPECT_EQ(glow.Next(), 1);
    // Centre (1000 / 100 + 320, -500 / 100 + 240 - 30) = (330, 205); the cell is 4 × 4.
    glow.Draw(back, sprites, -30);
    EXPECT_EQ(back.view().at(328, 203), 127);  // keyed corner of the left cell
    EXPECT_EQ(back.view().at(329, 204), 54);
    EXPECT_EQ(back.view().at(331, 206), 54);
    EXPECT_EQ(back.view().at(332, 207), 127);
    EXPECT_EQ(glow.Next(), 0);
    back.view().Fill(127);
    glow.Draw(back, sprites, -30);
    EXPECT_EQ(back.view().at(328, 203), 64);  // the right cell has no keyed corner
    back.view().Fill(127);
    glow.Draw(back, sprites, -30);
    EXPECT_EQ(back.view().at(329, 204), 127);
    EXPECT_EQ(glow.GlowSlot(0).state, 0);
}

TEST_F(BurstGlowTest, FramesBySkyLevelAndGeneration) {
    struct Case {
        int size, generation, skyLevel, frame;
    };
    const Case cases[] = {
        {4, 1, 0, 1},   // shell table, level 0
        {4, 2, 0, 0},   // star table, level 0
        {11, 2, 0, 1},  //
        {2, 1, 2, 2},   // level 2
        {2, 1, 3, 2},   // level 3 reads level 2
        {20, 1, 1, 4},  // a size past the table takes the largest
    };
    for (const auto& c : cases) {
        BurstGlow g;
        g.Add({}, c.size, c.generation, c.skyLevel);
        EXPECT_EQ(g.GlowSlot(0).frame, c.frame)
            << c.size << " " << c.generation << " " << c.skyLevel;
    }
}

TEST_F(BurstGlowTest, FullTableDropsGlowsUntilSlotsFree) {
    for (int i = 0; i < 65; ++i) glow.Add({}, 0, 1, 0);
    EXPECT_EQ(glow.Next(), 64);
    glow.Draw(back, sprites, 0);  // every glow now in its second frame
    glow.Add({}, 0, 1, 0);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(glow.GlowSlot(i).state, 1);
    EXPECT_EQ(glow.Next(), 64);
    glow.Draw(back, sprites, 0);
    glow.Add({}, 0, 1, 0);
    EXPECT_EQ(glow.GlowSlot(0).state, 2);
    EXPECT_EQ(glow.GlowSlot(1).state, 0);
}

TEST_F(BurstGlowTest, GlowPastTheEdgeOrWithoutPictureIsSkipped) {
    glow.Add({-32000, 0, 0}, 0, 1, 0);  // centre x = 0: the cell would start at -2
    BurstGlow none;
    none.Add({}, 0, 1, 0);
    engine::StarSpriteSets empty;
    glow.Draw(back, sprites, 0);
    none.Draw(back, empty, 0);
    EXPECT_EQ(none.GlowSlot(0).state, 1);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) ASSERT_EQ(back.view().at(x, y), 127);
    }
}

}  // namespace
