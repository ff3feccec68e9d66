/*
 * Checks UnpackRle8 against hand-made streams and against streams from a small encoder kept here.
 * Rows are stored bottom first with a stride rounded up to 4 bytes, so a 5 × 3 picture takes 24
 * output bytes. Good streams must give exact pixels with zeros in skipped places and row padding.
 * Bad streams, sizes or outputs must give false and an output of zeros, which is why the buffers
 * in those tests start out filled with 0xAA.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crateon/Rle8.hpp"
#include "tests/crateon/BmpBuilder.hpp"

using crateon::UnpackRle8;
using crateon_test::kSamplePacked;
using crateon_test::kSamplePixels;

namespace {

// A straightforward encoder for round trips: runs of 2+ equal pixels as encoded runs, stretches
// of 3+ differing pixels as absolute runs, everything else as runs of 1; at most 255 per command.
std::vector<uint8_t> Encode(const std::vector<uint8_t>& rows, int width, int height) {
    // Rounds the width up to a multiple of 4: 5 gives 8 and 301 gives 304. The padding bytes are
    // not encoded.
    const int stride = (width + 3) & ~3;
    std::vector<uint8_t> out;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rows.data() + y * stride;
        int x = 0;
        while (x < width) {
            int run = 1;
            while (x + run < width && run < 255 && row[x + run] == row[x]) ++run;
            if (run >= 2) {
                out.insert(out.end(), {static_cast<uint8_t>(run), row[x]});
                x += run;
                continue;
            }
            // The pixel at x differs from its neighbour here, so the stretch holds at least one
            // pixel. In 1 2 3 3 it grows to 2 and stops, because the pixel after it starts a pair
            // that the next pass encodes as a run.
            int literal = 1;  // up to the next pair of equal pixels
            while (x + literal < width && literal < 255 &&
                   !(x + literal + 1 < width && row[x + literal] == row[x + literal + 1])) {
                ++literal;
            }
            // After a zero byte the values 0, 1 and 2 mean end of line, end of picture and delta,
            // so a stretch of 1 or 2 pixels cannot be written as an absolute run.
            if (literal < 3) {
                for (int i = 0; i < literal; ++i) out.insert(out.end(), {uint8_t{1}, row[x + i]});
            } else {
                out.insert(out.end(), {uint8_t{0}, static_cast<uint8_t>(literal)});
                out.insert(out.end(), row + x, row + x + literal);
                // Absolute runs take an even number of bytes in the stream, so an odd one gets a
                // pad byte that its count leaves out.
                if (literal & 1) out.push_back(0);
            }
            x += literal;
        }
        // The top row gets an end of line too, so the end of picture follows with the position one
        // row above the picture.
        out.insert(out.end(), {uint8_t{0}, uint8_t{0}});
    }
    out.insert(out.end(), {uint8_t{0}, uint8_t{1}});
    return out;
}

}  // namespace

TEST(UnpackRle8, SamplePictureUnpacksExactly) {
    std::vector<uint8_t> out(24, 0xAA);  // stale bytes must not survive
    ASSERT_TRUE(UnpackRle8(kSamplePacked, 5, 3, out));
    EXPECT_EQ(out, kSamplePixels);
}

TEST(UnpackRle8, EdgesOfTheRowAndTrailingBytesAreAccepted) {
    // A run that exactly fills the row, a delta onto the row end, an even absolute run (no pad),
    // an end of line after the top row, then junk after the end of picture.
    const std::vector<uint8_t> packed = {0x05, 0x04, 0x00, 0x00,              // row 0 full
                                         0x00, 0x02, 0x05, 0x00, 0x00, 0x00,  // to x 5, eol
                                         0x00, 0x04, 0x01, 0x02, 0x03, 0x04, 0x01, 0x08,  // row 2
                                         0x00, 0x00, 0x00, 0x01, 0xFF, 0x07};
    std::vector<uint8_t> out(24);
    ASSERT_TRUE(UnpackRle8(packed, 5, 3, out));
    // The delta and end of line pass over row 1 without setting a pixel, so its 8 bytes stay zero.
    const std::vector<uint8_t> expected = {4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0,
                                           0, 0, 0, 0, 1, 2, 3, 4, 8, 0, 0, 0};
    EXPECT_EQ(out, expected);
}

TEST(UnpackRle8, RoundTripsLongRunsAndLiterals) {
    const int width = 301, height = 7, stride = 304;
    std::vector<uint8_t> rows(stride * height, 0);
    // A fixed seed and unsigned arithmetic modulo 2^32 give the same picture on every run.
    uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 214013 + 2531011;
            // Row 2 is one long run; the others mix short runs and noise.
            rows[y * stride + x] = y == 2 ? 77 : static_cast<uint8_t>((state >> 16) % (y + 2));
        }
    }
    // Row 2 has 301 equal pixels, more than one command can hold, so it is encoded as runs of 255
    // and 46. The 3 padding bytes of each row are zero in the source and are compared as well.
    std::vector<uint8_t> out(rows.size());
    ASSERT_TRUE(UnpackRle8(Encode(rows, width, height), width, height, out));
    EXPECT_EQ(out, rows);
}

TEST(UnpackRle8, RefusesBadStreamsAndZeroFillsTheOutput) {
    // Cases that give no size use 5 × 3. Several sit one step past a limit: three ends of line
    // lead from row 0 to just above the top row, which the test above accepts, while a fourth, or
    // a run there, is refused. Likewise a delta of 6 passes the row end where 5 reaches it.
    const struct {
        std::string what;
        std::vector<uint8_t> packed;
        int32_t width = 5;
        int32_t height = 3;
    } cases[] = {
        {"encoded run past the row end", {0x06, 0x01, 0x00, 0x01}},
        {"run past the row end after pixels", {0x03, 0x01, 0x03, 0x02, 0x00, 0x01}},
        {"absolute run past the row end", {0x00, 0x06, 1, 2, 3, 4, 5, 6, 0x00, 0x01}},
        {"run above the last row", {0, 0, 0, 0, 0, 0, 0x01, 0x07, 0x00, 0x01}},
        {"absolute run above the last row", {0, 0, 0, 0, 0, 0, 0x00, 0x03, 1, 2, 3, 0, 0, 1}},
        {"end of line above the last row", {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01}},
        {"delta past the row end", {0x00, 0x02, 0x06, 0x00, 0x00, 0x01}},
        {"delta past the last row", {0x00, 0x02, 0x00, 0x04, 0x00, 0x01}},
        {"delta onto the top then a run", {0x00, 0x02, 0x00, 0x03, 0x01, 0x01, 0x00, 0x01}},
        {"empty stream", {}},
        {"no end of picture", {0x03, 0x01}},
        {"half a command", {0x03, 0x01, 0x02}},
        {"stream ends after the escape byte", {0x03, 0x01, 0x00}},
        {"delta cut off", {0x00, 0x02, 0x01}},
        {"absolute run cut off", {0x00, 0x04, 1, 2}},
        {"pad byte missing", {0x00, 0x03, 1, 2, 3}},
        {"width 0", kSamplePacked, 0, 3},
        {"negative width", kSamplePacked, -5, 3},
        {"height 0", kSamplePacked, 5, 0},
        {"top-down height", kSamplePacked, 5, -3},
        {"absurd height", kSamplePacked, 5, 1 << 20},
        {"absurd area", kSamplePacked, 16384, 16384},
    };
    for (const auto& c : cases) {
        // A 5 × 3 picture needs 24 of these 64 bytes, so those cases cannot fail for lack of room,
        // and the check also covers the bytes beyond the picture.
        std::vector<uint8_t> out(64, 0xAA);
        EXPECT_FALSE(UnpackRle8(c.packed, c.width, c.height, out)) << c.what;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint8_t b) { return b == 0; }))
            << c.what;
    }
}

TEST(UnpackRle8, RefusesAnOutputShorterThanThePicture) {
    // One byte short of the 24 that three rows of stride 8 need.
    std::vector<uint8_t> out(23, 0xAA);
    EXPECT_FALSE(UnpackRle8(kSamplePacked, 5, 3, out));
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint8_t b) { return b == 0; }));
}
