/*
 * Loads and draws the composer's stars, colour swatches, marks and cursor. Prepare() must run
 * first; it reads the star ids once, while DrawShell() asks the star table for the colours at
 * every call. After a change of the table the star pictures therefore need another Prepare(), or
 * stars and swatches would disagree. The draw calls take the same origin plus fixed offsets per
 * slot.
 */
#include "showscreens/keywidgets/TypicalDisplay.hpp"

#include "engine/core/EngineGlobals.hpp"
#include "engine/surfaces/Blits.hpp"
#include "showscreens/keyshells/KeyStarTable.hpp"
#include "showscreens/keywidgets/WidgetPictures.hpp"

namespace showscreens {

namespace {
constexpr int32_t kPaletteCell = 51;
constexpr int32_t kPaletteLeft = 14;
constexpr int32_t kPaletteTop = 8;
constexpr int32_t kPaletteStars = 9;
constexpr int32_t kBodyStrips = 4;  // strips 0-2 for the body layers, 3 for every tail slot

// The eleven swatch pictures of strip `base`, side by side in one surface.
KeyPicture BuildStrip(const std::string& base) {
    std::array<KeyPicture, TypicalDisplay::kColours> cells;
    for (size_t c = 0; c < cells.size(); ++c) {
        cells[c] = LoadPictureFile(base + ColourSuffixes[c] + ".bmp", true);
    }
    // The first swatch sets the cell size for all eleven, so without it the strip stays empty and
    // draws nothing.
    const int32_t w = cells[0].rect.right;
    const int32_t h = cells[0].rect.bottom;
    KeyPicture strip;
    if (!cells[0] || w <= 0 || h <= 0) return strip;
    strip.surface = engine::Engine::CreateSurface(w * TypicalDisplay::kColours, h);
    // Index 0 has to be transparent on the joined surface as well, because DrawShell() draws its
    // cells keyed.
    strip.surface->SetColorKey(0);
    strip.rect = {0, 0, w * TypicalDisplay::kColours, h};
    for (size_t c = 0; c < cells.size(); ++c) {
        // A missing swatch leaves its place unfilled, so the later ones still sit at their colour
        // code.
        if (!cells[c]) continue;
        (void)engine::BltClippedToRect(*strip.surface, static_cast<int32_t>(c) * w, 0, strip.rect,
                                       *cells[c].surface, cells[c].rect);
    }
    return strip;
}

}  // namespace

void TypicalDisplay::Prepare() {
    BlankScreen();
    const std::string base = KeyPicturePath("fn2_KeyTypicalHoshi");
    KeyStarTable& stars = KeyStars();
    for (size_t k = 0; k < stars_.size(); ++k) {
        stars_[k] =
            LoadPictureFile(base + TwoDigits(stars.Id(static_cast<int32_t>(k))) + "_s.bmp", true);
    }
    frame_ = LoadKeyPicture("fn2_KeyTypicalMark");
    mistake_ = LoadKeyPicture("fn2_KeyTypicalMistake");
    cursor_ = LoadKeyPicture("fn2_KeyTypicalCursor");
    for (int32_t j = 0; j < kBodyStrips; ++j) {
        strips_[static_cast<size_t>(j)] =
            BuildStrip(KeyPicturePath("fn2_KeyTypicalTypical") + std::to_string(j));
    }
}

void TypicalDisplay::DrawPalette(int32_t x, int32_t y) const {
    for (int32_t k = 0; k < kPaletteStars; ++k) {
        // Star 7 is in column 1 of the top row, at x + 65, y + 8.
        DrawKeyed(stars_[static_cast<size_t>(k)], x + (k % 3) * kPaletteCell + kPaletteLeft,
                  y + (2 - k / 3) * kPaletteCell + kPaletteTop);
    }
}

void TypicalDisplay::DrawShell(int32_t x, int32_t y,
                               const std::array<uint8_t, kSlots>& symbols) const {
    const KeyStarTable& stars = KeyStars();
    for (size_t k = 0; k < symbols.size(); ++k) {
        const int32_t s = symbols[k];
        // Only the nine palette stars have pictures; any other symbol is an empty slot.
        if (s >= kPaletteStars) continue;
        DrawKeyed(stars_[static_cast<size_t>(s)], x + SlotPositions[k][0], y + SlotPositions[k][1]);
        // Slots 0 to 2 use their own strips, slots 3 to 5 all use strip 3.
        const KeyPicture& strip = strips_[k < 4 ? k : 3];
        const int32_t c = stars.ColourCode(s);
        const int32_t w = strip.rect.right;
        // The strip is eleven cells wide, so the division is exact: with 30 pixel swatches the
        // strip is 330 wide and colour 4 spans 120 to 150. The colour code must be 0 to 10 to stay
        // inside it.
        const platform::display::Rect cell{w * c / kColours, 0, w * (c + 1) / kColours,
                                           strip.rect.bottom};
        DrawCellKeyed(strip, cell, x + SwatchPositions[k][0], y + SwatchPositions[k][1]);
    }
    // The frame comes last, so it lies over the stars and swatches.
    DrawKeyed(frame_, x, y);
}

void TypicalDisplay::DrawMarks(int32_t x, int32_t y,
                               const std::array<int32_t, kSlots>& marks) const {
    for (size_t k = 0; k < marks.size(); ++k) {
        // Only the value 1 draws a mark; other values leave the slot as it is.
        if (marks[k] == 1) DrawKeyed(mistake_, x + SlotPositions[k][0], y + SlotPositions[k][1]);
    }
}

void TypicalDisplay::DrawCursor(int32_t x, int32_t y, int32_t n) const {
    // An n outside 0 to 5 draws no cursor, which also guards the table lookup below.
    if (n < 0 || n >= kSlots) return;
    const auto& at = CursorPositions[static_cast<size_t>(n)];
    DrawKeyed(cursor_, x + at[0], y + at[1]);
}

void TypicalDisplay::Free() {
    for (KeyPicture& p : stars_) p.Release();
    frame_.Release();
    mistake_.Release();
    cursor_.Release();
    for (KeyPicture& p : strips_) p.Release();
}

}  // namespace showscreens
