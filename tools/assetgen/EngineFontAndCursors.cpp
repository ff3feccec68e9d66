// Generates the engine's digit font (16 × 16 cells: digits 0-9, then the minus sign) and its
// cursor pictures, drawn in the display palette's interface colours over the transparent index 0.
#include <array>
#include <cstdio>
#include <string_view>

#include "platform/media/Bmp.hpp"
#include "tools/assetgen/AssetFiles.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/EngineAssetNames.hpp"
#include "tools/assetgen/EnginePalettes.hpp"

namespace {

using namespace assetgen::engine_assets;

// A glyph fills the cell's height exactly: 7 rows doubled make 14, and the outline adds one row
// above and one below. Across, 10 doubled columns and two of outline leave two clear columns on
// each side, so neighbouring digits never touch.
constexpr int kCell = 16;

// 5 × 7 glyphs, '#' lit; drawn twice as large with a one-pixel outline.
constexpr std::array<std::array<std::string_view, 7>, 11> kGlyphs = {{
    {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "},
    {"  #  ", " ##  ", "# #  ", "  #  ", "  #  ", "  #  ", "#####"},
    {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"},
    {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "},
    {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "},
    {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "},
    {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "},
    {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "},
    {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "},
    {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "},
    {"     ", "     ", "     ", "#####", "     ", "     ", "     "},
}};

// The picture starts as index 0 throughout, the transparent key, which Outline also takes to mean
// free to draw on.
platform::gdi::Bitmap8 Blank(int width, int height) {
    platform::gdi::Bitmap8 b;
    b.width = width;
    b.height = height;
    b.palette = EngineDisplayPalette();
    b.pixels.assign(static_cast<size_t>(width * height), 0);
    return b;
}

// There is no bounds check: rows follow each other without padding, so an x past the width lands
// in the next row. Callers must keep x and y inside the picture.
uint8_t& At(platform::gdi::Bitmap8& b, int x, int y) {
    return b.pixels[static_cast<size_t>(y * b.width + x)];
}

// Puts an outline of `outline` around every pixel of `body` in the picture.
void Outline(platform::gdi::Bitmap8& b, uint8_t body, uint8_t outline) {
    // The tests read a copy taken before any outline is drawn, so the ring stays one pixel wide
    // even if both colours were the same index.
    const auto source = b.pixels;
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            if (source[static_cast<size_t>(y * b.width + x)] != 0) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    // The range tests must come before the lookup: at x = 0 the neighbour at -1
                    // would otherwise be read from the end of the row above. Diagonal neighbours
                    // count too, so corners are closed.
                    near = nx >= 0 && ny >= 0 && nx < b.width && ny < b.height &&
                           source[static_cast<size_t>(ny * b.width + nx)] == body;
                }
            }
            if (near) At(b, x, y) = outline;
        }
    }
}

platform::gdi::Bitmap8 DigitFont() {
    platform::gdi::Bitmap8 b = Blank(kCell * static_cast<int>(kGlyphs.size()), kCell);
    for (size_t g = 0; g < kGlyphs.size(); ++g) {
        const int left = static_cast<int>(g) * kCell + 3;
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                if (kGlyphs[g][static_cast<size_t>(row)][static_cast<size_t>(col)] != '#') continue;
                // k runs over the 2 × 2 block of one lit dot. The top dot of the digit 1 (g = 1,
                // row 0, col 2) has left = 19 and fills x 23-24, y 1-2.
                for (int k = 0; k < 4; ++k)
                    At(b, left + col * 2 + k % 2, 1 + row * 2 + k / 2) = kIndexWhite;
            }
        }
    }
    Outline(b, kIndexWhite, kIndexOutline);
    return b;
}

// The arrow: rows of the classic pointer, '#' body.
constexpr std::array<std::string_view, 17> kArrow = {
    "#          ", "##         ", "###        ", "####       ", "#####      ", "######     ",
    "#######    ", "########   ", "#########  ", "########## ", "######     ", "### ###    ",
    "##  ###    ", "#    ###   ", "     ###   ", "      ###  ", "      ###  ",
};

// The arrow is shifted by one pixel each way so that its tip, at (1, 1), has room for the outline
// in row 0 and column 0. The body index must not be 0, or Outline would fill the whole background.
platform::gdi::Bitmap8 Cursor(uint8_t body) {
    platform::gdi::Bitmap8 b = Blank(32, 32);
    for (size_t row = 0; row < kArrow.size(); ++row) {
        for (size_t col = 0; col < kArrow[row].size(); ++col) {
            if (kArrow[row][col] == '#')
                At(b, static_cast<int>(col) + 1, static_cast<int>(row) + 1) = body;
        }
    }
    Outline(b, body, kIndexOutline);
    return b;
}

}  // namespace

ASSETGEN_GENERATOR(engine_digits_and_cursors) {
    bool ok = assetgen::SaveBitmap8(EnginePicturePath(programFolder, kDigitFont), DigitFont());
    // The save stands before "&& ok" so that it still runs after an earlier failure: every picture
    // is tried, and one failure makes the result false.
    ok =
        assetgen::SaveBitmap8(EnginePicturePath(programFolder, kCursors[0]), Cursor(kIndexWhite)) &&
        ok;
    ok = assetgen::SaveBitmap8(EnginePicturePath(programFolder, kCursors[1]), Cursor(kIndexGold)) &&
         ok;
    ok = assetgen::SaveBitmap8(EnginePicturePath(programFolder, kCursors[2]),
                               Cursor(kIndexLightGrey)) &&
         ok;
    ok = assetgen::SaveBitmap8(EnginePicturePath(programFolder, kCursors[3]), Cursor(kIndexCyan)) &&
         ok;
    return ok;
}
