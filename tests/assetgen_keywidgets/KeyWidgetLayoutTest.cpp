// The key games' digits, letters and counters as the program folder holds them, against the places
// the screens draw them at: three score digits on every high-score row's own box and in the name
// panel's 得点 box, the names' letters on their rows with room to the rims, free launching's
// night-scene chooser over the start menu it shares with the rhythm game, the remaining-shells
// counter whole on the screen in the rhythm game and in free launching with its unit after the
// count, and everything drawn over the rhythm play in the palette entries that the play leaves
// alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "tests/support/ProgramPictures.hpp"

namespace {

using testpictures::At;
using testpictures::Bitmap8;
using testpictures::Load;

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

// The first and last rows of the rectangle with a bright pixel (lettering's fill, a gold rim).
std::pair<int, int> BrightRows(const Bitmap8& b, int x0, int y0, int x1, int y1) {
    int first = -1, last = -1;
    for (int y = y0; y < y1; ++y) {
        if (BrightPixels(b, x0, y, x1, y + 1) == 0) continue;
        if (first < 0) first = y;
        last = y;
    }
    return {first, last};
}

// Where the row's top rim ends and its bottom rim begins at column x of the table picture.
std::pair<int, int> RowInside(const Bitmap8& table, int x, int rowTop) {
    int y = rowTop;
    while (Luminance(table, x, y) > 60) ++y;
    int bottom = rowTop + 33;
    while (Luminance(table, x, bottom) > 60) --bottom;
    return {y, bottom + 1};
}

TEST(KeyWidgetLayoutTest, NamesSitOnTheirHighScoreRowsWithRoomAboveAndTheScoresRoomBelow) {
    const Bitmap8 letters = Load("keywidget\\alphabetsmall.bmp");
    const Bitmap8 digits = Load("keywidget\\numberscore.bmp");
    const Bitmap8 table = Load("keymode\\hiscoremain.bmp");  // drawn 70 pixels down
    ASSERT_GT(letters.width, 0);
    ASSERT_GT(digits.width, 0);
    const int cw = letters.width / 7, ch = letters.height / 4;
    // The small letters are drawn opaque: their ground is the row's own inside.
    const auto ground = letters.palette[At(letters, 0, 0)];
    // How far the letters' and the digits' fill reach into their cells.
    int letterTop = ch;
    for (int row = 0; row < 4; ++row) {
        const auto [first, last] = BrightRows(letters, 0, row * ch, letters.width, (row + 1) * ch);
        if (first >= 0) letterTop = std::min(letterTop, first - row * ch);
    }
    const int digitBottom = BrightRows(digits, 0, 0, digits.width, digits.height).second;
    for (const int i : {0, 9, 10, 19}) {
        const int nameX = 56 + 248 * (i / 10), nameY = 81 + 40 * (i % 10) - 70;
        const int scoreY = 95 + 40 * (i % 10) - 70;
        const int rowTop = 40 * (i % 10) + 9;
        for (int k = 0; k < 8; ++k) {
            const auto under = table.palette[At(table, nameX + 15 * k + cw / 2, nameY + ch / 2)];
            EXPECT_EQ(under.r, ground.r) << "row " << i << " letter " << k;
            EXPECT_EQ(under.g, ground.g) << "row " << i << " letter " << k;
            EXPECT_EQ(under.b, ground.b) << "row " << i << " letter " << k;
        }
        // Six rows at least between a rim and the lettering's fill: its dark outline, then the
        // row's own colour.
        const auto [insideTop, insideBottom] = RowInside(table, nameX + 60, rowTop);
        EXPECT_GE(nameY + letterTop - insideTop, 6) << "row " << i;
        EXPECT_GE(insideBottom - (scoreY + digitBottom + 1), 6) << "row " << i;
    }
}

TEST(KeyWidgetLayoutTest, FreeLaunchingsChooserHoldsItsArrowsAndCoversTheRhythmTitle) {
    // Free launching draws the chooser at (394, 108) over the start menu it shares with the
    // rhythm game, and its arrows at (403, 136) and (593, 136).
    const Bitmap8 chooser = Load("keywidget\\scene.bmp");
    const Bitmap8 menu = Load("rhythm\\startmain.bmp");
    const Bitmap8 arrow = Load("compose\\startbutton3.bmp");
    ASSERT_GT(chooser.width, 0);
    ASSERT_GT(arrow.width, 0);
    const int right = 394 + chooser.width, bottom = 108 + chooser.height;
    EXPECT_LE(right, 640);
    EXPECT_GE(right, 593 + arrow.width / 3);
    EXPECT_GE(bottom, 136 + arrow.height);
    // The rhythm game's title, right of the set well and above the hints, lies under it.
    const auto [first, last] = BrightRows(menu, 400, 185, 640, 245);
    ASSERT_GE(first, 0);
    EXPECT_EQ(BrightPixels(menu, right, 185, 640, 245), 0);
    EXPECT_LT(last, bottom);
    EXPECT_GE(first, 108);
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
