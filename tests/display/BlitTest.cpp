/*
 * Checks the 8-bit blitters against pictures whose pixel values reveal where each pixel came from,
 * and against a plain scalar copy for the keyed row loop. Rectangles are left, top, right, bottom,
 * with right and bottom exclusive. The tests fix two ways of treating bounds: the copying blits
 * refuse a rectangle that leaves a surface, while subregions, fills and the destination of a
 * stretch are clipped. Copies within one surface must behave as if the source had been read in
 * full first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "platform/media/Blit.hpp"
#include "platform/media/Surface.hpp"

namespace platform::display {
namespace {

// A source whose pixel (x, y) is x + 16 * y, so every pixel is distinct and traceable.
Surface Gradient(int32_t w, int32_t h) {
    // Values stay distinct only up to 16 × 16, since the cast wraps at 256; the 8 × 8 pictures
    // used here end at 7 + 16 * 7 = 119.
    Surface s(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) s.view().at(x, y) = static_cast<uint8_t>(x + 16 * y);
    return s;
}

TEST(SurfaceView, SubregionIsClippedAndSharesPixels) {
    Surface s(10, 8);
    // Clipped to {0, 6, 4, 8}, which is 4 wide and 2 high. The pitch stays 10 because the view
    // still steps over whole rows of the surface, so its (3, 1) is the surface's (3, 7).
    const SurfaceView sub = s.view().subregion({-3, 6, 4, 20});
    EXPECT_EQ(sub.width(), 4);
    EXPECT_EQ(sub.height(), 2);
    EXPECT_EQ(sub.pitch(), 10);
    sub.at(3, 1) = 9;
    EXPECT_EQ(s.view().at(3, 7), 9);
    // A rectangle wholly to the right of the surface gives width 0, not a negative width.
    EXPECT_EQ(s.view().subregion({12, 0, 20, 5}).width(), 0);
}

TEST(BlitCopy, CopiesTheSourceRectToThePointAndNothingElse) {
    const Surface src = Gradient(8, 8);
    Surface dst(12, 10);
    // 200 is above every value in the gradient, so an untouched pixel cannot be mistaken for a
    // copied one.
    dst.view().Fill(200);
    ASSERT_EQ(BlitCopy(dst.view(), 5, 4, src.view(), {2, 1, 6, 4}), BlitResult::Ok);
    for (int32_t y = 0; y < 10; ++y) {
        for (int32_t x = 0; x < 12; ++x) {
            const bool inside = x >= 5 && x < 9 && y >= 4 && y < 7;
            // The 4 × 3 source rectangle starts at (2, 1) and lands at (5, 4), so a destination
            // pixel's source is x - 5 + 2 and y - 4 + 1.
            const uint8_t expected = inside ? static_cast<uint8_t>((x - 3) + 16 * (y - 3)) : 200;
            ASSERT_EQ(dst.view().at(x, y), expected) << x << "," << y;
        }
    }
}

TEST(BlitCopy, RefusesRectanglesOutsideEitherSurface) {
    const Surface src = Gradient(8, 8);
    Surface dst(8, 8);
    struct Case {
        int32_t x, y;
        Rect src;
    };
    // In turn: a source left edge of -1, a source right edge of 9 on a width of 8, a destination
    // ending at 5 + 4 = 9, a destination row of -1, and an empty source of width 0.
    for (const Case& c :
         {Case{0, 0, {-1, 0, 4, 4}}, Case{0, 0, {0, 0, 9, 4}}, Case{5, 0, {0, 0, 4, 4}},
          Case{0, -1, {0, 0, 4, 4}}, Case{0, 0, {3, 3, 3, 5}}}) {
        EXPECT_EQ(BlitCopy(dst.view(), c.x, c.y, src.view(), c.src), BlitResult::InvalidRect);
        EXPECT_EQ(BlitKeyed(dst.view(), c.x, c.y, src.view(), c.src, 0), BlitResult::InvalidRect);
    }
    // A refused blit must not have written part of its rectangle first; the new surface still
    // holds its initial zeros.
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) ASSERT_EQ(dst.view().at(x, y), 0);
}

TEST(BlitCopy, OverlappingCopyWithinOneSurfaceReadsTheOriginal) {
    Surface s = Gradient(8, 8);
    const Surface original = Gradient(8, 8);
    // Row r moves to row r + 3, so source rows 3 and 4 are also destinations of rows 0 and 1.
    // Copying from the top down would overwrite them before they were read.
    ASSERT_EQ(BlitCopy(s.view(), 2, 3, s.view(), {0, 0, 6, 5}), BlitResult::Ok);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x)
            ASSERT_EQ(s.view().at(x + 2, y + 3), original.view().at(x, y)) << x << "," << y;
}

class BlitKeyedTest : public ::testing::TestWithParam<uint8_t> {};

TEST_P(BlitKeyedTest, SkipsExactlyTheKeyIndex) {
    const uint8_t key = GetParam();
    // Every index 0-255 once, so both neighbours of the key are present too.
    Surface src(16, 16);
    // 16 × 16 holds exactly 256 pixels, so index v sits at column v % 16 and row v / 16; the check
    // below finds it again the same way.
    std::iota(src.pixels(), src.pixels() + 256, uint8_t{0});
    src.SetColorKey(key);
    Surface dst(20, 20);
    // 77 is none of the tested keys, so a skipped key pixel shows the background and not its own
    // index.
    dst.view().Fill(77);
    ASSERT_EQ(BlitFast(dst.view(), 2, 3, src, {0, 0, 16, 16}, true), BlitResult::Ok);
    for (int v = 0; v < 256; ++v) {
        const uint8_t got = dst.view().at(2 + v % 16, 3 + v / 16);
        EXPECT_EQ(got, v == key ? 77 : v) << "index " << v;
    }
    // Without the key flag every index is copied.
    dst.view().Fill(77);
    ASSERT_EQ(BlitFast(dst.view(), 2, 3, src, {0, 0, 16, 16}, false), BlitResult::Ok);
    EXPECT_EQ(dst.view().at(2 + key % 16, 3 + key / 16), key);
}

// Both ends of the byte range, and 127, the largest value that is still positive as a signed byte.
INSTANTIATE_TEST_SUITE_P(Keys, BlitKeyedTest,
                         ::testing::Values(uint8_t{0}, uint8_t{127}, uint8_t{255}));

// The plain pixel-by-pixel keyed copy the blitter's row loop must match byte for byte: the row is
// read whole before it is written (as memmove does for overlapping rows).
void ScalarKeyedRow(uint8_t* to, const uint8_t* from, int32_t width, uint8_t key) {
    std::vector<uint8_t> row(from, from + width);
    for (int32_t c = 0; c < width; ++c) {
        if (row[static_cast<size_t>(c)] != key) to[c] = row[static_cast<size_t>(c)];
    }
}

TEST(KeyedCopyRow, MatchesTheScalarCopyForEveryWidthAlignmentAndOverlap) {
    // A fixed seed, so a failing combination comes back with the same bytes on the next run.
    std::mt19937 random(23);
    // Runs of key pixels and other pixels, so whole 16-pixel blocks of each kind occur too.
    std::vector<uint8_t> pattern(512);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool keyed = (i / 7 + random() % 3) % 3 == 0 || (i >= 200 && i < 240);
        pattern[i] = keyed ? 0 : static_cast<uint8_t>(random());
    }
    for (const uint8_t key : {uint8_t{0}, uint8_t{5}, uint8_t{255}}) {
        for (int32_t width = 0; width <= 70; ++width) {
            for (int32_t offset : {0, 1, 7, 15, 16, 33}) {
                SCOPED_TRACE(::testing::Message()
                             << "key " << int{key} << " width " << width << " offset " << offset);
                // Apart: source and destination in different buffers.
                std::vector<uint8_t> a(200, 99), b(200, 99);
                KeyedCopyRow(a.data() + offset, pattern.data() + offset * 3, width, key);
                ScalarKeyedRow(b.data() + offset, pattern.data() + offset * 3, width, key);
                ASSERT_EQ(a, b);
                // Overlapping within one buffer, the destination on either side of the source.
                for (int32_t shift : {-17, -3, -1, 1, 3, 16, 17}) {
                    std::vector<uint8_t> c(pattern.begin(), pattern.begin() + 300);
                    std::vector<uint8_t> d = c;
                    KeyedCopyRow(c.data() + 100 + shift, c.data() + 100, width, key);
                    ScalarKeyedRow(d.data() + 100 + shift, d.data() + 100, width, key);
                    ASSERT_EQ(c, d) << "shift " << shift;
                }
            }
        }
    }
}

TEST(BlitKeyed, MatchesTheScalarCopyOverWholeSurfaces) {
    std::mt19937 random(5);
    Surface src(640, 120);
    for (int32_t i = 0; i < 640 * 120; ++i) {
        src.pixels()[i] = static_cast<uint8_t>(random() % 4 == 0 ? 0 : random());
    }
    Surface dst(640, 120);
    for (int32_t i = 0; i < 640 * 120; ++i) dst.pixels()[i] = static_cast<uint8_t>(random());
    // Taken before the blit, so that the scalar rows are laid over the same random background.
    Surface expected = dst;
    // 634 × 116 pixels, placed at (1, 1), which leaves a border on every side that must keep its
    // background.
    const Rect area{3, 2, 637, 118};
    ASSERT_EQ(BlitKeyed(dst.view(), 1, 1, src.view(), area, 0), BlitResult::Ok);
    for (int32_t r = 0; r < area.height(); ++r) {
        ScalarKeyedRow(expected.view().row(1 + r) + 1, src.view().row(area.top + r) + area.left,
                       area.width(), 0);
    }
    EXPECT_TRUE(std::equal(dst.pixels(), dst.pixels() + 640 * 120, expected.pixels()));
    // Within one surface, a block moved down and right over itself.
    Surface same = src;
    Surface sameExpected = src;
    ASSERT_EQ(BlitKeyed(same.view(), 9, 4, same.view(), {0, 0, 600, 100}, 0), BlitResult::Ok);
    // The expected rows are read from an untouched copy, so the order in which they are written
    // cannot affect them.
    const Surface original = src;
    for (int32_t r = 0; r < 100; ++r) {
        ScalarKeyedRow(sameExpected.view().row(4 + r) + 9, original.view().row(r), 600, 0);
    }
    EXPECT_TRUE(std::equal(same.pixels(), same.pixels() + 640 * 120, sameExpected.pixels()));
}

TEST(BlitStretch, DoublesAndHalvesByNearestPixel) {
    const Surface src = Gradient(4, 4);
    Surface big(8, 8);
    ASSERT_EQ(BlitStretch(big.view(), {0, 0, 8, 8}, src.view(), {0, 0, 4, 4}), BlitResult::Ok);
    // Each source pixel becomes a 2 × 2 block: columns 4 and 5 both show source column 2.
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) ASSERT_EQ(big.view().at(x, y), src.view().at(x / 2, y / 2));

    Surface small(2, 2);
    ASSERT_EQ(BlitStretch(small.view(), {0, 0, 2, 2}, big.view(), {0, 0, 8, 8}), BlitResult::Ok);
    EXPECT_EQ(small.view().at(1, 1), src.view().at(3, 3));  // centre of 4..7 is 6
}

TEST(BlitStretch, ClipsTheDestinationAndHonoursTheKey) {
    Surface src(2, 1);
    src.view().at(0, 0) = 0;
    src.view().at(1, 0) = 9;
    Surface dst(4, 2);
    dst.view().Fill(5);
    // The destination hangs off the left edge: only its right half lands.
    ASSERT_EQ(BlitStretch(dst.view(), {-2, 0, 2, 2}, src.view(), {0, 0, 2, 1}, uint8_t{0}),
              BlitResult::Ok);
    EXPECT_EQ(dst.view().at(0, 0), 9);
    EXPECT_EQ(dst.view().at(1, 1), 9);
    EXPECT_EQ(dst.view().at(2, 0), 5);
    // Unlike the destination, a source rectangle is not clipped: 3 columns from a surface 2 wide
    // is refused.
    EXPECT_EQ(BlitStretch(dst.view(), {0, 0, 4, 2}, src.view(), {0, 0, 3, 1}),
              BlitResult::InvalidRect);
}

TEST(FillRect, FillsTheClippedRectangleOnly) {
    Surface s(6, 4);
    // Clipped to columns 4 and 5 of rows 0 and 1, which makes the four pixels counted below.
    FillRect(s.view(), {4, -2, 10, 2}, 33);
    int filled = 0;
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x) filled += s.view().at(x, y) == 33;
    EXPECT_EQ(filled, 4);
    EXPECT_EQ(s.view().at(5, 1), 33);
    EXPECT_EQ(s.view().at(3, 1), 0);
}

}  // namespace
}  // namespace platform::display
