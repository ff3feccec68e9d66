// Names of the key-launch games' widget pictures (letter and digit strips, preset and star
// palettes, the composer's display, the counters, the comment pictures and the night-scene
// chooser), shared by their generator and the key file that names them. Files lie under the
// picture prefix; the "base" keys name a file stem that the engine completes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/EngineAssetNames.hpp"

namespace assetgen::key_widgets {

struct WidgetPicture {
    std::string_view key;
    std::string_view file;
};

inline constexpr WidgetPicture kWidgetPictures[] = {
    {"fn2_KeyScoreAlphabet", "keywidget\\alphabet.bmp"},
    {"fn2_KeyScoreAlphabetSmall", "keywidget\\alphabetsmall.bmp"},
    {"fn2_KeyScoreNumber", "keywidget\\number.bmp"},
    {"fn2_KeyScoreNumberSmall", "keywidget\\numbersmall.bmp"},
    {"fn2_KeyScoreNumberLimit", "keywidget\\numberlimit.bmp"},
    {"fn2_KeyScoreNumberScore", "keywidget\\numberscore.bmp"},
    {"fn2_KeyScoreNumberRemaining", "keywidget\\numberremaining.bmp"},
    {"fn2_KeyTypicalMark", "keywidget\\typicalframe.bmp"},
    {"fn2_KeyTypicalMistake", "keywidget\\typicalmistake.bmp"},
    {"fn2_KeyTypicalCursor", "keywidget\\typicalcursor.bmp"},
    {"fn2_KeyPaletteLimitTime", "keywidget\\limittime.bmp"},
    {"fn2_KeyPaletteRemaining", "keywidget\\remaining.bmp"},
    {"fn2_KeyPaletteBG", "keywidget\\scene.bmp"},
};

// Stems: preset pictures stem + two-digit code + ".bmp"; star pictures stem + two-digit id +
// "_l.bmp" (palette) or "_s.bmp" (composer); colour swatches stem + strip + colour suffix +
// ".bmp"; comment pictures stem + hexadecimal index + ".bmp".
inline constexpr std::string_view kPresetStem = "keywidget\\preset\\p";
inline constexpr std::string_view kStarStem = "keywidget\\star\\hoshi";
inline constexpr std::string_view kSwatchStem = "keywidget\\swatch\\typical";
inline constexpr std::string_view kRankStem = "keywidget\\rank\\rank";
inline constexpr int kRankPictures = 15;

// Cells of the score digits: three fit a high-score row's 54 × 16 pixels between its name and
// its rounded rim, and the name panel's 得点 box.
inline constexpr int kScoreCellWidth = 17;
inline constexpr int kScoreCellHeight = 16;
// The remaining-shells counter: the count's two digits at (96, 38) and the unit after them; its
// left kRemainingFreeWidth pixels are what free launching shows at the screen's right edge
// (the counter at x 559).
inline constexpr int kRemainingFrameWidth = 176;
inline constexpr int kRemainingFrameHeight = 72;
inline constexpr int kRemainingFreeWidth = 81;
inline constexpr int kRemainingCellWidth = 20;
inline constexpr int kRemainingCellHeight = 28;

// The number of key stars in "data\keyhoshiA_0.txt" (every one has both star pictures).
inline constexpr int kKeyStars = 50;

// The swatch colour code 0-10 of key star i as the engine works it out from the star's stages
// (red, yellow, green, blue, purple, white, orange, gold, nishiki, silver, none).
[[nodiscard]] int KeyStarColourCode(int i);

[[nodiscard]] inline std::vector<std::string> WidgetKeyFileLines() {
    const std::string prefix(engine_assets::kPathSorbel);
    std::vector<std::string> lines;
    for (const WidgetPicture& p : kWidgetPictures) {
        lines.push_back(std::string(p.key) + "=" + prefix + std::string(p.file));
    }
    lines.push_back("fn2_KeyPaletteSorbel=" + prefix + std::string(kPresetStem));
    lines.push_back("fn2_KeyPaletteHoshi=" + prefix + std::string(kStarStem));
    lines.push_back("fn2_KeyTypicalHoshi=" + prefix + std::string(kStarStem));
    lines.push_back("fn2_KeyTypicalTypical=" + prefix + std::string(kSwatchStem));
    for (int i = 0; i < kRankPictures; ++i) {
        static constexpr char kHex[] = "0123456789abcdef";
        lines.push_back(std::string("fn2_KeyPaletteRank") + kHex[i] + "=" + prefix +
                        std::string(kRankStem) + kHex[i] + ".bmp");
    }
    return lines;
}

}  // namespace assetgen::key_widgets
