// The back and front passes: which layer each background draws where, and the animation cycles.
#include <gtest/gtest.h>

#include "tests/engine_scenery/SceneryTestSupport.hpp"

namespace {

using platform::display::Surface;
using scenery_test::SceneryFixture;

// No pass draws this index in these tests, so finding it again means that nothing was drawn at
// that pixel.
constexpr uint8_t kCleared = 127;

// Each test loads a background, clears the frame, runs a pass and then identifies the picture that
// was drawn by its marker pixel.
class SceneryDraw : public SceneryFixture {
  protected:
    // The marker the pass left at (x + 1, y) (column 0 of every picture is transparent).
    uint8_t At(int32_t x, int32_t y) const { return back.view().at(x + 1, y); }
    void Clear() { back.view().Fill(kCleared); }
    // The entry is a position in the picture list: back layers come first and the animated layers
    // follow them.
    uint8_t Mark(const char* list, int entry) const { return Pictures().Marker(list, entry); }

    Surface back{640, 480};
    engine::EngineRandom random;
};

// A loaded layer is not enough for this pass to draw: backgrounds 8 and 9, and 14 at sky level 1,
// have a single layer that belongs to the front pass.
TEST_F(SceneryDraw, BackPassDrawsLayerZeroForItsBackgrounds) {
    const struct {
        int32_t background;
        int32_t skyLevel;
        const char* list;  // nullptr: the pass draws nothing
    } rows[] = {
        {6, 0, "newhaikei10"},  {6, 1, "newhaikei11"},  {7, 1, "newhaikei21"},
        {8, 0, nullptr},        {8, 1, nullptr},        {9, 0, nullptr},
        {10, 1, "newhaikei51"}, {11, 0, "newhaikei60"}, {12, 1, "newhaikei71"},
        {13, 0, "newhaikei80"}, {13, 1, nullptr},       {14, 0, "newhaikei90"},
        {14, 1, nullptr},       {15, 0, "newhaikeia0"}, {5, 0, nullptr},
        {16, 0, nullptr},
    };
    for (const auto& row : rows) {
        scenery.SetBackground(row.background, row.skyLevel, Context());
        Clear();
        scenery.DrawBackLayer(back, row.skyLevel);
        EXPECT_EQ(At(0, 0), row.list ? Mark(row.list, 0) : kCleared)
            << row.background << " at " << row.skyLevel;
        EXPECT_EQ(back.view().at(0, 0), kCleared) << "index 0 is transparent";
    }
}

// Where two fixed layers are loaded, entry 1 is the front one; where the only layer is a front
// one, as for 9 and 14 at sky level 1, it is entry 0. Background 13 at sky level 0 has one layer
// too, but the back pass takes it, so nothing appears here.
TEST_F(SceneryDraw, FrontPassDrawsTheFixedLayers) {
    const struct {
        int32_t background;
        int32_t skyLevel;
        const char* list;  // nullptr: nothing at (0, 0)
        int entry;
    } rows[] = {
        {6, 0, "newhaikei10", 1},  {7, 0, "newhaikei20", 1},  {9, 1, "newhaikei41", 0},
        {10, 0, "newhaikei50", 1}, {10, 1, nullptr, 0},       {11, 1, "newhaikei61", 1},
        {12, 0, "newhaikei70", 1}, {13, 0, nullptr, 0},       {13, 1, "newhaikei81", 1},
        {14, 0, "newhaikei90", 1}, {14, 1, "newhaikei91", 0}, {15, 1, "newhaikeia1", 1},
        {5, 1, nullptr, 0},        {24, 1, nullptr, 0},
    };
    for (const auto& row : rows) {
        scenery.SetBackground(row.background, row.skyLevel, Context());
        Clear();
        scenery.DrawFrontLayers(back, row.skyLevel, random);
        EXPECT_EQ(At(0, 0), row.list ? Mark(row.list, row.entry) : kCleared)
            << row.background << " at " << row.skyLevel;
    }
}

TEST_F(SceneryDraw, AnimatedLayersFollowTheFrameCounter) {
    // One animation: where it is drawn, which list entry holds animated layer 0, how many frames
    // each step lasts and which layer each step shows. Background 8 at sky level 1 has two rows
    // because two animations of different length run side by side from the same list.
    struct Cycle {
        int32_t background;
        int32_t skyLevel;
        const char* list;
        int32_t x, y;
        int firstEntry;
        int framesPerStep;
        std::vector<int> order;  // animated layer of each step
    };
    const Cycle cycles[] = {
        {6, 1, "newhaikei11", 0, 435, 2, 4, {0, 1, 2, 3, 4, 3, 2, 1}},
        {8, 0, "newhaikei30", 240, 350, 1, 4, {0, 1, 2, 3, 4}},
        {8, 1, "newhaikei31", 0, 0, 1, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                           9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {8, 1, "newhaikei31", 340, 281, 1, 5, {10, 11, 12, 13, 14}},
        {10, 1, "newhaikei51", 0, 420, 1, 5, {0, 1, 2, 3, 4}},
    };
    for (const Cycle& cycle : cycles) {
        scenery.SetBackground(cycle.background, cycle.skyLevel, Context());
        // The loop below takes c as the frame counter, so both must start at 0.
        scenery.setFrameCounter(0);
        // Two full periods are played so that the wrap back to the first step is covered too. The
        // first row lasts 8 × 4 = 32 frames; at frame 21 it is in step 21 / 4 = 5, which shows
        // layer 3, list entry 2 + 3 = 5.
        const int period = static_cast<int>(cycle.order.size()) * cycle.framesPerStep;
        for (int c = 0; c < 2 * period; ++c) {
            Clear();
            scenery.DrawFrontLayers(back, cycle.skyLevel, random);
            const int layer =
                cycle.order[static_cast<size_t>(c / cycle.framesPerStep) % cycle.order.size()];
            EXPECT_EQ(At(cycle.x, cycle.y), Mark(cycle.list, cycle.firstEntry + layer))
                << cycle.background << " frame " << c;
            // Counted after the draw, so that frame c is drawn with counter c.
            scenery.CountFrame();
        }
    }
}

TEST_F(SceneryDraw, LayersOfAnotherSkyLevelAreNotThere) {
    // Loaded at sky level 0 (no animated layers), drawn at level 1: only what is loaded draws.
    scenery.SetBackground(6, 0, Context());
    Clear();
    scenery.DrawFrontLayers(back, 1, random);
    // The fixed layer comes from the list loaded at level 0, although the pass is told level 1.
    EXPECT_EQ(At(0, 0), Mark("newhaikei10", 1));
    EXPECT_EQ(At(0, 435), kCleared);
    // Sky levels 2 and 3 draw nothing for the picture backgrounds.
    Clear();
    scenery.DrawBackLayer(back, 2);
    scenery.DrawFrontLayers(back, 3, random);
    EXPECT_EQ(At(0, 0), kCleared);
}

TEST_F(SceneryDraw, MirrorBackgroundsFoldTheFrameAtEveryLevel) {
    for (int32_t level : {0, 3}) {
        scenery.setFrameCounter(0);
        // The counter is set before the load because the load derives the tile count from it; 0
        // gives two tiles a side.
        scenery.SetBackground(16, level, Context());
        // Index 0 is transparent in the source, so the single marked pixel is all that gets
        // copied: from (10, 20) to (629, 20), (10, 459) and (629, 459).
        back.view().Fill(0);
        back.view().at(10, 20) = 200;  // in the top-left quarter, the source at n = 2
        scenery.DrawFrontLayers(back, level, random);
        EXPECT_EQ(back.view().at(639 - 10, 20), 200);
        EXPECT_EQ(back.view().at(10, 479 - 20), 200);
        EXPECT_EQ(back.view().at(639 - 10, 479 - 20), 200);
    }
}

}  // namespace
