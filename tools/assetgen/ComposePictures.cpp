// Generates the pictures of the single-shell games in the key modes' master palette: the start
// menu of free composing (backdrop with the star-set well, the unlit start and back buttons, the
// three-cell arrow strips and the lit buttons), the track chooser's frame, the play panels along
// the bottom of the sky for free composing and the imitation test, the labels over the model's
// and the player's half of the sky, and the imitation result screen with its lit buttons.
#include <array>
#include <string>
#include <string_view>

#include "showscreens/rhythm/RhythmLayout.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/ComposeNames.hpp"
#include "tools/assetgen/KeyModeArt.hpp"

namespace {

using namespace assetgen::key_modes;
namespace sa = assetgen::show_screens;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kPanelTop = 319;  // the play panels lie along the bottom from here
constexpr int kPanelHeight = kHeight - kPanelTop;
constexpr float kButtonWidth = 150, kButtonHeight = 58;
constexpr float kStartX = 455, kStartY = 345, kBackX = 485, kBackY = 410;
// The star palette's 3 × 3 cells of 102 pixels at (88, 11).
constexpr float kStarsX = 88, kStarsY = 11, kStarsSize = 306;
// The composer's palette (3 × 3 cells of 51 from (14, 8)) and its shell frame (150 × 150 at
// (7, 5) of the right panel).
constexpr float kPaletteWellWidth = 167;
constexpr float kShellWellX = 7, kShellWellY = 5, kShellWell = 150;

const Colour kGold{255, 226, 140};
const Colour kPale{224, 224, 255};
const Colour kRim{150, 110, 40};
const Colour kWell{10, 10, 32};

CoveredPicture StartMain(Lettering& letters) {
    SpriteCanvas c(kWidth, kHeight);
    PaintNight(c, 83);
    PaintBurst(c, 560, 210, 48, Colour{255, 170, 90}, 20);
    PaintWell(c, kStarsX - 4, kStarsY - 4, kStarsX + kStarsSize + 4, kStarsY + kStarsSize + 4);
    CentredText(c, letters, "星", 52, 120, 28, kGold, sa::kMincho);
    CentredText(c, letters, "の", 52, 152, 20, kGold, sa::kMincho);
    CentredText(c, letters, "組", 52, 184, 28, kGold, sa::kMincho);
    CentredText(c, letters, "フリー作成", 520, 130, 34, kGold, sa::kMincho);
    CentredText(c, letters, "星の組と曲を選んでください", 520, 170, 14, kPale);
    PaintAdvisorPanel(c, 0, kPanelTop - 4, 300, kHeight);
    PaintButton(c, kStartX, kStartY, kButtonWidth, kButtonHeight, "スタート", false, letters);
    PaintButton(c, kBackX, kBackY, kButtonWidth, kButtonHeight, "戻る", false, letters);
    return c.Resolve();
}

// A strip of three cells: 0 ready, 1 dim (not possible, or the off phase of the blinking), 2 lit.
CoveredPicture ArrowStrip(int cell, bool right) {
    SpriteCanvas c(cell * 3, cell);
    const std::array<Colour, 3> faces{Colour{230, 170, 60}, Colour{90, 80, 70},
                                      Colour{255, 245, 170}};
    for (int i = 0; i < 3; ++i) {
        const float x0 = static_cast<float>(i * cell);
        const float s = static_cast<float>(cell);
        if (i == 2) c.Glow(x0 + s / 2, s / 2, s / 2, Colour{255, 200, 90}, 0.6f);
        const float l = x0 + s * 0.2f, r = x0 + s * 0.8f, t = s * 0.15f, b = s * 0.85f;
        if (right) {
            c.Polygon({{l, t}, {r, s / 2}, {l, b}}, faces[static_cast<size_t>(i)]);
        } else {
            c.Polygon({{r, t}, {l, s / 2}, {r, b}}, faces[static_cast<size_t>(i)]);
        }
    }
    return c.Resolve();
}

CoveredPicture LitButton(std::string_view label, Lettering& letters) {
    SpriteCanvas c(static_cast<int>(kButtonWidth), static_cast<int>(kButtonHeight));
    PaintButton(c, 0, 0, kButtonWidth, kButtonHeight, label, true, letters);
    return c.Resolve();
}

// The track chooser: the title goes at (40, 29), the arrows at (8, 28) and (198, 28).
CoveredPicture MusicPanel(Lettering& letters) {
    SpriteCanvas c(240, 70);
    c.RoundRect(0, 0, 240, 70, 10, Colour{24, 28, 60});
    CentredText(c, letters, "曲", 120, 12, 14, kGold);
    c.Rect(38, 26, 196, 54, kWell);
    return c.Resolve();
}

// The left play panel of free composing: the composer's palette and what the keys do.
CoveredPicture ComposeMain(Lettering& letters) {
    SpriteCanvas c(468, kPanelHeight);
    PaintAdvisorPanel(c, 0, 0, 468, static_cast<float>(kPanelHeight));
    PaintWell(c, 2, 4, kPaletteWellWidth, static_cast<float>(kPanelHeight) - 2);
    constexpr std::array<std::string_view, 6> kHelp{"１～９　星を置く",   "０　　　空きの層",
                                                    "＋　　　次の場所へ", "－　　　一つ消す",
                                                    "Enter　打ち上げ",    "クリック　選び直す"};
    for (size_t i = 0; i < kHelp.size(); ++i) {
        PlainText(c, letters, kHelp[i], 190, 14 + 23.0f * static_cast<float>(i), 15, kPale,
                  sa::kGothic);
    }
    return c.Resolve();
}

// The right play panel: the well behind the shell being composed.
CoveredPicture ShellPanel() {
    SpriteCanvas c(172, kPanelHeight);
    PaintAdvisorPanel(c, 0, 0, 172, static_cast<float>(kPanelHeight));
    PaintWell(c, kShellWellX - 3, kShellWellY - 3, kShellWellX + kShellWell + 3,
              kShellWellY + kShellWell + 3);
    return c.Resolve();
}

// The imitation test's middle panel: the palette well.
CoveredPicture PaletteMain() {
    SpriteCanvas c(164, kPanelHeight);
    PaintAdvisorPanel(c, 0, 0, 164, static_cast<float>(kPanelHeight));
    PaintWell(c, 2, 4, 162, static_cast<float>(kPanelHeight) - 2);
    return c.Resolve();
}

// The imitation test's left panel: the advisor's place and the timer's at (206, 7).
CoveredPicture AdvisorMain(Lettering& letters) {
    SpriteCanvas c(304, kPanelHeight);
    PaintAdvisorPanel(c, 0, 0, 304, static_cast<float>(kPanelHeight));
    c.RoundRect(202, 3, 274, 95, 9, kRim);
    CentredText(c, letters, "ものまね", 240, 118, 16, kGold, sa::kMincho);
    CentredText(c, letters, "テスト", 240, 140, 16, kGold, sa::kMincho);
    return c.Resolve();
}

// A keyed label over one half of the sky.
CoveredPicture SkyLabel(Lettering& letters, std::string_view text, int width) {
    SpriteCanvas c(width, 28);
    c.RoundRect(0, 0, static_cast<float>(width), 28, 8, Colour{24, 28, 60}, 0.9f);
    CentredText(c, letters, text, static_cast<float>(width) / 2, 14, 16, kGold);
    return c.Resolve();
}

// The result: the score's three large digits at (28, 54), the comment at (30, 205), the five
// previous scores' small digits at (463, 50 + 53 k).
CoveredPicture ResultMain(Lettering& letters) {
    SpriteCanvas c(kWidth, kHeight);
    PaintNight(c, 97);
    PaintBurst(c, 330, 120, 60, Colour{255, 150, 90}, 22);
    PaintWell(c, 16, 16, 146, 104);
    CentredText(c, letters, "得点", 81, 32, 16, kGold);
    CentredText(c, letters, "点", 146 + 16, 80, 18, kGold);
    PaintWell(c, 420, 10, 620, 320);
    CentredText(c, letters, "これまでの得点", 520, 28, 15, kGold);
    namespace layout = showscreens::rhythm_layout;
    for (int k = 0; k < layout::kRecentShown; ++k) {
        const float y = static_cast<float>(layout::kRecentY + layout::kRecentStep * k);
        CentredText(c, letters, std::to_string(k + 1) + "回前", 445, y + 8, 12, kPale);
        c.Line(432, y + 30, 608, y + 30, 1, kRim);
    }
    PaintAdvisorPanel(c, 0, kPanelTop - 4, 300, kHeight);
    PaintButton(c, kStartX, kStartY, kButtonWidth, kButtonHeight, "もう一度", false, letters);
    PaintButton(c, kBackX, kBackY, kButtonWidth, kButtonHeight, "戻る", false, letters);
    return c.Resolve();
}

}  // namespace

