// The star pictures of the main program: layer pictures in section ("DATA\BMP\Danmen\"), side
// pictures ("DATA\BMP\Okuyuki\"), the colour table "sys\Real.pal" and the mentor picture
// "DATA\BMP\Anime\Kappa0.bmp". Every picture is 8-bit in the Real.pal colours on a white
// background, which the program treats as transparent.
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "model/stars/StarType.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Text.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/ModelArt.hpp"

namespace {

using namespace assetgen::modelart;
using enum model::TStarType;
namespace fs = std::filesystem;

std::string Letter(int colour) { return std::string(1, kLetters[colour]); }

// A layer of gunpowder: its colour, with sparkles for the spark colours.
void Layer(Canvas& c, double cx, double cy, double rx, double ry, int colour, uint32_t seed) {
    c.Ellipse(cx, cy, rx, ry, PowderIndex(colour), Shade(colour, 0.55));
    if (colour >= 6 && colour <= 9) {
        c.Sparkles(cx, cy, 0, std::min(rx, ry) - 4, static_cast<int>(rx * ry / 90),
                   Shade(colour, 1.6), seed);
    }
}

// Section of layer n of a kind in a colour, as the star workshop shows it.
Canvas Section(int kind, int n, int colour) {
    const uint32_t seed = static_cast<uint32_t>(kind * 131 + n * 17 + colour);
    const model::TStarType type = model::StarTypeOf(kind);
    switch (type) {
        case STAR_KAKEBOSHI: {  // 掛星: five concentric shells, 240 square
            Canvas c(240, 240);
            Layer(c, 120, 120, 118 - (n - 1) * 22, 118 - (n - 1) * 22, colour, seed);
            return c;
        }
        case STAR_UCHIBOSHI: {  // 打ち星: a pressed pellet
            Canvas c(300, 300);
            c.RoundRect(70, 70, 230, 230, 30, PowderIndex(colour), Shade(colour, 0.55));
            if (colour >= 6 && colour <= 9)
                c.Sparkles(150, 150, 0, 70, 220, Shade(colour, 1.6), seed);
            return c;
        }
        case STAR_KOWARI: {  // 小割: a small shell, the outer casing and the small stars inside
            Canvas c(302, 330);
            if (n == 1) {
                c.Ellipse(151, 165, 148, 162, PowderIndex(colour), Shade(colour, 0.55), 8);
                c.Ellipse(151, 165, 128, 142, kWhite, kWhite, 0);
            } else {
                for (int i = 0; i < 7; ++i) {
                    const double a = i * 6.283185307 / 6;
                    const double r = i == 6 ? 0 : 70;
                    Layer(c, 151 + r * std::cos(a), 165 + r * std::sin(a), 30, 30, colour,
                          seed + i);
                }
            }
            return c;
        }
        case STAR_HACHI:
        case STAR_RYU:
        case STAR_YORAKU: {  // 蜂, 竜, 葉落: a core with its own marks
            Canvas c(300, 300);
            Layer(c, 150, 150, 110, 110, colour, seed);
            const uint8_t mark = Shade(colour, 0.55);
            const int marks = type == STAR_HACHI ? 3 : type == STAR_RYU ? 6 : 4;
            for (int i = 0; i < marks; ++i) {
                const double a = i * 6.283185307 / marks;
                if (type == STAR_YORAKU) {
                    c.Ellipse(150 + 55 * std::cos(a), 150 + 55 * std::sin(a), 22, 12,
                              Shade(colour, 1.4), mark);
                } else {
                    c.Ellipse(150 + 60 * std::cos(a), 150 + 60 * std::sin(a), 16, 16, mark, mark);
                }
            }
            return c;
        }
        case STAR_BUNPO: {  // 分砲: a casing holding a left and a right charge
            if (n == 1) {
                Canvas c(84, 100);
                c.Ellipse(42, 50, 41, 49, PowderIndex(colour), Shade(colour, 0.55), 5);
                c.Ellipse(42, 50, 35, 43, kWhite, kWhite, 0);
                return c;
            }
            Canvas c(33, 33);
            Layer(c, 16.5, 16.5, 15, 15, colour, seed);
            return c;
        }
        case STAR_RAI:
        case STAR_FUE: {  // 雷 (thunder) and 笛 (whistle)
            Canvas c(300, 300);
            c.Disc(150, 150, 110, kLight, kOutline);
            if (type == STAR_RAI) {
                for (int i = 0; i < 120; ++i) {
                    const int x = 150 + (i % 40 < 20 ? i % 20 : 20 - i % 20) * 2 - 20;
                    for (int w = -5; w <= 5; ++w) c.Set(x + w, 90 + i, PowderIndex(2));
                }
            } else {
                for (int r = 90; r > 10; r -= 20)
                    c.Disc(150, 150, r, r % 40 == 10 ? kDark : kLight, kDark);
            }
            return c;
        }
        case STAR_LANCE:
        case STAR_TAKI: {  // ランス, 滝ランス: tubes of composition
            Canvas c(300, 300);
            const int inset = (n - 1) * 24;
            c.RoundRect(90 + inset, 10 + inset, 210 - inset, 290 - inset, 16, PowderIndex(colour),
                        Shade(colour, 0.55));
            if (type == STAR_TAKI) {
                for (int x = 110; x < 190; x += 16)
                    for (int y = 30; y < 270; ++y) c.Set(x, y, Shade(colour, 1.5));
            }
            return c;
        }
        default:
            return Canvas(1, 1);
    }
}

std::string SectionName(int kind, int n, int colour) {
    const std::string c = Letter(colour), number = std::to_string(n);
    switch (model::StarTypeOf(kind)) {
        case STAR_KAKEBOSHI:
            return "dka_" + number + c;
        case STAR_UCHIBOSHI:
            return "dut_" + c;
        case STAR_KOWARI:
            return std::string("dko_") + (n == 1 ? "o" : "i") + c;
        case STAR_HACHI:
            return "dha_" + c;
        case STAR_RYU:
            return "dry_" + c;
        case STAR_BUNPO:
            return std::string("dbu_") + (n == 1 ? "o" : n == 2 ? "l" : "r") + c;
        case STAR_YORAKU:
            return "dyo_" + c;
        case STAR_LANCE:
            return "dra_" + number + c;
        case STAR_TAKI:
            return "dta_" + number + c;
        default:
            return {};
    }
}

// The star seen from the side in a shell's section view.
Canvas Side(const std::string& prefix, int colour) {
    const uint8_t fill = colour < 0 ? kLight : PowderIndex(colour);
    const uint8_t rim = colour < 0 ? kOutline : Shade(colour, 0.55);
    if (prefix == "ora_" || prefix == "ota_") {
        Canvas c(36, 96);
        c.RoundRect(6, 2, 30, 94, 6, fill, rim);
        return c;
    }
    if (prefix == "out_") {
        Canvas c(72, 72);
        c.RoundRect(10, 14, 62, 58, 8, fill, rim);
        return c;
    }
    Canvas c(80, 80);
    c.Disc(40, 40, 38, fill, rim);
    c.Disc(30, 30, 9, colour < 0 ? kWhite : Shade(colour, 1.6),
           colour < 0 ? kWhite : Shade(colour, 1.6));
    if (prefix == "oha_" || prefix == "ory_" || prefix == "oyo_" || prefix == "obu_") {
        c.Disc(48, 50, 10, rim, rim);
    }
    return c;
}

bool SaveIn(const fs::path& folder, const std::string& name, const Canvas& canvas) {
    return Save(folder / (name + ".bmp"), canvas);
}

}  // namespace

