// Generates the high-score, name-entry and tutorial screens of the key-launch games: the table
// with its twenty numbered rows in two columns, the two title plates, the name panel, the two
// tutorial pages and the lit back buttons, all in the key modes' master palette.
#include <array>
#include <string>
#include <string_view>

#include "showscreens/keyscores/HighScoreScreen.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/KeyModeArt.hpp"
#include "tools/assetgen/KeyTutorialText.hpp"

namespace {

using namespace assetgen::key_modes;

using showscreens::HighScoreScreen;

constexpr int kWidth = 640;
constexpr float kBackX = HighScoreScreen::kButtonX, kBackY = HighScoreScreen::kButtonY;
constexpr float kBackWidth = 150, kBackHeight = 58;
// The table lies kMainY down the screen with the ranks the screen shows, in two columns; rank r's
// row is the 226 × 34 box at (248 × (r / 10) + 7, 40 × (r mod 10) + 9) of the picture.
constexpr int kMainHeight = 410;
constexpr float kMainY = HighScoreScreen::kMainY;
constexpr int kRowsPerColumn = HighScoreScreen::kShownRows / 2;
constexpr float kRowWidth = 226, kRowHeight = 34;
constexpr int kPlateHeight = 70;

const Colour kGoldText{255, 226, 140};
const Colour kPaleText{224, 224, 255};

CoveredPicture TableMain(Lettering& letters) {
    SpriteCanvas c(kWidth, kMainHeight);
    PaintNight(c, 51);
    PaintBurst(c, 565, 120, 55, Colour{255, 170, 80}, 22);
    PaintBurst(c, 560, 250, 36, Colour{140, 220, 255}, 16);
    for (int r = 0; r < HighScoreScreen::kShownRows; ++r) {
        const float x = 248.0f * static_cast<float>(r / kRowsPerColumn) + 7;
        const float y = 40.0f * static_cast<float>(r % kRowsPerColumn) + 9;
        c.RoundRect(x, y, x + kRowWidth, y + kRowHeight, 6, Colour{150, 110, 40});
        c.RoundRect(x + 1.5f, y + 1.5f, x + kRowWidth - 1.5f, y + kRowHeight - 1.5f, 5,
                    kScoreRowInside);
        const Colour medal = r == 0   ? Colour{255, 210, 60}
                             : r == 1 ? Colour{210, 210, 230}
                             : r == 2 ? Colour{210, 140, 70}
                                      : kPaleText;
        CentredText(c, letters, std::to_string(r + 1), x + 22, y + kRowHeight / 2, 18, medal);
    }
    PaintButton(c, kBackX, kBackY - kMainY, kBackWidth, kBackHeight, "戻る", false, letters);
    return c.Resolve();
}

CoveredPicture Plate(Lettering& letters, std::string_view title) {
    SpriteCanvas c(kWidth, kPlateHeight);
    c.Gradient(0, 0, kWidth, kPlateHeight, Colour{40, 20, 60}, Colour{10, 8, 30});
    c.Line(0, kPlateHeight - 2, kWidth, kPlateHeight - 2, 2, Colour{200, 150, 50});
    CentredText(c, letters, title, kWidth / 2.0f, kPlateHeight / 2.0f, 32, kGoldText,
                assetgen::show_screens::kMincho);
    return c.Resolve();
}

CoveredPicture NamePanel(Lettering& letters) {
    SpriteCanvas c(kWidth, kPlateHeight);
    c.Gradient(0, 0, kWidth, kPlateHeight, Colour{60, 24, 24}, Colour{20, 8, 16});
    c.Line(0, kPlateHeight - 2, kWidth, kPlateHeight - 2, 2, Colour{200, 150, 50});
    CentredText(c, letters, "なまえを入れてください", 146, 24, 20, kGoldText);
    CentredText(c, letters, "A～Zで入力　Enterで決定", 146, 50, 13, kPaleText);
    c.RoundRect(290, 26, 544, 68, 6, Colour{200, 150, 50});
    c.RoundRect(292, 28, 542, 66, 5, kNameBoxInside);
    CentredText(c, letters, "得点", 601, 18, 16, kGoldText);
    // The score's digits at (573, 42) sit high in their cells: the box is centred on their ink.
    c.RoundRect(564, 32, 638, 62, 5, Colour{200, 150, 50});
    c.RoundRect(566, 34, 636, 60, 4, kNameBoxInside);
    return c.Resolve();
}

CoveredPicture BackButton(Lettering& letters) {
    SpriteCanvas c(static_cast<int>(kBackWidth), static_cast<int>(kBackHeight));
    PaintButton(c, 0, 0, kBackWidth, kBackHeight, "戻る", true, letters);
    return c.Resolve();
}

using assetgen::key_tutorial::Page;

CoveredPicture TutorialPage(Lettering& letters, const Page& page, unsigned seed) {
    SpriteCanvas c(kWidth, 480);
    PaintNight(c, seed);
    PaintBurst(c, 560, 80, 50, Colour{255, 140, 90}, 20);
    CentredText(c, letters, page.title, kWidth / 2.0f, 56, 34, kGoldText,
                assetgen::show_screens::kMincho);
    c.RoundRect(30, 110, 610, 390, 10, Colour{150, 110, 40});
    c.RoundRect(32, 112, 608, 388, 9, Colour{10, 10, 32}, 0.85f);
    for (size_t i = 0; i < page.lines.size(); ++i) {
        PlainText(c, letters, page.lines[i], 50, 130 + 42.0f * static_cast<float>(i), 17, kPaleText,
                  assetgen::show_screens::kGothic);
    }
    PaintButton(c, kBackX, kBackY, kBackWidth, kBackHeight, "戻る", false, letters);
    return c.Resolve();
}

}  // namespace

ASSETGEN_GENERATOR(key_score_pictures) {
    Lettering letters;
    // Undithered, so that every row of the table is the same picture under its name.
    bool ok = SaveKeyPicture(programFolder, "keymode\\hiscoremain.bmp", TableMain(letters), true);
    ok = SaveKeyPicture(programFolder, "keymode\\hiscoreplate0.bmp",
                        Plate(letters, "ものまねテスト　ハイスコア")) &&
         ok;
    ok = SaveKeyPicture(programFolder, "keymode\\hiscoreplate1.bmp",
                        Plate(letters, "リズムモード　ハイスコア")) &&
         ok;
    ok = SaveKeyPicture(programFolder, "keymode\\hiscorename.bmp", NamePanel(letters)) && ok;
    const CoveredPicture back = BackButton(letters);
    ok = SaveKeyPicture(programFolder, "keymode\\hiscorebutton.bmp", back) && ok;
    const std::array<Page, 2> pages = assetgen::key_tutorial::TutorialPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string n = std::to_string(i);
        ok = SaveKeyPicture(programFolder, "keymode\\tutorial" + n + ".bmp",
                            TutorialPage(letters, pages[i], 71 + static_cast<unsigned>(i))) &&
             ok;
        ok = SaveKeyPicture(programFolder, "keymode\\tutorialbutton" + n + ".bmp", back) && ok;
    }
    return LetteringOk(letters, "key_score_pictures") && ok;
}
