// The key-launch games' widget pictures, in the key modes' master palette: the letter and digit
// strips, the preset pictures of every code the preset index uses, both pictures of every key
// star (large for the palette, small for the composer), the composer's frame, mark, cursor and
// colour swatches, the timer and remaining-shells frames, the fifteen comment pictures and the
// night-scene chooser.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/KeyModeArt.hpp"
#include "tools/assetgen/KeyWidgetNames.hpp"
#include "tools/assetgen/RhythmNames.hpp"

namespace {

using assetgen::hub::Colour;
using assetgen::show_screens::CoveredPicture;
using assetgen::show_screens::Lettering;
using assetgen::show_screens::SpriteCanvas;
namespace kw = assetgen::key_widgets;
namespace km = assetgen::key_modes;

constexpr std::string_view kGothic = assetgen::show_screens::kGothic;

// The swatch colours by colour code 0-10.
constexpr std::array<Colour, 11> kCodeColours{{
    {235, 50, 40},
    {250, 220, 60},
    {70, 210, 80},
    {70, 120, 250},
    {190, 80, 230},
    {245, 245, 245},
    {250, 150, 40},
    {240, 190, 70},
    {200, 150, 80},
    {200, 205, 215},
    {110, 110, 120},
}};
constexpr Colour kInk{250, 235, 190};
constexpr Colour kFrame{170, 130, 60};
constexpr Colour kPanel{24, 28, 60};

class Writer {
  public:
    explicit Writer(const std::filesystem::path& folder) : folder_(folder) {}
    void Save(std::string_view file, const SpriteCanvas& c, bool flat = false) {
        ok_ = km::SaveKeyPicture(folder_, file, c.Resolve(), flat) && ok_;
    }
    // A picture drawn over the rhythm play, in the play palette's own entries.
    void SaveOverPlay(std::string_view file, const SpriteCanvas& c) {
        ok_ = km::SavePlayPicture(folder_, file, c.Resolve()) && ok_;
    }
    [[nodiscard]] bool ok() const { return ok_; }

  private:
    std::filesystem::path folder_;
    bool ok_ = true;
};

void Text(SpriteCanvas& c, Lettering& l, std::string_view s, float cx, float cy, int h,
          Colour fill) {
    km::CentredText(c, l, s, cx, cy, h, fill, kGothic);
}

// A strip of cells, each holding one character of `chars` on `background` (none: keyed), its
// middle `drop` pixels below the cell's.
SpriteCanvas Cells(Lettering& l, std::string_view chars, int columns, int rows, int cw, int ch,
                   Colour ink, const Colour* background, float drop = 0) {
    SpriteCanvas c(cw * columns, ch * rows);
    if (background != nullptr)
        c.Rect(0, 0, static_cast<float>(cw * columns), static_cast<float>(ch * rows), *background);
    for (size_t i = 0; i < chars.size(); ++i) {
        const int col = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        // Each character stays in its own cell, whatever its descender or outline.
        c.Clip(static_cast<float>(col * cw), static_cast<float>(row * ch),
               static_cast<float>((col + 1) * cw), static_cast<float>((row + 1) * ch));
        Text(c, l, chars.substr(i, 1), col * cw + cw / 2.0f, row * ch + ch / 2.0f + drop,
             ch * 4 / 5, ink);
        c.Unclip();
    }
    return c;
}

void CellStrip(Writer& w, Lettering& l, std::string_view file, std::string_view chars, int columns,
               int rows, int cw, int ch, Colour ink, const Colour* background, float drop = 0) {
    w.Save(file, Cells(l, chars, columns, rows, cw, ch, ink, background, drop), true);
}

// A firework burst picture of a colour, with its label under it.
void BurstPicture(Writer& w, Lettering& l, std::string_view file, int size, Colour colour, int rays,
                  const std::string& label) {
    SpriteCanvas c(size, size);
    const float r = size * 0.5f;
    c.Disc(r, r, r - 1, Colour{12, 14, 40});
    km::PaintBurst(c, r, r * 0.9f, r * 0.7f, colour, rays);
    c.Disc(r, r * 0.9f, r * 0.12f, Colour{255, 255, 230});
    if (!label.empty()) Text(c, l, label, r, size - r * 0.25f, std::max(10, size / 6), kInk);
    w.Save(file, c);
}

std::string Hex(int i) {
    char s[4];
    std::snprintf(s, sizeof s, "%x", i);
    return s;
}

std::string Two(int i) {
    char s[4];
    std::snprintf(s, sizeof s, "%02d", i);
    return s;
}

constexpr std::array<const char*, 15> kRankComments{
    "どうした！？", "まずまずだ",     "もう一息",   "まだまだだ",   "少し見えてきた",
    "悪くないぞ",   "なかなかだ",     "いい調子だ", "ほう、やるな", "見事だ",
    "素晴らしい",   "あと少しで名人", "名人の域だ", "文句なし",     "完璧だっ！"};

constexpr std::array<const char*, 11> kSwatchSuffixes{"ak", "ki", "mi", "ao", "mu", "si",
                                                      "di", "kn", "ni", "gi", "ku"};

}  // namespace

