// The programme workshop's pictures in "data\Bmp\Program\": the chart backgrounds of the three
// zoom levels (p_graf60, p_graf30, p_graf15, 269 x 360: a night sky ruled by seconds with the
// launch positions across), the burn frames 1-5 of ordinary shells (bburn), throw-out shells
// (tburn) and set pieces (sburn), the launch markers by main colour (tama_ and tutu_ + colour
// letter, sikake), the programme icons by music (no, prog1-prog5, original; 90 x 90) and the
// play and pause glyphs. Markers and burn frames are 8-bit with palette index 15 (white) as their
// transparent background; everything is in the colours of "sys\Real.pal".
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "model/records/TrackTitles.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/HubCanvas.hpp"
#include "tools/assetgen/HubScene.hpp"
#include "tools/assetgen/ModelArt.hpp"

namespace {

namespace fs = std::filesystem;
namespace art = assetgen::modelart;
using namespace assetgen::hub;

constexpr int kChartWidth = 269, kChartHeight = 360;
constexpr int kIconSize = 90;
constexpr int kBurnSize = 25;
constexpr double kPi = 3.14159265358979;

fs::path Folder(const fs::path& programFolder) {
    return programFolder / "data" / "BMP" / "Program";
}

bool SavePainted(const fs::path& path, const Picture& picture) {
    art::Canvas canvas(picture.width, picture.height);
    canvas.px = ToRealPalette(picture);
    return art::Save(path, canvas);
}

// ---- Chart backgrounds

// `secondsShown` over the chart's height; a strong rule every `majorSeconds`, a faint one every
// `minorSeconds`.
Picture PaintChart(int secondsShown, int majorSeconds, int minorSeconds) {
    Canvas c(kChartWidth, kChartHeight);
    c.Gradient(0, 0, kChartWidth, kChartHeight, Rgb(10, 12, 40), Rgb(24, 18, 52));
    // Faint stars, the same every run.
    uint32_t seed = 4242;
    for (int i = 0; i < 60; ++i) {
        seed = seed * 1103515245u + 12345u;
        const float x = static_cast<float>((seed >> 8) % kChartWidth);
        seed = seed * 1103515245u + 12345u;
        const float y = static_cast<float>((seed >> 8) % kChartHeight);
        c.Disc(x + 0.5f, y + 0.5f, 0.6f, Rgb(200, 206, 255), 0.35f);
    }
    const float perSecond = static_cast<float>(kChartHeight) / static_cast<float>(secondsShown);
    // The launch positions across: the middle, the quarters and the eighths.
    for (int k = 1; k < 8; ++k) {
        const float x = static_cast<float>(kChartWidth) * static_cast<float>(k) / 8.0f;
        const bool middle = k == 4;
        const bool quarter = k % 2 == 0;
        c.Line(x, 0, x, kChartHeight, middle ? 1.2f : 0.8f,
               middle ? Rgb(120, 150, 220) : Rgb(70, 80, 130), quarter ? 0.7f : 0.35f);
    }
    for (int s = 0; s <= secondsShown; s += minorSeconds) {
        const float y = static_cast<float>(s) * perSecond;
        const bool major = s % majorSeconds == 0;
        c.Line(0, y, kChartWidth, y, major ? 1.1f : 0.7f,
               major ? Rgb(140, 150, 210) : Rgb(70, 74, 120), major ? 0.85f : 0.45f);
    }
    // The ground line of the launch site at the chart's foot of every row: small mortars along
    // the middle rule show where 0 lies.
    for (int s = 0; s < secondsShown; s += majorSeconds) {
        const float y = static_cast<float>(s) * perSecond;
        c.Polygon({{kChartWidth / 2.0f - 3, y + 1},
                   {kChartWidth / 2.0f + 3, y + 1},
                   {kChartWidth / 2.0f, y + 5}},
                  Rgb(200, 170, 90), 0.8f);
    }
    return c.Resolve();
}

// ---- Burn frames: 8-bit, white background

// An ordinary shell bursting: a ring of sparks that opens frame by frame.
art::Canvas BurnShell(int frame) {
    art::Canvas c(kBurnSize, kBurnSize);
    const double cx = kBurnSize / 2.0, cy = kBurnSize / 2.0;
    const double r = 2.0 + frame * 2.0;
    const uint8_t core = art::Nearest(255, 240, 160);
    const uint8_t spark = frame < 4 ? art::Nearest(255, 200, 60) : art::Nearest(255, 120, 40);
    if (frame <= 2) c.Disc(cx, cy, 2.5 + frame, core, spark);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6 + frame * 0.2;
        for (double d = r * 0.45; d <= r; d += 1.0) {
            c.Set(static_cast<int>(cx + d * std::cos(a)), static_cast<int>(cy + d * std::sin(a)),
                  d > r - 1.5 ? core : spark);
        }
    }
    return c;
}

