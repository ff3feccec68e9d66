/*
 * Cuts letters and digits out of strip pictures, whose measured size gives the cell size. Load()
 * has to come before drawing, and an empty picture draws nothing.
 */
#include "showscreens/keywidgets/KeyStrips.hpp"

#include "showscreens/keywidgets/WidgetPictures.hpp"

namespace showscreens {

namespace {
constexpr int32_t kLetterColumns = 7;
constexpr int32_t kLetterRows = 4;
constexpr int32_t kDigitCells = 10;
}  // namespace

void AlphabetStrip::Load() {
    picture_ = LoadKeyPicture(key_);
    cell_ = {0, 0, picture_.rect.right / kLetterColumns, picture_.rect.bottom / kLetterRows};
}

void AlphabetStrip::DrawLetter(int32_t x, int32_t y, char letter) const {
    if (letter < 'a' || letter > 'z') return;
    const int32_t cell = letter - 'a';
    const int32_t w = cell_.right;
    const int32_t h = cell_.bottom;
    // "j" is cell 9, so it lies in column 2 of row 1.
    const int32_t left = (cell % kLetterColumns) * w;
    const int32_t top = (cell / kLetterColumns) * h;
    DrawCellOpaque(picture_, {left, top, left + w, top + h}, x, y);
}

void DigitStrip::Load() { picture_ = LoadKeyPicture(key_); }

void DigitStrip::DrawNumber(int32_t x, int32_t y, int32_t n, int32_t digits) const {
    if (n < 0 || digits <= 0) return;
    const int32_t w = CellWidth();
    const int32_t h = picture_.rect.bottom;
    int32_t value = n;
    // Digits are taken from the right. With two digits, 7 draws only a 7 in the second place, 123
    // draws "23" and 105 draws "05".
    for (int32_t k = digits - 1; k >= 0; --k) {
        const int32_t d = value % 10;
        // Leading zeros stay blank; the last digit always shows.
        if (k == digits - 1 || value != 0) {
            DrawCellKeyed(picture_, {d * w, 0, d * w + w, h}, x + k * w, y);
        }
        value /= 10;
    }
}

void ScoreDigitStrip::Load() {
    DigitStrip::Load();
    // The base Load() is named explicitly above because this override would otherwise call itself.
    SetPaletteFromKeyPicture(Key());
}

}  // namespace showscreens
