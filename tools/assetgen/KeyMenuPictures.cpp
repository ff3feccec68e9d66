// Generates the key-launch menus: the top menu and the two sub-menus with their buttons painted
// unlit, and each button's lit picture of the same size, all in the key modes' master palette.
#include <array>
#include <string_view>

#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/KeyModeArt.hpp"

namespace {

using namespace assetgen::key_modes;

// Paints three 640 × 480 menu backgrounds and a separate lit picture for every button on them, and
// saves them all as key pictures. Each button table feeds both sides: PaintButtons draws its
// entries unlit into a background, and LitButton draws the same entry alone on a canvas of the
// button's size, so width and label cannot drift apart. The generator shares one Lettering among
// all the painting and checks it only after the last picture is drawn.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr float kWideButton = 230, kNarrowButton = 150, kButtonHeight = 58;
// The left panel of the sub-menus, where the advisor and his balloon stand.
constexpr float kPanelRight = 226;

// x and y are the top-left corner in menu pixels; the height is kButtonHeight for every button.
// Rows 65 apart with a height of 58 leave a gap of 7 pixels.
struct MenuButton {
    float x, y, w;
    std::string_view label;
};

// An entry's index becomes the number in its lit picture's file name, so reordering a table
// changes which label each file shows: the third entry here is saved as topbutton2.bmp.
constexpr std::array<MenuButton, 3> kTopButtons{{
    {5, 345, kWideButton, "単発モード"},
    {5, 410, kWideButton, "連発モード"},
    {485, 410, kNarrowButton, "終了"},
}};
constexpr std::array<MenuButton, 5> kSingleButtons{{
    {235, 150, kWideButton, "ものまねテスト"},
    {235, 215, kWideButton, "フリー作成"},
    {235, 280, kWideButton, "ハイスコア"},
    {235, 345, kWideButton, "チュートリアル"},
    {485, 410, kNarrowButton, "戻る"},
}};
constexpr std::array<MenuButton, 5> kSeriesButtons{{
    {235, 150, kWideButton, "リズムモード"},
    {235, 215, kWideButton, "フリーリズム"},
    {235, 280, kWideButton, "ハイスコア"},
    {235, 345, kWideButton, "チュートリアル"},
    {485, 410, kNarrowButton, "戻る"},
}};

template <size_t N>
void PaintButtons(SpriteCanvas& c, const std::array<MenuButton, N>& buttons, Lettering& letters) {
    for (const MenuButton& b : buttons)
        PaintButton(c, b.x, b.y, b.w, kButtonHeight, b.label, false, letters);
}

CoveredPicture TopMenu(Lettering& letters) {
    SpriteCanvas c(kWidth, kHeight);
    PaintNight(c, 11);
    PaintBurst(c, 470, 130, 95, Colour{255, 120, 60}, 28);
    PaintBurst(c, 330, 90, 55, Colour{120, 200, 255}, 20);
    PaintBurst(c, 560, 260, 60, Colour{255, 220, 90}, 22);
    // A river bank along the bottom.
    c.Polygon({{0, 440}, {260, 420}, {640, 436}, {640, 480}, {0, 480}}, Colour{8, 8, 20});
    CentredText(c, letters, "キー花火", 180, 120, 64, Colour{255, 230, 140},
                assetgen::show_screens::kMincho);
    CentredText(c, letters, "キーを押して花火を打ち上げよう", 180, 190, 18, Colour{220, 220, 255});
    PaintButtons(c, kTopButtons, letters);
    return c.Resolve();
}

// The series menu's background; the single-shell menu lays its own picture over it.
CoveredPicture SubMenu(Lettering& letters, std::string_view title, std::string_view subtitle,
                       const std::array<MenuButton, 5>& buttons, unsigned seed) {
    SpriteCanvas c(kWidth, kHeight);
    PaintNight(c, seed);
    PaintBurst(c, 560, 90, 60, Colour{255, 150, 200}, 24);
    // Drawn after the sky so that it hides the stars behind it; the button column starts at x 235,
    // 9 pixels right of the panel's edge.
    c.Rect(0, 0, kPanelRight, kHeight, PanelColour());
    c.Line(kPanelRight, 0, kPanelRight, kHeight, 2, Colour{150, 110, 40});
    CentredText(c, letters, title, 380, 60, 40, Colour{255, 230, 140},
                assetgen::show_screens::kMincho);
    CentredText(c, letters, subtitle, 380, 110, 16, Colour{220, 220, 255});
    PaintButtons(c, buttons, letters);
    return c.Resolve();
}

// Uses the same width, height and painter as the background, but at (0, 0), so the result covers
// the unlit button exactly when it is placed at (b.x, b.y).
CoveredPicture LitButton(const MenuButton& b, Lettering& letters) {
    SpriteCanvas c(static_cast<int>(b.w), static_cast<int>(kButtonHeight));
    PaintButton(c, 0, 0, b.w, kButtonHeight, b.label, true, letters);
    return c.Resolve();
}

}  // namespace

ASSETGEN_GENERATOR(key_menu_pictures) {
    Lettering letters;
    bool ok = SaveKeyPicture(programFolder, "keymode\\topmenu.bmp", TopMenu(letters));
    // The save stands left of `&& ok`, so an earlier failure does not keep later pictures from
    // being written, yet it still reaches the return value.
    ok = SaveKeyPicture(programFolder, "keymode\\seriesmenu.bmp",
                        SubMenu(letters, "連発モード", "音楽に合わせて次々と打ち上げる",
                                kSeriesButtons, 23)) &&
         ok;
    ok = SaveKeyPicture(programFolder, "keymode\\singlemenu.bmp",
                        SubMenu(letters, "単発モード", "一つずつ花火を作って打ち上げる",
                                kSingleButtons, 37)) &&
         ok;
    const auto lit = [&](const char* prefix, const auto& buttons) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            const std::string file = std::string("keymode\\") + prefix + std::to_string(i) + ".bmp";
            ok = SaveKeyPicture(programFolder, file, LitButton(buttons[i], letters)) && ok;
        }
    };
    lit("topbutton", kTopButtons);
    lit("singlebutton", kSingleButtons);
    lit("seriesbutton", kSeriesButtons);
    // Checked first, so that missing fonts are reported even when a save has already failed.
    return LetteringOk(letters, "key_menu_pictures") && ok;
}