ASSETGEN_GENERATOR(model_real_palette) {
    // "sys\Real.pal" is an 8-bit bitmap whose colour table is the program's palette; its pixels
    // show the 256 entries as a 16 x 16 swatch.
    Canvas swatch(16, 16);
    for (int i = 0; i < 256; ++i) swatch.Set(i % 16, i / 16, static_cast<uint8_t>(i));
    return Save(programFolder / "sys" / "Real.pal", swatch);
}

ASSETGEN_GENERATOR(model_star_sections) {
    const fs::path folder = programFolder / "data" / "BMP" / "Danmen";
    bool ok = true;
    // Layers per kind: 掛星 5, 打ち星 1, 小割 2, 蜂 竜 葉落 1, 分砲 3, ランス 3, 滝ランス 1.
    const int layers[13] = {0, 5, 0, 1, 2, 1, 1, 3, 1, 0, 0, 3, 1};
    const int lastKind = model::StarKindNumber(model::TStarType::STAR_TAKI);
    for (int kind = model::StarKindNumber(model::TStarType::STAR_KAKEBOSHI); kind <= lastKind;
         ++kind) {
        for (int n = 1; n <= layers[kind]; ++n) {
            for (int colour = 0; colour < 11; ++colour) {
                ok = SaveIn(folder, SectionName(kind, n, colour), Section(kind, n, colour)) && ok;
            }
        }
    }
    const int rai = model::StarKindNumber(model::TStarType::STAR_RAI);
    const int fue = model::StarKindNumber(model::TStarType::STAR_FUE);
    ok = SaveIn(folder, "drai", Section(rai, 1, 10)) && ok;
    ok = SaveIn(folder, "dfue", Section(fue, 1, 10)) && ok;
    // 先割's centre charge, drawn over its layers.
    Canvas saki(40, 40);
    saki.Disc(20, 20, 17, kDark, kBlack);
    saki.Disc(20, 20, 6, PowderIndex(9), PowderIndex(9));
    ok = SaveIn(folder, "dsaki", saki) && ok;
    return ok;
}

