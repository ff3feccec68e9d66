// The key games' digits and counters as the program folder holds them, against the places the
// screens draw them at: three score digits on every high-score row's own box and in the name
// panel's 得点 box, the remaining-shells counter whole on the screen in the rhythm game and in
// free launching with its unit after the count, and everything drawn over the rhythm play in
// the palette entries that the play leaves alone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Fs.hpp"
#include "platform/media/Bmp.hpp"

namespace {

using platform::gdi::Bitmap8;

Bitmap8 Load(const std::string& file) {
    auto result = platform::gdi::LoadBmp8(
        platform::fs::Resolve("data\\sorb\\" + file, platform::fs::ProgramFolder()));
    EXPECT_TRUE(result.ok()) << file;
    return result.ok() ? std::move(result.value) : Bitmap8{};
}

uint8_t At(const Bitmap8& b, int x, int y) {
    return b.pixels[static_cast<size_t>(y) * static_cast<size_t>(b.width) + static_cast<size_t>(x)];
}

double Luminance(const Bitmap8& b, int x, int y) {
    const auto c = b.palette[At(b, x, y)];
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// Whether the rectangle lies inside the picture on the dark inside of a box: no pixel of a gold
// rim, of lettering or of a decoration under it.
bool InDarkBox(const Bitmap8& b, int x0, int y0, int w, int h) {
    if (x0 < 0 || y0 < 0 || x0 + w > b.width || y0 + h > b.height) return false;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            if (Luminance(b, x, y) > 60) return false;
        }
    }
    return true;
}

int BrightPixels(const Bitmap8& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) n += At(b, x, y) != 0 && Luminance(b, x, y) > 200 ? 1 : 0;
    }
    return n;
}

TEST(KeyWidgetLayoutTest, ScoreDigitsSitInTheHighScoreRowsAndTheNamePanelsBox) {
    const Bitmap8 digits = Load("keywidget\\numberscore.bmp");
    const Bitmap8 table = Load("keymode\\hiscoremain.bmp");  // drawn 70 pixels down
    const Bitmap8 panel = Load("keymode\\hiscorename.bmp");  // drawn at (0, 0)
    ASSERT_GT(digits.width, 0);
    const int w = digits.width / 10 * 3;
    const int h = digits.height;
    for (int i = 0; i < 20; ++i) {
        const int x = 177 + 248 * (i / 10);
        const int y = 95 + 40 * (i % 10) - 70;
        EXPECT_TRUE(InDarkBox(table, x, y, w, h)) << "row " << i;
        // The row's own box: the 226 × 34 rectangle the name entry blinks.
        EXPECT_GE(x, 248 * (i / 10) + 7);
        EXPECT_LE(x + w, 248 * (i / 10) + 7 + 226);
        EXPECT_LE(y + h, 40 * (i % 10) + 9 + 34);
    }
    EXPECT_TRUE(InDarkBox(panel, 573, 42, w, h));
}

TEST(KeyWidgetLayoutTest, RemainingCounterFitsBothPlacesWithItsUnitAfterTheCount) {
    const Bitmap8 frame = Load("keywidget\\remaining.bmp");
    const Bitmap8 digits = Load("keywidget\\numberremaining.bmp");
    ASSERT_GT(digits.width, 0);
    const int w = digits.width / 10 * 2;
    const int h = digits.height;
    // The rhythm game draws it at x 460: whole on the screen, the count on the panel.
    EXPECT_LE(460 + frame.width, 640);
    EXPECT_TRUE(InDarkBox(frame, 96, 38, w, h));
    EXPECT_GT(BrightPixels(frame, 96 + w, 38, frame.width, 38 + h), 20);
    EXPECT_EQ(BrightPixels(frame, 82, 38, 96, 38 + h), 0);
    // Free launching draws it at x 559: the screen's last column (frame column 80) lies in the
    // gap after the left part, which ends with its rim on the screen.
    for (int y = 0; y < frame.height; ++y) EXPECT_EQ(At(frame, 80, y), 0) << "row " << y;
    EXPECT_NE(At(frame, 70, frame.height / 2), 0);
}

TEST(KeyWidgetLayoutTest, PicturesOverTheRhythmPlayKeepToTheEntriesItLeavesAlone) {
    // The key games' palette lamps take entries 10-93, a night scene's picture 127-255; the
    // first marker's colour table is the play's palette.
    const Bitmap8 marker = Load("rhythm\\shootpoint0.bmp");
    for (const char* file : {"keywidget\\remaining.bmp", "keywidget\\numberremaining.bmp",
                             "rhythm\\shootpoint0.bmp", "rhythm\\shootpoint1.bmp"}) {
        const Bitmap8 b = Load(file);
        ASSERT_GT(b.width, 0) << file;
        int outside = 0;
        for (uint8_t p : b.pixels) outside += p != 0 && (p < 94 || p > 126) ? 1 : 0;
        EXPECT_EQ(outside, 0) << file;
        for (int e = 94; e <= 126; ++e) {
            EXPECT_EQ(b.palette[e].r, marker.palette[e].r) << file << " entry " << e;
            EXPECT_EQ(b.palette[e].g, marker.palette[e].g) << file << " entry " << e;
            EXPECT_EQ(b.palette[e].b, marker.palette[e].b) << file << " entry " << e;
        }
    }
}

}  // namespace
