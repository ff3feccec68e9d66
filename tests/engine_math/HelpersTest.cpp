/*
 * Checks three small helpers at their edges: rectangle sizes and centring, palette copies clamped
 * to both ranges, and the release of an owned object.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>

#include "engine/math/PaletteCopy.hpp"
#include "engine/math/RectMath.hpp"
#include "engine/math/ReleaseObject.hpp"

using namespace engine;
using platform::display::Palette;
using platform::display::Rect;
using platform::display::Rgb;

TEST(RectMath, WidthHeightAndCentring) {
    struct Case {
        Rect r;
        int32_t width, height, centredX, centredY;
    };
    // Centring subtracts half the size from 320 and 240, the middle of a 640 × 480 screen: width
    // 101 gives 320 - 50 = 270.
    const Case cases[] = {
        {{0, 0, 100, 10}, 100, 10, 270, 235},
        {{0, 0, 101, 11}, 101, 11, 270, 235},  // the odd pixel goes right and down
        {{10, 20, 110, 70}, 100, 50, 270, 215},
        {{0, 0, 640, 480}, 640, 480, 0, 0},
        {{0, 0, 0, 0}, 0, 0, 320, 240},
        {{101, 0, 0, 0}, -101, 0, 370, 240},  // −101 / 2 truncates to −50
        {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
         INT32_MAX,
         INT32_MAX,
         320 - INT32_MAX / 2,
         240 - INT32_MAX / 2},  // saturates instead of overflowing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetRectWidth(c.r), c.width);
        EXPECT_EQ(GetRectHeight(c.r), c.height);
        EXPECT_EQ(CenteredX(c.r), c.centredX);
        EXPECT_EQ(CenteredY(c.r), c.centredY);
    }
}

namespace {
// Values wrap at 256, so base 100 differs from base 0 at every index and a copied entry cannot
// pass for an untouched one.
Palette Numbered(uint8_t base) {
    Palette p{};
    for (size_t i = 0; i < p.size(); ++i) {
        const auto v = static_cast<uint8_t>(base + i);
        p[i] = {v, static_cast<uint8_t>(v + 1), static_cast<uint8_t>(v + 2)};
    }
    return p;
}
}  // namespace

TEST(CopyPaletteEntries, CopiesExactlyNIntoTheRange) {
    const Palette source = Numbered(0);
    Palette dest = Numbered(100);
    const Palette before = dest;
    // Both windows start at 127, so exactly the entries 127 to 136 may change.
    const std::span<Rgb> tail = std::span<Rgb>(dest).subspan(127);
    EXPECT_EQ(CopyPaletteEntries(tail, std::span<const Rgb>(source).subspan(127), 10), 10u);
    for (size_t i = 0; i < dest.size(); ++i) {
        EXPECT_EQ(dest[i], (i >= 127 && i < 137) ? source[i] : before[i]) << i;
    }
    EXPECT_EQ(CopyPaletteEntries(dest, source, 0), 0u);
}

TEST(CopyPaletteEntries, NeverRunsPastEitherRange) {
    const Palette source = Numbered(0);
    Palette dest = Numbered(100);
    // 300 asked, only 6 fit the destination window and 129 remain in the source.
    EXPECT_EQ(CopyPaletteEntries(std::span<Rgb>(dest).subspan(250), source, 300), 6u);
    // Here the source is the shorter side: 256 - 200 = 56 entries, so index 55 is the last written
    // and 56 keeps its value.
    EXPECT_EQ(CopyPaletteEntries(dest, std::span<const Rgb>(source).subspan(200), 300), 56u);
    EXPECT_EQ(dest[55], source[255]);
    EXPECT_EQ(dest[56], Numbered(100)[56]);
}

TEST(CopyPaletteEntries, OverlappingRangesCopyAsIfBuffered) {
    Palette p = Numbered(0);
    const Palette original = p;
    // The destination lies one entry after the source. A plain forward copy would read entries it
    // had just overwritten and spread p[0] over the range.
    EXPECT_EQ(CopyPaletteEntries(std::span<Rgb>(p).subspan(1), p, 100), 100u);
    for (size_t i = 1; i <= 100; ++i) EXPECT_EQ(p[i], original[i - 1]) << i;
}

TEST(ReleaseComObject, DestroysOnceAndEmptiesTheOwner) {
    int destroyed = 0;
    // The destructor counts, so a second destruction would show as 2.
    struct Tracked {
        int* counter;
        ~Tracked() { ++*counter; }
    };
    auto owner = std::make_unique<Tracked>(&destroyed);
    ReleaseComObject(owner);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(destroyed, 1);
    ReleaseComObject(owner);  // empty: nothing
    EXPECT_EQ(destroyed, 1);
}