ASSETGEN_GENERATOR(key_widget_pictures) {
    Writer w(programFolder);
    Lettering l;
    const Colour black{0, 0, 0};

    // Letter strips: a-z in 7 × 4 cells, opaque on the inside of the box they are drawn in: the
    // name panel's name box for the large letters, a high-score row for the small ones, whose
    // letters sit low in their cells, clear of the row's top rim 2 pixels above the cells.
    CellStrip(w, l, "keywidget\\alphabet.bmp", "abcdefghijklmnopqrstuvwxyz", 7, 4, 20, 24, kInk,
              &km::kNameBoxInside);
    CellStrip(w, l, "keywidget\\alphabetsmall.bmp", "abcdefghijklmnopqrstuvwxyz", 7, 4, 12, 14,
              kInk, &km::kScoreRowInside, 2);
    // Digit strips, keyed.
    CellStrip(w, l, "keywidget\\number.bmp", "0123456789", 10, 1, 24, 32, kInk, nullptr);
    CellStrip(w, l, "keywidget\\numbersmall.bmp", "0123456789", 10, 1, 12, 16, kInk, nullptr);
    CellStrip(w, l, "keywidget\\numberlimit.bmp", "0123456789", 10, 1, 24, 32, Colour{255, 120, 90},
              nullptr);
    // The high-score rows take three score digits in the 54 × 16 pixels between the name and
    // the row's rounded rim, the name panel's 得点 box as many; they sit high in their cells,
    // clear of the row's bottom rim right below the cells.
    CellStrip(w, l, "keywidget\\numberscore.bmp", "0123456789", 10, 1, kw::kScoreCellWidth,
              kw::kScoreCellHeight, Colour{255, 215, 90}, nullptr, -2);
    // Drawn over the rhythm play.
    w.SaveOverPlay("keywidget\\numberremaining.bmp",
                   Cells(l, "0123456789", 10, 1, kw::kRemainingCellWidth, kw::kRemainingCellHeight,
                         Colour{150, 230, 255}, nullptr));

    // Preset pictures of every code 11-99 whose units digit is 1-9.
    for (int tens = 1; tens <= 9; ++tens) {
        for (int units = 1; units <= 9; ++units) {
            const int code = tens * 10 + units;
            BurstPicture(w, l, std::string(kw::kPresetStem) + Two(code) + ".bmp", 84,
                         kCodeColours[static_cast<size_t>((tens + units) % 10)], 8 + units,
                         Two(code));
        }
    }
    // Both pictures of every key star.
    for (int i = 0; i < kw::kKeyStars; ++i) {
        const Colour colour = kCodeColours[static_cast<size_t>(kw::KeyStarColourCode(i))];
        BurstPicture(w, l, std::string(kw::kStarStem) + Two(i) + "_l.bmp", 84, colour, 12, Two(i));
        BurstPicture(w, l, std::string(kw::kStarStem) + Two(i) + "_s.bmp", 40, colour, 10, "");
    }

    // The composer's frame: the shell outline around the three body layers and the tail below.
    {
        SpriteCanvas c(150, 150);
        c.Line(40, 2, 40, 140, 2, kFrame);
        c.Line(2, 140, 148, 140, 2, kFrame);
        c.Line(106, 20, 106, 148, 2, kFrame);
        w.Save("keywidget\\typicalframe.bmp", c, true);
    }
    {
        SpriteCanvas c(40, 40);
        c.Line(6, 6, 34, 34, 5, Colour{255, 40, 40});
        c.Line(34, 6, 6, 34, 5, Colour{255, 40, 40});
        w.Save("keywidget\\typicalmistake.bmp", c, true);
    }
    {
        SpriteCanvas c(44, 44);
        c.RoundRect(0, 0, 44, 44, 6, Colour{255, 230, 80});
        c.RoundRect(3, 3, 41, 41, 5, black, 1);
        w.Save("keywidget\\typicalcursor.bmp", c, true);
    }
    // Swatches: strips 0-2 are rings of the three body layers (outer to inner) drawn on top of
    // one another; strip 3 a dot for each tail slot.
    for (int j = 0; j < 4; ++j) {
        for (size_t code = 0; code < kSwatchSuffixes.size(); ++code) {
            const std::string file =
                std::string(kw::kSwatchStem) + std::to_string(j) + kSwatchSuffixes[code] + ".bmp";
            if (j < 3) {
                SpriteCanvas c(60, 60);
                const float outer = 29.0f - j * 9.0f;
                c.Disc(30, 30, outer, kCodeColours[code]);
                c.Disc(30, 30, outer - 4.0f, black);
                w.Save(file, c, true);
            } else {
                SpriteCanvas c(14, 14);
                c.Disc(7, 7, 6, kCodeColours[code]);
                w.Save(file, c, true);
            }
        }
    }

    // The question timer's frame (digits at (6, 45)) and the remaining-shells frame (at (96, 38)).
    {
        SpriteCanvas c(64, 84);
        c.RoundRect(0, 0, 64, 84, 8, kPanel);
        c.RoundRect(2, 2, 62, 82, 7, Colour{60, 40, 20}, 0.6f);
        Text(c, l, "のこり", 32, 18, 14, kInk);
        Text(c, l, "秒", 32, 38, 12, kInk);
        w.Save("keywidget\\limittime.bmp", c, true);
    }
    // The remaining-shells counter, drawn over the play: its left part (what free launching
    // shows at the screen's right edge) is the hit markers' ring at (4, 4) beside its title;
    // the right part the count at (96, 38) followed by its unit.
    {
        const float w0 = static_cast<float>(kw::kRemainingFrameWidth);
        const float split = static_cast<float>(kw::kRemainingFreeWidth) - 2;
        const float h = static_cast<float>(kw::kRemainingFrameHeight);
        SpriteCanvas c(kw::kRemainingFrameWidth, kw::kRemainingFrameHeight);
        c.RoundRect(0, 0, split, h, 10, kFrame);
        c.RoundRect(2, 2, split - 2, h - 2, 9, kPanel);
        c.Disc(16, 16, 14, Colour{8, 10, 30});
        Text(c, l, "拍子", 55, 18, 14, kInk);
        Text(c, l, "1～9で打上", split / 2, 52, 12, kInk);
        c.RoundRect(split + 4, 0, w0, h, 10, kFrame);
        c.RoundRect(split + 6, 2, w0 - 2, h - 2, 9, kPanel);
        Text(c, l, "残り玉数", (split + 4 + w0) / 2, 18, 16, kInk);
        const float digitsRight = 96.0f + 2.0f * static_cast<float>(kw::kRemainingCellWidth);
        Text(c, l, "発", digitsRight + (w0 - 4 - digitsRight) / 2,
             38 + kw::kRemainingCellHeight / 2.0f, 16, kInk);
        w.SaveOverPlay("keywidget\\remaining.bmp", c);
    }
    // The comment pictures 0-14.
    for (int i = 0; i < kw::kRankPictures; ++i) {
        SpriteCanvas c(260, 110);
        c.RoundRect(0, 0, 260, 110, 14, kPanel);
        km::PaintBurst(c, 40, 55, 30, kCodeColours[static_cast<size_t>(i % 10)], 12);
        Text(c, l, kRankComments[static_cast<size_t>(i)], 160, 55, 22, kInk);
        w.Save(std::string(kw::kRankStem) + Hex(i) + ".bmp", c);
    }
    // The night-scene chooser of free launching: the scene's name goes at (40, 29), the arrows at
    // (9, 28) and (199, 28), as on the track chooser above it; below, the screen's own title over
    // the start menu's.
    {
        namespace rh = assetgen::rhythm;
        SpriteCanvas c(240, 136);
        c.RoundRect(0, 0, 240, 136, 10, kPanel);
        Text(c, l, "夜景", 120, 12, 14, kInk);
        c.Rect(39, 26, 197, 54, Colour{8, 10, 30});
        km::CentredText(c, l, "フリーリズム", rh::kStartTitleX - rh::kSceneChooserX,
                        rh::kStartTitleY - rh::kSceneChooserY, 30, Colour{255, 226, 140},
                        assetgen::show_screens::kMincho);
        w.Save("keywidget\\scene.bmp", c, true);
    }
    return km::LetteringOk(l, "key_widget_pictures") && w.ok();
}