ASSETGEN_GENERATOR(model_star_sides) {
    const fs::path folder = programFolder / "data" / "BMP" / "Okuyuki";
    bool ok = true;
    for (const std::string prefix :
         {"oka_", "out_", "oha_", "ory_", "obu_", "oyo_", "ora_", "ota_"}) {
        ok = SaveIn(folder, prefix, Side(prefix, -1)) && ok;  // a star without layers
        for (int colour = 0; colour < 11; ++colour) {
            ok = SaveIn(folder, prefix + Letter(colour), Side(prefix, colour)) && ok;
        }
    }
    Canvas rai(80, 80);
    rai.Disc(40, 40, 38, kLight, kOutline);
    for (int y = 14; y < 66; ++y) rai.Set(40 + ((y / 8) % 2 ? 6 : -6), y, PowderIndex(2));
    ok = SaveIn(folder, "orai", rai) && ok;
    Canvas fue(80, 80);
    fue.Disc(40, 40, 38, kLight, kOutline);
    fue.Disc(40, 40, 12, kDark, kDark);
    ok = SaveIn(folder, "ofue", fue) && ok;
    // The casing 小割 stars stand on in the side view.
    Canvas body(40, 96);
    body.RoundRect(2, 0, 38, 96, 6, kOutline, kDark);
    ok = SaveIn(folder, "okodou90", body) && ok;
    return ok;
}

ASSETGEN_GENERATOR(model_kappa) {
    // The mentor, a kappa: green face, the dish on its head, a yellow beak, two eyes.
    Canvas c(96, 96);
    c.Disc(48, 54, 38, Nearest(72, 168, 88), Nearest(32, 96, 48));
    c.Ellipse(48, 20, 22, 9, Nearest(230, 236, 240), Nearest(120, 130, 140));
    c.Ellipse(48, 70, 16, 9, Nearest(248, 208, 64), Nearest(160, 120, 32));
    for (const int x : {34, 62}) {
        c.Disc(x, 48, 8, kWhite, kDark);
        c.Disc(x + 1, 49, 3, kBlack, kBlack);
    }
    return Save(programFolder / "data" / "BMP" / "Anime" / "Kappa0.bmp", c);
}

