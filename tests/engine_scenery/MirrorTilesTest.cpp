// The kaleidoscope tiles: which cell is the source, which mirror each cell gets, and that index 0
// of the source leaves the destination as it was.
#include <gtest/gtest.h>

#include "engine/scenery/MirrorTiles.hpp"

namespace {

using engine::DrawMirrorTiles;
using engine::MirrorKind;
using platform::display::Surface;

// A distinct value for every pixel of a cell (never 0).
uint8_t Pattern(int32_t x, int32_t y) { return static_cast<uint8_t>(1 + (x * 7 + y * 13) % 250); }

void PaintCell(Surface& s, int32_t left, int32_t top, int32_t w, int32_t h) {
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) s.view().at(left + x, top + y) = Pattern(x, y);
}

// The cell at (left, top) shows the pattern with the given mirror.
::testing::AssertionResult ShowsPattern(const Surface& s, int32_t left, int32_t top, int32_t w,
                                        int32_t h, uint32_t mirror) {
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const int32_t px = (mirror & engine::kMirrorLeftRight) ? w - 1 - x : x;
            const int32_t py = (mirror & engine::kMirrorUpDown) ? h - 1 - y : y;
            if (s.view().at(left + x, top + y) != Pattern(px, py))
                return ::testing::AssertionFailure() << "differs at " << x << ", " << y;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(MirrorTiles, TwoByTwoMirrorsTheTopLeftQuarter) {
    Surface back(640, 480);
    back.view().Fill(9);
    PaintCell(back, 0, 0, 320, 240);
    engine::EngineRandom random;
    DrawMirrorTiles(back, 2, MirrorKind::Symmetric, random);
    EXPECT_TRUE(ShowsPattern(back, 0, 0, 320, 240, 0));
    EXPECT_TRUE(ShowsPattern(back, 320, 0, 320, 240, engine::kMirrorLeftRight));
    EXPECT_TRUE(ShowsPattern(back, 0, 240, 320, 240, engine::kMirrorUpDown));
    EXPECT_TRUE(
        ShowsPattern(back, 320, 240, 320, 240, engine::kMirrorLeftRight | engine::kMirrorUpDown));
    EXPECT_EQ(random.state(), engine::EngineRandom::kLoadTimeState) << "no random draws";
}

TEST(MirrorTiles, SymmetricTilesMirrorByParityAroundTheSource) {
    // n = 3: cells of 213 × 160 around the centre cell (1, 1); n = 4: source (1, 1) as well.
    for (int32_t n : {3, 4}) {
        const int32_t w = 640 / n, h = 480 / n;
        Surface back(640, 480);
        PaintCell(back, w, h, w, h);
        engine::EngineRandom random;
        DrawMirrorTiles(back, n, MirrorKind::Symmetric, random);
        for (int32_t cx = 0; cx < n; ++cx) {
            for (int32_t cy = 0; cy < n; ++cy) {
                const uint32_t mirror = ((cx - 1) % 2 != 0 ? engine::kMirrorLeftRight : 0u) |
                                        ((cy - 1) % 2 != 0 ? engine::kMirrorUpDown : 0u);
                EXPECT_TRUE(ShowsPattern(back, cx * w, cy * h, w, h, mirror))
                    << n << ": cell " << cx << ", " << cy;
            }
        }
    }
}

TEST(MirrorTiles, TransparentSourcePixelsKeepTheDestination) {
    Surface back(640, 480);
    back.view().Fill(0);
    back.view().at(0, 0) = 50;
    back.view().at(639, 0) = 60;  // in the top-right cell, under a transparent source pixel
    engine::EngineRandom random;
    DrawMirrorTiles(back, 2, MirrorKind::Symmetric, random);
    EXPECT_EQ(back.view().at(639, 0), 50);  // mirrored onto it
    EXPECT_EQ(back.view().at(639, 479), 50);
    back.view().at(1, 0) = 0;
    back.view().at(638, 0) = 70;
    DrawMirrorTiles(back, 2, MirrorKind::Symmetric, random);
    EXPECT_EQ(back.view().at(638, 0), 70);
}

TEST(MirrorTiles, RandomTilesDrawOneMirrorPerCellSourceIncluded) {
    const int32_t n = 5, w = 128, h = 96, k = 2;
    Surface back(640, 480);
    PaintCell(back, k * w, k * h, w, h);
    engine::EngineRandom random;
    random.Seed(1234);
    engine::EngineRandom expected = random;
    DrawMirrorTiles(back, n, MirrorKind::Random, random);
    // Cells visited before the source (column by column) still see the untouched source.
    for (int32_t cx = 0; cx < n; ++cx) {
        for (int32_t cy = 0; cy < n; ++cy) {
            const auto mirror = static_cast<uint32_t>(expected.Next() % 4);
            if (cx < k || (cx == k && cy <= k)) {
                EXPECT_TRUE(ShowsPattern(back, cx * w, cy * h, w, h, mirror))
                    << "cell " << cx << ", " << cy;
            }
        }
    }
    EXPECT_EQ(random.state(), expected.state()) << "one draw per cell";
}

TEST(MirrorTiles, CellCopiedOntoItselfIsMirroredWhole) {
    Surface s(8, 4);
    PaintCell(s, 0, 0, 8, 4);
    engine::BlitCellMirroredKeyed(s.view(), 0, 0, 0, 0, 8, 4,
                                  engine::kMirrorLeftRight | engine::kMirrorUpDown);
    EXPECT_TRUE(ShowsPattern(s, 0, 0, 8, 4, engine::kMirrorLeftRight | engine::kMirrorUpDown));
}

}  // namespace
