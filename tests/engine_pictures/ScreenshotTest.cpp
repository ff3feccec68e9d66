/*
 * Checks the bitmap encoder twice over: once on the bytes in memory and once on the file it saves.
 * Both tests feed it the same generated 640 × 480 screen and palette, whose values can be
 * recomputed from position, so a shifted row, column or colour shows up. The first test reads
 * header, colour table and pixels at fixed offsets; the second decodes the saved file and compares
 * single pixels with the screen.
 */
#include <gtest/gtest.h>

#include "engine/pictures/Screenshot.hpp"
#include "tests/engine_pictures/PictureTestSupport.hpp"

using namespace engine_test;

namespace {

// Values run from 1 to 200, never 0, so a screen row copied into the band below row 399 cannot
// pass for index 0.
platform::display::Surface Screen() {
    platform::display::Surface s(640, 480);
    for (int32_t y = 0; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x)
            s.view().at(x, y) = static_cast<uint8_t>(1 + (x + y) % 200);
    return s;
}

platform::display::Palette Colours() {
    platform::display::Palette p;
    for (size_t i = 0; i < 256; ++i)
        p[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i / 2),
                static_cast<uint8_t>(255 - i)};
    return p;
}

TEST(Screenshot, FileHoldsTheTopRowsBottomUpAboveABandOfIndexZero) {
    const auto screen = Screen();
    const std::vector<uint8_t> f = engine::EncodeScreenshot(screen.view(), Colours());
    // 14 + 40 header bytes, 256 × 4 colour bytes and 640 × 480 pixels: 54 + 1024 + 307200. A width
    // of 640 needs no row padding.
    ASSERT_EQ(f.size(), 308278u);

    EXPECT_EQ(f[0], 'B');
    EXPECT_EQ(f[1], 'M');
    EXPECT_EQ(GetU32(f, 2), 308278u);
    EXPECT_EQ(GetU32(f, 6), 0u);  // both reserved words
    EXPECT_EQ(GetU32(f, 10), 1078u);
    EXPECT_EQ(GetU32(f, 14), 40u);
    EXPECT_EQ(GetU32(f, 18), 640u);
    EXPECT_EQ(GetU32(f, 22), 480u);
    EXPECT_EQ(GetU16(f, 26), 1);
    EXPECT_EQ(GetU16(f, 28), 8);
    for (size_t at = 30; at < 54; ++at) EXPECT_EQ(f[at], 0) << at;  // every other field 0

    // Colour table as blue, green, red, 0.
    EXPECT_EQ(f[54 + 4 * 10 + 0], 245);
    EXPECT_EQ(f[54 + 4 * 10 + 1], 5);
    EXPECT_EQ(f[54 + 4 * 10 + 2], 10);
    EXPECT_EQ(f[54 + 4 * 10 + 3], 0);

    // File row r holds picture row 479 − r; screen rows 0-399, then index 0.
    const auto fileRow = [&](int32_t pictureRow) { return &f[1078 + (479 - pictureRow) * 640]; };
    for (int32_t y = 0; y < 480; ++y) {
        // Steps of 71 give ten columns, 0 to 639, so both edges are compared.
        for (int32_t x = 0; x < 640; x += 71) {
            const uint8_t expected = y < 400 ? screen.view().at(x, y) : 0;
            ASSERT_EQ(fileRow(y)[x], expected) << x << "," << y;
        }
    }
}

TEST(Screenshot, WritesCaptureBmpInTheCurrentFolderOverAnOldOne) {
    InFreshFolder folder("screenshot");
    ASSERT_TRUE(folder.ok());
    WriteBytes(folder.folder() / "capture.BMP", {1, 2, 3});
    const auto screen = Screen();
    ASSERT_TRUE(engine::SaveScreenshot(screen.view(), Colours()));

    // Written over the file already there, under its spelling: no second file.
    EXPECT_FALSE(std::filesystem::exists(folder.folder() / "Capture.bmp"));
    const auto decoded = platform::gdi::LoadBmp8(folder.folder() / "capture.BMP");
    ASSERT_TRUE(decoded.ok()) << platform::gdi::BmpErrorText(decoded.error);
    EXPECT_EQ(decoded.value.width, 640);
    EXPECT_EQ(decoded.value.height, 480);
    // Decoded rows run top down: (7, 5) holds 1 + 12 = 13.
    EXPECT_EQ(decoded.value.pixels[5 * 640 + 7], screen.view().at(7, 5));
    EXPECT_EQ(decoded.value.pixels[399 * 640 + 7], screen.view().at(7, 399));
    EXPECT_EQ(decoded.value.pixels[400 * 640 + 7], 0);
    EXPECT_EQ(std::filesystem::file_size(folder.folder() / "capture.BMP"), 308278u);
}

}  // namespace