namespace {

struct DefaultLayer {
    int kind;  // 0 flame, 1 spark
    int colour;
    int brightness, blink, burn;
};
struct DefaultStar {
    const char* name;
    int kind;
    int size;
    std::vector<DefaultLayer> layers;
    // A star the text gives no layer, of a kind drawn from its layers: the colour its picture
    // shows, since the program has no layer to draw it from.
    int pictureColour = -1;
};

// The stars every new player starts with: one of each kind, each with as many layer lines as
// the default star text reads for its kind (kinds 1 and 2 five, 4 two, 7 three, 3, 5, 6, 8 and
// 11 one, 9, 10 and 12 none); a line more would end the reading there.
const std::vector<DefaultStar>& DefaultStars() {
    static const std::vector<DefaultStar> stars = {
        {"紅の掛星",
         1,
         5,
         {{0, 1, 6, 0, 5}, {0, 1, 5, 0, 5}, {0, 2, 5, 0, 4}, {1, 6, 6, 0, 5}, {0, 0, 7, 0, 6}}},
        {"青緑の先割",
         2,
         8,
         {{0, 4, 5, 0, 5}, {0, 4, 5, 0, 5}, {0, 3, 6, 0, 5}, {0, 3, 6, 2, 5}, {1, 8, 7, 0, 4}}},
        {"金の打ち星", 3, 5, {{1, 8, 6, 0, 5}}},
        {"錦の小割", 4, 5, {{0, 1, 5, 0, 5}, {1, 7, 6, 0, 5}}},
        {"銀の蜂", 5, 5, {{1, 6, 7, 0, 6}}},
        {"橙の竜", 6, 8, {{1, 9, 6, 0, 5}}},
        {"紫の分砲", 7, 5, {{0, 5, 5, 0, 5}, {0, 2, 6, 0, 5}, {0, 3, 6, 0, 5}}},
        {"緑の葉落", 8, 5, {{0, 3, 5, 3, 4}}},
        {"雷星", 9, 5, {}},
        {"笛星", 10, 5, {}},
        {"黄のランス", 11, 3, {{0, 2, 6, 0, 5}}},
        {"白の滝ランス", 12, 8, {}, 0},
    };
    return stars;
}

// The front picture the program would compose from the layers (base layer, then every layer
// over it; 分砲 puts its side charges at fixed places).
Canvas Composite(const DefaultStar& star) {
    using enum model::TStarType;
    const model::TStarType type = model::StarTypeOf(star.kind);
    // 先割 is drawn as a 掛星 with its tip on top.
    const int kind = type == STAR_SAKIWARI ? model::StarKindNumber(STAR_KAKEBOSHI) : star.kind;
    Canvas front = Section(kind, 1, star.layers[0].colour);
    for (size_t i = 0; i < star.layers.size(); ++i) {
        const Canvas layer = Section(kind, static_cast<int>(i) + 1, star.layers[i].colour);
        int x = (front.w - layer.w) / 2, y = (front.h - layer.h) / 2;
        if (type == STAR_BUNPO && i == 1) x = 6, y = 33;
        if (type == STAR_BUNPO && i >= 2) x = 45, y = 33;
        front.Overlay(layer, x, y);
    }
    if (type == STAR_SAKIWARI) {
        Canvas saki(40, 40);
        saki.Disc(20, 20, 17, kDark, kBlack);
        saki.Disc(20, 20, 6, PowderIndex(9), PowderIndex(9));
        front.Overlay(saki, (front.w - 40) / 2, (front.h - 40) / 2);
    }
    return front;
}

std::string DefStarText() {
    static const char* kColourNames[11] = {"白", "赤", "黄", "緑", "青", "紫",
                                           "銀", "錦", "金", "橙", "黒"};
    std::string text;
    for (const DefaultStar& star : DefaultStars()) {
        text += std::string(star.name) + "\r\n" + std::to_string(star.kind) + "\r\n";
        if (star.kind != static_cast<int>(model::TStarType::STAR_TAKI))
            text += std::to_string(star.size) + "\r\n";
        for (const DefaultLayer& l : star.layers) {
            text += std::to_string(l.kind) + "," + kColourNames[l.colour] + "," +
                    std::to_string(l.brightness) + "," + std::to_string(l.blink) + "," +
                    std::to_string(l.burn) + "\r\n";
        }
    }
    return text;
}

}  // namespace

ASSETGEN_GENERATOR(model_default_stars) {
    // "Default\DefStar0.dat" (apprentice test), "DefStar1.dat" (game mode) and "DefStar2.dat"
    // (free mode): Shift-JIS text, one field per line; pictures in "Default\GameStar\".
    const fs::path folder = programFolder / "Default";
    std::error_code ec;
    fs::create_directories(folder / "GameStar", ec);
    const std::string cp932 = platform::text::ToCp932(DefStarText());
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(cp932.data()),
                                         cp932.size());
    bool ok = true;
    for (const char* name : {"DefStar0.dat", "DefStar1.dat", "DefStar2.dat"}) {
        if (!platform::fs::WriteFileAtomic(folder / name, bytes)) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", name);
            ok = false;
        }
    }
    for (const DefaultStar& star : DefaultStars()) {
        const fs::path picture = folder / "GameStar" / (std::string(star.name) + ".BMP");
        if (star.pictureColour >= 0) {
            ok = Save(picture, Section(star.kind, 1, star.pictureColour)) && ok;
            continue;
        }
        if (star.layers.size() < 2) {
            // The program saves pictures of layered stars only and draws the others from their
            // layer picture; a picture an older build left would stand in for that drawing.
            fs::remove(picture, ec);
            continue;
        }
        ok = Save(picture, Composite(star)) && ok;
    }
    return ok;
}