// A throw-out tube spouting: a fountain that rises higher frame by frame.
art::Canvas BurnTube(int frame) {
    art::Canvas c(kBurnSize, kBurnSize);
    const int base = kBurnSize - 4;
    const uint8_t tube = art::kDark;
    for (int y = base; y < kBurnSize - 1; ++y)
        for (int x = 10; x <= 14; ++x) c.Set(x, y, tube);
    const uint8_t hot = art::Nearest(255, 236, 150), warm = art::Nearest(255, 150, 40);
    const int height = 3 + frame * 4;
    for (int i = 0; i < 9; ++i) {
        const double spread = (i - 4) * 0.6;
        for (int h = 0; h < height; ++h) {
            const int x = static_cast<int>(12 + spread * h / 4.0);
            c.Set(x, base - h, h > height - 3 ? hot : warm);
        }
    }
    return c;
}

// A set piece alight: a frame whose lamps catch one row after another.
art::Canvas BurnSetPiece(int frame) {
    art::Canvas c(kBurnSize, kBurnSize);
    const uint8_t frameColour = art::kOutline;
    for (int x = 3; x < kBurnSize - 3; ++x) {
        c.Set(x, 4, frameColour);
        c.Set(x, kBurnSize - 5, frameColour);
    }
    for (int y = 4; y < kBurnSize - 4; ++y) {
        c.Set(3, y, frameColour);
        c.Set(kBurnSize - 4, y, frameColour);
    }
    const uint8_t lit = frame % 2 ? art::Nearest(255, 220, 90) : art::Nearest(255, 110, 60);
    for (int row = 0; row < frame; ++row) {
        const int y = kBurnSize - 7 - row * 3;
        for (int x = 5; x < kBurnSize - 5; x += 3) c.Disc(x + 0.5, y + 0.5, 1.2, lit, lit);
    }
    return c;
}

// ---- Markers: 8-bit, white background

// A round shell in the colour, with a shine and a fuse.
art::Canvas ShellMarker(int colour) {
    art::Canvas c(15, 15);
    c.Disc(7.5, 8.0, 6.0, art::Shade(colour, 1.0));
    c.Disc(5.5, 6.0, 1.6, art::Shade(colour, 1.6), art::Shade(colour, 1.6));
    c.Set(7, 1, art::kDark);
    c.Set(8, 0, art::kDark);
    return c;
}

// A throw-out tube: a mortar with the colour's band.
art::Canvas TubeMarker(int colour) {
    art::Canvas c(11, 15);
    c.RoundRect(1, 1, 10, 15, 2, art::kLight);
    for (int y = 5; y < 10; ++y)
        for (int x = 2; x < 9; ++x) c.Set(x, y, art::Shade(colour, 1.0));
    for (int x = 2; x < 9; ++x) c.Set(x, 1, art::kDark);
    return c;
}

// A set piece: a small lattice frame on legs.
art::Canvas SetPieceMarker() {
    art::Canvas c(17, 15);
    const uint8_t wood = art::Nearest(150, 100, 50);
    const uint8_t lamp = art::Nearest(255, 200, 60);
    for (int x = 1; x < 16; ++x) {
        c.Set(x, 1, wood);
        c.Set(x, 9, wood);
    }
    for (int y = 1; y < 15; ++y) {
        c.Set(1, y, wood);
        c.Set(15, y, wood);
    }
    for (int y = 1; y < 10; ++y) c.Set(8, y, wood);
    for (const int x : {4, 12})
        for (const int y : {4, 6}) c.Disc(x + 0.5, y + 0.5, 1.1, lamp, lamp);
    return c;
}

// ---- Programme icons, 90 x 90

