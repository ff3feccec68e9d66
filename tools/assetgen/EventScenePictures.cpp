// Generates the event scenes' pictures: the four story panels, the ending, the demo's master,
// balloon and airship, the staff roll with its ends and captions, and the maker's end logo. Each
// group shares a palette range, carried in every picture's colour table, as the scene loads it.
#include "tools/assetgen/EventScenePictures.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/ShowScreenNames.hpp"
#include "tools/assetgen/StarSpriteArt.hpp"

namespace {

using namespace assetgen::show_screens;
using namespace assetgen::show_screens::event_art;
using platform::display::Palette;

constexpr Colour kCream{252, 246, 226};
constexpr Colour kShadow{2, 2, 10};

// The story: four panels of two lines.
constexpr std::array<std::array<std::string_view, 2>, 4> kStory{{
    {"夏の夜空に、大輪の花が咲く。", "人々はその一瞬の輝きに心を奪われてきた。"},
    {"花火師の家に生まれたお前は、", "今日から師匠のもとで修業を始める。"},
    {"星を練り、玉を込め、夜空に想いを描く。", "その道は長く、けわしい。"},
    {"めざすは、日本一の花火職人。", "さあ、工房の扉を開けよう。"},
}};

// A story panel is lettering only: the scene draws it with its colour key over the sky and the
// fireworks, and fades its colours in and out.
CoveredPicture StoryPanel(Lettering& letters, int n) {
    constexpr int kWidth = 500, kHeight = 124;
    SpriteCanvas c(kWidth, kHeight);
    const auto& lines = kStory[static_cast<size_t>(n)];
    for (size_t i = 0; i < lines.size(); ++i) {
        const Mask m = letters.Text(lines[i], 24, kPMincho, 400);
        const float x = (kWidth - Width(m)) / 2;
        const float y = 26 + static_cast<float>(i) * 40;
        c.Stamp(m, x + 2, y + 2, kShadow);
        c.OutlinedStamp(m, x, y, kCream, kShadow, 1.5f);
    }
    return c.Resolve();
}

// The staff roll: headings and names, top to bottom.
struct Credit {
    std::string_view text;
    bool heading;
};
constexpr Credit kCredits[] = {
    {"Zentora Series", true},
    {"Lumivar", false},
    {"", false},
    {"企画・原案", true},
    {"千早 光太郎", false},
    {"", false},
    {"ゲームデザイン", true},
    {"瀬川 みどり", false},
    {"久遠 透", false},
    {"", false},
    {"プログラム", true},
    {"真壁 陽介", false},
    {"小鳥遊 結", false},
    {"佐伯 航", false},
    {"", false},
    {"花火シミュレーション", true},
    {"真壁 陽介", false},
    {"鳴海 一誠", false},
    {"", false},
    {"グラフィック", true},
    {"藤宮 紗季", false},
    {"朝霧 蓮", false},
    {"白石 かなで", false},
    {"", false},
    {"背景美術", true},
    {"朝霧 蓮", false},
    {"橘 千尋", false},
    {"", false},
    {"音楽", true},
    {"桐谷 奏", false},
    {"", false},
    {"効果音", true},
    {"日向 響", false},
    {"", false},
    {"花火監修", true},
    {"煙山 大吾郎", false},
    {"", false},
    {"協力", true},
    {"花火師の皆さん", false},
    {"各地の花火大会", false},
    {"", false},
    {"テスト", true},
    {"夜空 研究会", false},
    {"", false},
    {"制作", true},
    {"TESSAVANT", false},
    {"", false},
    {"", false},
    {"そして", true},
    {"最後まで打ち上げた", false},
    {"花火職人", false},
};

constexpr int kStaffWidth = 183;
constexpr int kLineStep = 30;
constexpr int kCaptionRoom = 96;  // below the credits: the caption's line and a margin

CoveredPicture Staff(Lettering& letters) {
    const int lines = static_cast<int>(std::size(kCredits));
    const int height = 40 + lines * kLineStep + kCaptionRoom;
    SpriteCanvas c(kStaffWidth, height);
    float y = 40;
    for (const Credit& credit : kCredits) {
        if (!credit.text.empty()) {
            const Mask m = letters.Text(credit.text, credit.heading ? 15 : 18, kPGothic,
                                        credit.heading ? 700 : 400);
            const float x = (kStaffWidth - Width(m)) / 2;
            c.Stamp(m, x, y, credit.heading ? Colour{250, 220, 130} : Colour{250, 250, 245});
        }
        y += kLineStep;
    }
    return c.Resolve();
}

// The ground of the roll's wooden ends: as dark as the strip the names scroll on, and opaque, so
// the names pass under the ends rather than showing around the rods.
constexpr Colour kRollGround{0, 0, 0};

// The rods' half thickness, pixels.
constexpr float kRodHalf = 8;

// The wooden ends of the roll: 0 on top, 1 below. Each rod lies on the edge that faces the names,
// so the names scroll right up to the rods and pass under them; the rest of an end is ground.
CoveredPicture RollEnd(int n) {
    const int height = n == 0 ? 40 : 58;
    SpriteCanvas c(kStaffWidth, height);
    const Colour wood{120, 70, 40};
    const Colour gold{210, 160, 60};
    c.Rect(0, 0, kStaffWidth, static_cast<float>(height), kRollGround);
    const float mid = n == 0 ? static_cast<float>(height) - kRodHalf - 1 : kRodHalf + 1;
    c.RoundRect(2, mid - kRodHalf, kStaffWidth - 2.0f, mid + kRodHalf, 7, wood);
    c.Line(8, mid - 3, kStaffWidth - 8.0f, mid - 3, 1.5f, gold);
    c.Line(8, mid + 4, kStaffWidth - 8.0f, mid + 4, 1, kRollGround);
    // Gold caps and a red tassel on the lower end.
    c.Disc(6, mid, 7, gold);
    c.Disc(kStaffWidth - 6.0f, mid, 7, gold);
    if (n == 1) {
        c.Line(kStaffWidth / 2.0f, mid + kRodHalf, kStaffWidth / 2.0f, height - 2.0f, 2,
               Colour{200, 40, 40});
        c.Disc(kStaffWidth / 2.0f, height - 5.0f, 3.5f, Colour{200, 40, 40});
    }
    return c.Resolve();
}

CoveredPicture Highlight(Lettering& letters, int n) {
    static constexpr std::array<std::string_view, 4> kCaptions{"第一幕　隅田川", "第二幕　城下の夜",
                                                               "第三幕　遊園地", "第四幕　夏祭り"};
    const Mask m = letters.Text(kCaptions[static_cast<size_t>(n)], 20, kPMincho, 700);
    // On a dark plate with a gold rim, so the caption reads over the brightest night scene (the
    // festival's lit stalls) as well as over the dark ones.
    constexpr float kPadX = 12, kPadY = 6;
    const float w = Width(m) + 2 * kPadX, h = Height(m) + 2 * kPadY;
    SpriteCanvas c(static_cast<int>(w), static_cast<int>(h));
    c.RoundRect(0, 0, w, h, 7, Colour{210, 160, 60});
    c.RoundRect(1.5f, 1.5f, w - 1.5f, h - 1.5f, 6, kRollGround);
    c.OutlinedStamp(m, kPadX, kPadY, Colour{250, 220, 130}, kRollGround, 1.5f);
    return c.Resolve();
}

// The roll's backing: its colour table gives the roll's colours.
CoveredPicture RollBack() {
    SpriteCanvas c(kStaffWidth, 480);
    c.Gradient(0, 0, kStaffWidth, 480, kRollGround, Colour{120, 70, 40});
    return c.Resolve();
}

// The roll's own colours, entries 118-123; 124-126 stay the star sprites' inks, since the roll
// scrolls while the programmes burst.
constexpr std::array<platform::display::Rgb, 6> kRollColours{{
    {250, 250, 245},  // names and the caption
    {250, 220, 130},  // headings and the acts' captions
    {210, 160, 60},   // the rods' gold
    {200, 40, 40},    // the tassel
    {120, 70, 40},    // wood
    {0, 0, 0},        // the ground behind the ends, the rods' rims and the captions' outline
}};
constexpr int kRollEntries = static_cast<int>(kRollColours.size());

// The maker's end logo: a burst over the name.
CoveredPicture EndLogo(Lettering& letters) {
    constexpr int kHeight = 240;
    SpriteCanvas c(kStaffWidth, kHeight);
    const float cx = kStaffWidth / 2.0f, cy = 78;
    const Colour hues[6] = {{255, 90, 70},  {255, 200, 80},  {120, 230, 120},
                            {90, 170, 255}, {220, 120, 255}, {255, 240, 200}};
    for (int ring = 0; ring < 3; ++ring) {
        const float r = 22.0f + ring * 18;
        const int count = 12 + ring * 6;
        for (int i = 0; i < count; ++i) {
            const float a = i * 6.2831853f / count + ring * 0.2f;
            const Colour colour = hues[(i + ring * 2) % 6];
            c.Line(cx + (r - 12) * std::cos(a), cy + (r - 12) * std::sin(a), cx + r * std::cos(a),
                   cy + r * std::sin(a), 1.6f, colour);
            c.Disc(cx + r * std::cos(a), cy + r * std::sin(a), 2.2f, colour);
        }
    }
    c.Disc(cx, cy, 9, Colour{255, 250, 230});
    c.Glow(cx, cy, 20, Colour{255, 230, 160}, 0.6f);
    const Mask name = letters.Text("TESSAVANT", 26, kPGothic, 700);
    c.OutlinedStamp(name, cx - Width(name) / 2, 150, Colour{255, 226, 140}, Colour{90, 50, 20},
                    1.5f);
    const Mask series = letters.Text("Zentora Series", 13, kPGothic, 400);
    c.Stamp(series, cx - Width(series) / 2, 186, Colour{220, 220, 235});
    const Mask title = letters.Text("Lumivar", 20, kPMincho, 700);
    c.Stamp(title, cx - Width(title) / 2, 206, Colour{250, 250, 255});
    return c.Resolve();
}

bool Save(const std::filesystem::path& folder, const std::string& key, const CoveredPicture& p,
          const Palette& palette, int first, int count, bool dither) {
    const std::string_view file = FileOf(kEventPictures, key);
    if (file.empty()) {
        std::fprintf(stderr, "assetgen: no file for %s\n", key.c_str());
        return false;
    }
    return SavePicture(ScreenPicturePath(folder, file), p.width, p.height,
                       ToEntries(p, palette, first, count, dither), palette);
}

// Builds the range's colours from the pictures and saves each in it.
bool SaveGroup(const std::filesystem::path& folder, const std::vector<Painted>& group,
               Palette palette, int first, int count) {
    std::vector<const CoveredPicture*> pictures;
    for (const Painted& p : group) pictures.push_back(&p.picture);
    PlaceColours(palette, first, BuildColours(pictures, count));
    bool ok = true;
    for (const Painted& p : group) {
        ok = Save(folder, p.key, p.picture, palette, first, count, p.dither) && ok;
    }
    return ok;
}

}  // namespace

