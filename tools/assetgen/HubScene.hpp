// The free-mode hub's yard at night: the scene, its buildings and the signs drawn on them.
#pragma once

#include "tools/assetgen/HubCanvas.hpp"
#include "tools/assetgen/HubLayout.hpp"

namespace assetgen::hub {

// The colours the scene is painted in (night tones, 0-255 per channel); the ones that fill
// large areas are colours of "sys\Real.pal", so those areas stay flat.
namespace tone {
inline const Colour kInk = Rgb(26, 20, 18);
inline const Colour kWoodDark = Rgb(51, 0, 0);
inline const Colour kWood = Rgb(102, 51, 0);
inline const Colour kWoodLight = Rgb(153, 102, 51);
inline const Colour kLacquer = Rgb(51, 0, 0);
inline const Colour kPlaster = Rgb(188, 188, 188);
inline const Colour kPlasterShade = Rgb(148, 148, 148);
inline const Colour kRoof = Rgb(54, 60, 78);
inline const Colour kRoofLight = Rgb(84, 92, 114);
inline const Colour kRoofEdge = Rgb(30, 34, 46);
inline const Colour kStone = Rgb(88, 88, 88);
inline const Colour kCream = Rgb(255, 255, 204);
inline const Colour kKraft = Rgb(180, 128, 70);
inline const Colour kKraftDark = Rgb(116, 74, 40);
inline const Colour kGold = Rgb(244, 196, 64);
inline const Colour kLamp = Rgb(255, 196, 104);
inline const Colour kLanternRed = Rgb(206, 58, 38);
}  // namespace tone

// A rectangle in pixels.
struct Box {
    float x0, y0, x1, y1;
    [[nodiscard]] float w() const { return x1 - x0; }
    [[nodiscard]] float h() const { return y1 - y0; }
    [[nodiscard]] float cx() const { return (x0 + x1) / 2; }
    [[nodiscard]] float cy() const { return (y0 + y1) / 2; }
};

// The whole yard; `lit` draws every building with its lamps burning (the highlight look before
// the hotspot's glowing border is added).
[[nodiscard]] Picture PaintYard(Lettering& letters, bool lit);

// Barrels, a handcart, fire buckets and the like about the yard.
void PaintYardThings(Canvas& c, Lettering& letters);

// One building filling its hotspot, its caption board and its sign.
void PaintBuilding(Canvas& c, Lettering& letters, const Hotspot& spot, bool lit);

// The sign of a hotspot inside a round plaque of radius r around (cx, cy), or, for the
// programme workshop and the set-piece workshop, inside the box.
void PaintRoundSign(Canvas& c, Sign sign, float cx, float cy, float r);
void PaintBoardSign(Canvas& c, Lettering& letters, Sign sign, const Box& box, bool lit);

// A caption centred in the box, as large as fits (at most `height` pixels), with a dark rim.
void PaintCaption(Canvas& c, Lettering& letters, const char* utf8, const Box& box, int height,
                  Colour colour);

}  // namespace assetgen::hub