Picture PaintIcon(Lettering& letters, std::string_view caption, int index) {
    Canvas c(kIconSize, kIconSize);
    c.Gradient(0, 0, kIconSize, kIconSize, Rgb(12, 14, 44), Rgb(40, 26, 70));
    if (index == 0) {
        // No music: a quiet sky with a single star shell.
        c.Glow(45, 36, 24, Rgb(120, 140, 220), 0.35f);
        c.Star(45, 36, 10, Rgb(220, 224, 255));
    } else {
        // A disc with a burst over it; each music its own colour.
        static const std::array<Colour, 7> kHues = {
            Rgb(200, 200, 220), Rgb(232, 60, 60),  Rgb(250, 210, 60), Rgb(70, 200, 110),
            Rgb(80, 130, 240),  Rgb(190, 90, 230), Rgb(250, 150, 40)};
        const Colour hue = kHues[static_cast<size_t>(index) % kHues.size()];
        c.Disc(45, 40, 26, Rgb(170, 176, 196));
        c.Disc(45, 40, 25, Rgb(120, 126, 150));
        for (int ring = 0; ring < 4; ++ring) {
            c.Disc(45, 40, 23.0f - static_cast<float>(ring) * 4,
                   Mix(Rgb(150, 156, 180), hue, 0.35f), 0.35f);
        }
        c.Disc(45, 40, 5, Rgb(30, 30, 40));
        for (int i = 0; i < 16; ++i) {
            const float a = static_cast<float>(i) * static_cast<float>(kPi) / 8;
            c.Line(45 + 8 * std::cos(a), 40 + 8 * std::sin(a), 45 + 30 * std::cos(a),
                   40 + 30 * std::sin(a), 1.2f, hue, 0.55f);
        }
        c.Glow(45, 40, 34, hue, 0.3f);
    }
    PaintCaption(c, letters, std::string(caption).c_str(), Box{2, 68, 88, 88}, 12, tone::kCream);
    return c.Resolve();
}

// ---- Glyphs, 16 x 16

art::Canvas PlayGlyph() {
    art::Canvas c(16, 16, art::kLight);
    const uint8_t green = art::Nearest(40, 150, 60);
    for (int y = 3; y < 13; ++y) {
        const int half = y < 8 ? y - 3 : 12 - y;
        for (int x = 5; x <= 5 + half * 2 && x < 14; ++x) c.Set(x, y, green);
    }
    return c;
}

art::Canvas PauseGlyph() {
    art::Canvas c(16, 16, art::kLight);
    const uint8_t blue = art::Nearest(40, 70, 170);
    for (int y = 3; y < 13; ++y) {
        for (const int x : {4, 5, 6, 9, 10, 11}) c.Set(x, y, blue);
    }
    return c;
}

}  // namespace

ASSETGEN_GENERATOR(programme_workshop_pictures) {
    const fs::path folder = Folder(programFolder);
    bool ok = SavePainted(folder / "p_graf60.BMP", PaintChart(60, 10, 5)) &&
              SavePainted(folder / "p_graf30.BMP", PaintChart(30, 10, 1)) &&
              SavePainted(folder / "p_graf15.BMP", PaintChart(15, 5, 1));
    for (int frame = 1; frame <= 5 && ok; ++frame) {
        const std::string n = std::to_string(frame);
        ok = art::Save(folder / ("bburn" + n + ".BMP"), BurnShell(frame)) &&
             art::Save(folder / ("tburn" + n + ".BMP"), BurnTube(frame)) &&
             art::Save(folder / ("sburn" + n + ".BMP"), BurnSetPiece(frame));
    }
    for (int colour = 0; colour < 11 && ok; ++colour) {
        const std::string letter(1, art::kLetters[colour]);
        ok = art::Save(folder / ("tama_" + letter + ".bmp"), ShellMarker(colour)) &&
             art::Save(folder / ("tutu_" + letter + ".bmp"), TubeMarker(colour));
    }
    ok = ok && art::Save(folder / "sikake.bmp", SetPieceMarker());
    Lettering letters;
    static constexpr std::array<const char*, 7> kIcons = {"no",    "prog1", "prog2",   "prog3",
                                                          "prog4", "prog5", "original"};
    // The game mode's five pieces (the disc's tracks 2 to 6) under the titles the chooser lists.
    static constexpr std::array<std::string_view, 7> kCaptions = {"音楽無し",
                                                                  records::DataDiscTrackTitle(2),
                                                                  records::DataDiscTrackTitle(3),
                                                                  records::DataDiscTrackTitle(4),
                                                                  records::DataDiscTrackTitle(5),
                                                                  records::DataDiscTrackTitle(6),
                                                                  "オリジナル"};
    for (size_t i = 0; i < kIcons.size() && ok; ++i) {
        ok = SavePainted(folder / (std::string(kIcons[i]) + ".bmp"),
                         PaintIcon(letters, kCaptions[i], static_cast<int>(i)));
    }
    ok = ok && art::Save(folder / "play.bmp", PlayGlyph()) &&
         art::Save(folder / "istop.bmp", PauseGlyph());
    if (!letters.ok()) std::fprintf(stderr, "assetgen: programme icons drawn without captions\n");
    return ok;
}
