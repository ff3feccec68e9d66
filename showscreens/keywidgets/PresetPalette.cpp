/*
 * Fills a grid of nine pictures and draws it with picture 0 at the bottom left, as on a keypad.
 * PresetPalette picks its pictures by the codes in the index file's row for the current set,
 * StarPalette by the ids in the shared star table, without using the set index. Previous() and
 * Next() move the index and reload through the virtual Load().
 */
#include "showscreens/keywidgets/PresetPalette.hpp"

#include "showscreens/keyshells/KeyStarTable.hpp"
#include "showscreens/keyshells/PresetFiles.hpp"
#include "showscreens/keywidgets/WidgetPictures.hpp"

namespace showscreens {

namespace {
constexpr int32_t kCellCentre = 49;
}  // namespace

void PresetPalette::Load() {
    const std::optional<std::vector<uint8_t>> index = ReadDataFile(kPresetIndexFile);
    if (!index) return;
    // The count is taken over before the row is looked up, so the range of Next() follows the file
    // even when the row is missing.
    if (const std::optional<int32_t> count = ReadPresetSetCount(*index)) count_ = *count;
    // A row the file does not have keeps the pictures shown.
    const std::optional<PresetRow> row = ReadPresetRow(*index, index_);
    if (!row) return;
    const std::string base = KeyPicturePath("fn2_KeyPaletteSorbel");
    for (size_t k = 0; k < pictures_.size(); ++k) {
        // The first try is silent because a missing picture falls back to number 01; only a
        // failure of that one is reported.
        KeyPicture p = LoadPictureFile(base + TwoDigits(row->codes[k]) + ".bmp", false);
        if (!p) p = LoadPictureFile(base + "01.bmp", true);
        pictures_[k] = std::move(p);
    }
}

void StarPalette::Load() {
    const std::string base = KeyPicturePath("fn2_KeyPaletteHoshi");
    KeyStarTable& stars = KeyStars();
    for (size_t k = 0; k < pictures_.size(); ++k) {
        const int32_t id = stars.Id(static_cast<int32_t>(k));
        KeyPicture p = LoadPictureFile(base + TwoDigits(id) + "_l.bmp", false);
        if (!p) p = LoadPictureFile(base + "00_l.bmp", true);
        pictures_[k] = std::move(p);
    }
}

int32_t PresetPalette::Previous() {
    if (index_ <= 0) return 0;
    --index_;
    Reload();
    return 1;
}

int32_t PresetPalette::Next() {
    if (index_ + 1 >= count_) return 0;
    ++index_;
    Reload();
    return 1;
}

void PresetPalette::Free() {
    for (KeyPicture& p : pictures_) p.Release();
}

void PresetPalette::Draw(int32_t x, int32_t y) const {
    for (int32_t k = 0; k < static_cast<int32_t>(pictures_.size()); ++k) {
        const KeyPicture& p = pictures_[static_cast<size_t>(k)];
        if (!p) continue;
        // The picture's centre goes to the cell's centre: an 80 pixel wide picture 4 starts at x +
        // 102 + 49 - 40 = x + 111.
        const int32_t left = x + (k % 3) * kCell + kCellCentre - p.rect.right / 2;
        const int32_t top = y + (2 - k / 3) * kCell + kCellCentre - p.rect.bottom / 2;
        DrawKeyed(p, left, top);
    }
}

}  // namespace showscreens