ASSETGEN_GENERATOR(event_scene_pictures) {
    Lettering letters;
    bool ok = true;

    std::vector<Painted> story;
    for (int n = 0; n < 4; ++n) {
        story.push_back({"StoryMessage" + std::to_string(n), StoryPanel(letters, n), false});
    }
    // The scenes copy their pictures' colours into the display while shells burst, so their own
    // colours stop short of 124-126, the star sprites' purple, blue and silver.
    Palette withInks = InterfacePalette();
    assetgen::star_art::KeepClaimedInks(withInks);
    ok = SaveGroup(programFolder, story, withInks, 112, 12) && ok;

    ok = SaveGroup(programFolder, PaintEnding(letters), InterfacePalette(), 10, 246) && ok;

    // The demo's palette picture carries the colours its pictures use.
    std::vector<Painted> demo = PaintDemo(letters);
    ok = SaveGroup(programFolder, demo, withInks, 80, 44) && ok;

    Palette roll = withInks;
    for (size_t i = 0; i < kRollColours.size(); ++i) roll[118 + i] = kRollColours[i];
    const std::vector<Painted> staff = {
        {"staff", Staff(letters)},
        {"rollback", RollBack()},
        {"rollup0", RollEnd(0)},
        {"rollup1", RollEnd(1)},
        {"highlight0", Highlight(letters, 0)},
        {"highlight1", Highlight(letters, 1)},
        {"highlight2", Highlight(letters, 2)},
        {"highlight3", Highlight(letters, 3)},
    };
    for (const Painted& p : staff) {
        ok = Save(programFolder, p.key, p.picture, roll, 118, kRollEntries, false) && ok;
    }
    ok = SaveGroup(programFolder, {{"velmend", EndLogo(letters), false}}, roll, 10, 102) && ok;

    if (!letters.ok()) {
        std::fprintf(stderr, "assetgen: the event scenes' lettering needs the IPA fonts\n");
        return false;
    }
    return ok;
}
