/*
 * Checks the copy that draws a lamp sprite into a destination surface while moving its colour
 * indices to another bank. A rectangle that fits is drawn with the key pixels left out; one that
 * does not fit is refused whole rather than clipped.
 */
#include <gtest/gtest.h>

#include "engine/pictures/LampBank.hpp"

using platform::display::BlitResult;
using platform::display::Rect;
using platform::display::Surface;

namespace {

// A 4 × 1 lamp sprite: transparent, 16, 21, 250.
Surface LampSprite() {
    Surface s(4, 1);
    const uint8_t row[] = {0, 16, 21, 250};
    std::copy(std::begin(row), std::end(row), s.pixels());
    s.SetColorKey(0);
    return s;
}

TEST(CopyToLampBank, ShiftsIndicesBySixPerBankAndSkipsTheKey) {
    struct Case {
        int32_t bank;
        uint8_t expected[4];
    };
    // The shift is 6 × (bank − 1), modulo 256: bank 0 turns 16 into 10, and bank 3 turns 250 into
    // 262 − 256 = 6. The key is compared before the shift, so a pixel that wraps to 0 is still
    // written, while the sprite's own 0 leaves the 99.
    const Case cases[] = {
        {1, {99, 16, 21, 250}},
        {3, {99, 28, 33, 6}},
        {0, {99, 10, 15, 244}},
        {2, {99, 22, 27, 0}},  // 250 + 6 wraps to 0
    };
    const Surface sprite = LampSprite();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        Surface dst(8, 3);
        dst.view().Fill(99);
        EXPECT_EQ(engine::CopyToLampBank(dst, 2, 1, sprite, Rect{0, 0, 4, 1}, c.bank),
                  BlitResult::Ok);
        for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(dst.view().at(2 + x, 1), c.expected[x]) << x;
        EXPECT_EQ(dst.view().at(1, 1), 99);
        EXPECT_EQ(dst.view().at(6, 1), 99);
    }
}

TEST(CopyToLampBank, RectanglesOutsideEitherSurfaceDrawNothing) {
    const Surface sprite = LampSprite();
    Surface dst(8, 3);
    const struct {
        int32_t x, y;
        Rect src;
    } cases[] = {
        {5, 0, {0, 0, 4, 1}},   // past the right edge
        {-1, 0, {0, 0, 4, 1}},  // left of it
        {0, 3, {0, 0, 4, 1}},   // below
        {0, 0, {1, 0, 5, 1}},   // source past its edge
        {0, 0, {2, 0, 2, 1}},   // empty
        {0x7FFFFFF0, 0, {0, 0, 4, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::CopyToLampBank(dst, c.x, c.y, sprite, c.src, 1), BlitResult::InvalidRect);
    }
    // The sprite's visible pixels are not 0, so a single drawn pixel would show here.
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(dst.view().at(x, y), 0);
}

}  // namespace
