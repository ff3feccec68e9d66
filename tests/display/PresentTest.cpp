/*
 * Covers the steps that take an 8-bit frame out of the program: conversion to 32-bit colour,
 * hashing, and capture as BMP files. Conversion and hashing are tried with rows wider than the
 * picture, because padding must be neither written nor counted. The capture tests go from the
 * frame list's text to a file that is loaded back and compared with the frame and its palette.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/media/Bmp.hpp"
#include "platform/media/Capture.hpp"
#include "platform/media/FrameHash.hpp"
#include "platform/media/PaletteConvert.hpp"

namespace platform::display {
namespace {

// Red alone tells all 256 entries apart, so a wrong lookup always shows. Blue wraps: entry 100 is
// {100, 155, 188}, as 700 - 512 = 188.
Palette Ramp() {
    Palette p{};
    for (int i = 0; i < 256; ++i) {
        p[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                static_cast<uint8_t>(i * 7)};
    }
    return p;
}

TEST(PaletteConvert, EveryIndexBecomesItsOpaqueColour) {
    const Palette palette = Ramp();
    Surface src(256, 3);
    // The sum wraps, so each row is the ramp moved along by one: at x = 255, y = 1 the index is 0.
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 256; ++x) src.view().at(x, y) = static_cast<uint8_t>(x + y);
    // A destination pitch wider than the row: the padding must stay untouched.
    constexpr int32_t kPitchPixels = 260;
    std::vector<uint32_t> out(static_cast<size_t>(kPitchPixels) * 3, 0xDEADBEEF);
    // The pitch is passed in bytes, 260 * 4 = 1040, while the checks below index the output in
    // pixels.
    ConvertToArgb(src.view(), MakeArgbTable(palette), out.data(), kPitchPixels * 4);
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 256; ++x) {
            const Rgb& c = palette[static_cast<uint8_t>(x + y)];
            // Index 1, for example, has the colour {1, 254, 7} and must come out as 0xFF01FE07.
            const uint32_t expected = 0xFF000000u | (c.r << 16) | (c.g << 8) | c.b;
            ASSERT_EQ(out[y * kPitchPixels + x], expected) << x << "," << y;
        }
        EXPECT_EQ(out[y * kPitchPixels + 256], 0xDEADBEEFu);
    }
}

TEST(FrameHash, FollowsPixelsAndPaletteButNotPadding) {
    Palette palette = Ramp();
    std::vector<uint8_t> a(8 * 4, 1), b(10 * 4, 1);  // same 8×4 picture, pitch 8 and 10
    b[8] = 99;                                       // padding byte of row 0
    const SurfaceView va(a.data(), 8, 8, 4), vb(b.data(), 10, 8, 4);
    const uint64_t base = FrameHash(va, palette);
    EXPECT_EQ(FrameHash(vb, palette), base);

    a[5] = 2;
    EXPECT_NE(FrameHash(va, palette), base);
    // Put back first, so that the next difference can come only from the palette.
    a[5] = 1;
    palette[200].g ^= 1;  // an entry no pixel uses still counts
    EXPECT_NE(FrameHash(va, palette), base);
}

TEST(Capture, FrameListParsing) {
    EXPECT_EQ(ParseFrameList("1,30, 60"), (std::set<uint64_t>{1, 30, 60}));
    EXPECT_EQ(ParseFrameList("7"), (std::set<uint64_t>{7}));
    // One bad item refuses the whole list: "1,,2" is not read as 1 and 2. A space after a comma,
    // as in the first list above, is accepted.
    for (const char* bad : {"", ",", "1,,2", "a", "1;2", "-1", "3,"}) {
        EXPECT_FALSE(ParseFrameList(bad).has_value()) << bad;
    }
}

TEST(Capture, WritesOnlyListedFramesAsEightBitBmpsWithTheirPalette) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "capture_test";
    std::filesystem::remove_all(folder);
    const CaptureConfig config{folder, {2}};
    Surface frame(640, 480);
    // Two marks in different rows and columns: BMP files usually store the bottom row first, and a
    // flipped picture would move them.
    frame.view().at(10, 20) = 5;
    frame.view().at(639, 479) = 250;
    const Palette palette = Ramp();

    // True means that nothing failed, not that a file was written: frame 1 is not listed and is
    // skipped.
    ASSERT_TRUE(CaptureFrameIfListed(config, 1, frame.view(), palette));
    EXPECT_FALSE(std::filesystem::exists(CaptureFilePath(folder, 1)));
    ASSERT_TRUE(CaptureFrameIfListed(config, 2, frame.view(), palette));
    const auto path = CaptureFilePath(folder, 2);
    EXPECT_EQ(path.filename(), "frame_000002.bmp");

    const auto loaded = gdi::LoadBmp8(path);
    ASSERT_TRUE(loaded.ok()) << gdi::BmpErrorText(loaded.error);
    ASSERT_EQ(loaded.value.width, 640);
    ASSERT_EQ(loaded.value.height, 480);
    EXPECT_EQ(loaded.value.palette, palette);
    EXPECT_EQ(loaded.value.pixels,
              std::vector<uint8_t>(frame.pixels(), frame.pixels() + 640 * 480));
}

}  // namespace
}  // namespace platform::display
