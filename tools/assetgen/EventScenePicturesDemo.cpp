// The demo's pictures: the master's portrait and his two speaking mouths, the dark balloon his
// words are typed into, the airship and its blinking lights.
#include <array>
#include <cmath>

#include "tools/assetgen/EventScenePictures.hpp"

namespace assetgen::show_screens::event_art {

namespace {

constexpr Colour kSkin{226, 180, 146};
constexpr Colour kSkinShade{188, 140, 110};
constexpr Colour kBeard{244, 244, 240};
constexpr Colour kBeardShade{190, 190, 200};
constexpr Colour kCoat{30, 44, 96};
constexpr Colour kCoatTrim{240, 236, 220};
constexpr Colour kInk{24, 18, 20};

CoveredPicture Master(Lettering& letters) {
    SpriteCanvas c(150, 300);
    // The happi coat with its collar and a crest on the chest.
    c.Polygon({{10, 300}, {22, 168}, {72, 150}, {128, 168}, {142, 300}}, kCoat);
    c.Polygon({{50, 156}, {72, 230}, {94, 156}, {84, 152}, {72, 196}, {60, 152}}, kCoatTrim);
    c.Disc(112, 232, 14, kCoatTrim);
    const Mask crest = letters.Text("花", 18, kMincho, 700);
    c.Stamp(crest, 112 - Width(crest) / 2, 232 - Height(crest) / 2, kCoat);
    // Neck, ears, face.
    c.Rect(58, 120, 86, 158, kSkinShade);
    c.Ellipse(30, 84, 8, 13, kSkin);
    c.Ellipse(114, 84, 8, 13, kSkin);
    c.Ellipse(72, 78, 42, 52, kSkin);
    c.Ellipse(72, 40, 36, 20, Colour{236, 196, 162});  // the bald crown's shine
    c.Glow(62, 36, 20, Colour{255, 240, 220}, 0.5f);
    // White hair at the sides, bushy brows.
    c.Ellipse(34, 64, 9, 18, kBeard);
    c.Ellipse(110, 64, 9, 18, kBeard);
    c.Ellipse(54, 66, 13, 5, kBeard);
    c.Ellipse(90, 66, 13, 5, kBeard);
    // Eyes narrowed with a smile, the nose.
    c.Line(46, 76, 60, 78, 2, kInk);
    c.Line(84, 78, 98, 76, 2, kInk);
    c.Ellipse(72, 92, 7, 9, kSkinShade);
    // The beard around the closed mouth.
    c.Ellipse(72, 122, 30, 30, kBeard);
    c.Ellipse(72, 132, 22, 22, kBeardShade, 0.5f);
    c.Ellipse(56, 104, 16, 6, kBeard);
    c.Ellipse(88, 104, 16, 6, kBeard);
    c.Line(kMouthX - 9, kMouthY, kMouthX + 9, kMouthY, 2, Colour{120, 60, 60});
    return c.Resolve();
}

// Cell 0 the mouth half open, cell 1 wide open; the rest of each cell is clear.
CoveredPicture Mouths() {
    SpriteCanvas c(300, 150);
    for (int cell = 0; cell < 2; ++cell) {
        const float x = cell * 150.0f + kMouthX;
        const float h = cell == 0 ? 4.0f : 8.0f;
        c.Ellipse(x, kMouthY + 1, 11, h + 2, kBeard);
        c.Ellipse(x, kMouthY + 1, 9, h, Colour{90, 30, 36});
        c.Ellipse(x, kMouthY + h * 0.5f, 5, h * 0.4f, Colour{200, 90, 90});
    }
    return c.Resolve();
}

// The balloon: dark, so the white words stand out, with a tail towards the master. The scene
// draws it at (8, 324) and its words clipped to (14, 330)-(514, 430), so the body's inside holds
// (6, 6)-(506, 106) of the picture with room to spare at the right; its corners are kept small
// enough to leave that rectangle whole.
CoveredPicture Balloon() {
    constexpr float kW = 522, kH = 112, kR = 9;
    SpriteCanvas c(540, 112);
    c.Polygon({{kW - 24, 18}, {538, 8}, {kW - 14, 46}}, Colour{230, 220, 180});
    c.RoundRect(0, 0, kW, kH, kR, Colour{230, 220, 180});
    c.Polygon({{kW - 22, 22}, {532, 12}, {kW - 16, 42}}, Colour{14, 16, 40});
    c.RoundRect(3, 3, kW - 3, kH - 3, kR - 3, Colour{14, 16, 40});
    c.Clip(3, 3, kW - 3, kH * 0.45f);
    c.RoundRect(3, 3, kW - 3, kH - 3, kR - 3, Colour{40, 46, 90});
    c.Unclip();
    c.Clip(3, kH * 0.45f - 6, kW - 3, kH - 3);
    c.Gradient(3, kH * 0.45f - 6, kW - 3, kH * 0.45f + 10, Colour{40, 46, 90}, Colour{14, 16, 40});
    c.Unclip();
    return c.Resolve();
}

CoveredPicture Airship() {
    SpriteCanvas c(190, 72);
    const Colour silver{200, 204, 214}, shade{120, 126, 146}, red{200, 40, 50};
    // Fins, body, stripe, gondola.
    c.Polygon({{6, 12}, {26, 22}, {26, 38}, {6, 48}}, shade);
    c.Ellipse(96, 30, 90, 24, shade);
    c.Ellipse(96, 26, 86, 18, silver);
    c.Glow(110, 18, 40, Colour{255, 255, 255}, 0.3f);
    c.Rect(12, 30, 180, 34, red);
    c.RoundRect(70, 50, 122, 64, 5, Colour{90, 70, 60});
    for (int i = 0; i < 5; ++i) c.Rect(76 + i * 9.0f, 54, 81 + i * 9.0f, 59, Colour{255, 220, 140});
    c.Line(80, 48, 84, 52, 1.5f, shade);
    c.Line(112, 48, 108, 52, 1.5f, shade);
    return c.Resolve();
}

// Five 3 × 3 cells from bright to dim; the last is never drawn.
CoveredPicture AirLights() {
    SpriteCanvas c(15, 3);
    const std::array<Colour, 5> colours{
        {{255, 255, 230}, {255, 230, 120}, {255, 160, 70}, {200, 70, 50}, {90, 30, 30}}};
    for (int k = 0; k < 5; ++k) {
        c.Rect(k * 3.0f, 0, k * 3.0f + 3, 3, colours[static_cast<size_t>(k)]);
    }
    return c.Resolve();
}

// The demo palette's picture: a swatch of the master's colours; its colour table is what counts.
CoveredPicture PaletteSwatch() {
    SpriteCanvas c(16, 16);
    c.Rect(0, 0, 8, 8, kSkin);
    c.Rect(8, 0, 16, 8, kCoat);
    c.Rect(0, 8, 8, 16, kBeard);
    c.Rect(8, 8, 16, 16, Colour{14, 16, 40});
    return c.Resolve();
}

}  // namespace

std::vector<Painted> PaintDemo(Lettering& letters) {
    return {
        {"bunbase", Master(letters), true}, {"bunpaku", Mouths(), false},
        {"bunfuki", Balloon(), false},      {"airship", Airship(), false},
        {"airlight", AirLights(), false},   {"palette_bun1", PaletteSwatch(), false},
    };
}

}  // namespace assetgen::show_screens::event_art