ASSETGEN_GENERATOR(compose_pictures) {
    Lettering letters;
    const auto save = [&](std::string_view file, const CoveredPicture& picture, bool flat) {
        return SaveKeyPicture(programFolder, file, picture, flat);
    };
    // Over the show scene the play pictures' colour table becomes the display palette.
    const auto overShow = [&](std::string_view file, const CoveredPicture& picture) {
        return SaveShowScenePicture(programFolder, file, picture);
    };
    bool ok = save("compose\\startmain.bmp", StartMain(letters), false);
    ok = save("compose\\startbutton0.bmp", ArrowStrip(56, false), true) && ok;
    ok = save("compose\\startbutton1.bmp", ArrowStrip(56, true), true) && ok;
    ok = save("compose\\startbutton2.bmp", ArrowStrip(28, false), true) && ok;
    ok = save("compose\\startbutton3.bmp", ArrowStrip(28, true), true) && ok;
    ok = save("compose\\startbutton4.bmp", LitButton("スタート", letters), false) && ok;
    ok = save("compose\\startbutton5.bmp", LitButton("戻る", letters), false) && ok;
    ok = save("compose\\musicpanel.bmp", MusicPanel(letters), true) && ok;
    ok = overShow("compose\\playmain.bmp", ComposeMain(letters)) && ok;
    ok = overShow("compose\\playmain2.bmp", ShellPanel()) && ok;
    ok = overShow("compose\\imitationmain0.bmp", PaletteMain()) && ok;
    ok = overShow("compose\\imitationmain1.bmp", ShellPanel()) && ok;
    ok = overShow("compose\\imitationmain2.bmp", AdvisorMain(letters)) && ok;
    ok = overShow("compose\\imitationsub0.bmp", SkyLabel(letters, "お手本", 120)) && ok;
    ok = overShow("compose\\imitationsub1.bmp", SkyLabel(letters, "あなたの花火", 160)) && ok;
    ok = save("compose\\resultmain.bmp", ResultMain(letters), false) && ok;
    ok = save("compose\\resultbutton0.bmp", LitButton("もう一度", letters), false) && ok;
    ok = save("compose\\resultbutton1.bmp", LitButton("戻る", letters), false) && ok;
    return LetteringOk(letters, "compose_pictures") && ok;
}
