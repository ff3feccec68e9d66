// The hub's buildings: timber workshops and white-walled storehouses under tiled roofs, each
// with a caption board under its eaves and its sign below.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/HubScene.hpp"

namespace assetgen::hub {
namespace {

using namespace tone;

// A hipped tile roof from `top` (ridge) to `eave` across the box, its eave board in `fascia`.
void Roof(Canvas& c, const Box& b, float top, float eave, Colour fascia, Colour ridgeEnd) {
    // The ridge is 12 pixels shorter than the eave at each end, which gives the sloping hips; the
    // courses and grooves below follow the same inset.
    const float inset = 12;
    c.Polygon({{b.x0, eave - 3},
               {b.x0 + 5, eave},
               {b.x1 - 5, eave},
               {b.x1, eave - 3},
               {b.x1 - inset, top + 5},
               {b.x0 + inset, top + 5}},
              kRoof);
    // Tile courses, and the grooves between tile rows fanning out from the ridge.
    for (float y = top + 8; y < eave - 1; y += 3.5f) {
        // t is 0 at the ridge and 1 at the eave, so each course widens with the slope. With top 3
        // and eave 23, the first course at y 11 has t = 3 / 15 = 0.2 and starts 12 - 11 * 0.2 =
        // 9.8 pixels in from the left.
        const float t = (y - top - 5) / (eave - top - 5);
        const float left = b.x0 + inset - (inset - 1) * t, right = b.x1 - inset + (inset - 1) * t;
        c.Line(left + 1, y, right - 1, y, 0.7f, kRoofLight, 0.55f);
    }
    // About one groove per 5 pixels of width. A roof too narrow for two gives 0 or 1 here, and the
    // loop then never reaches its division.
    const int grooves = static_cast<int>(b.w() / 5);
    for (int i = 1; i < grooves; ++i) {
        const float t = static_cast<float>(i) / grooves;
        c.Line(b.x0 + inset + t * (b.w() - 2 * inset), top + 6, b.x0 + 4 + t * (b.w() - 8),
               eave - 1, 0.8f, kRoofEdge, 0.6f);
    }
    // Painted after the tiles, so that the board covers the lower ends of the grooves.
    c.Rect(b.x0 + 2, eave - 1, b.x1 - 2, eave + 2, fascia);
    c.Line(b.x0 + 2, eave + 2, b.x1 - 2, eave + 2, 1, Scale(fascia, 0.5f));
    // Ridge with raised end tiles.
    c.Rect(b.x0 + inset - 2, top + 2, b.x1 - inset + 2, top + 6, kRoofEdge);
    c.Line(b.x0 + inset - 2, top + 2.5f, b.x1 - inset + 2, top + 2.5f, 0.8f, kRoofLight);
    for (const float x : {b.x0 + inset - 3, b.x1 - inset + 3}) {
        c.Polygon({{x - 4, top + 7}, {x - 3, top - 1}, {x + 3, top - 1}, {x + 4, top + 7}},
                  ridgeEnd);
        c.Line(x - 3, top - 0.5f, x + 3, top - 0.5f, 1, Scale(ridgeEnd, 1.3f));
    }
}

// The lacquered board under the eaves with the caption in gold.
void CaptionBoard(Canvas& c, Lettering& letters, const Box& board, const char* caption) {
    // Three nested boxes, each a pixel smaller than the last, leave an ink rim and a gold line
    // around the lacquer.
    c.Rect(board.x0 - 1, board.y0 - 1, board.x1 + 1, board.y1 + 1, kInk);
    c.Rect(board.x0, board.y0, board.x1, board.y1, kGold);
    c.Rect(board.x0 + 1, board.y0 + 1, board.x1 - 1, board.y1 - 1, kLacquer);
    // 15 is only the largest height tried; PaintCaption shrinks longer captions until they fit the
    // board.
    PaintCaption(c, letters, caption, {board.x0 + 2, board.y0 + 1, board.x1 - 2, board.y1}, 15,
                 kCream);
}

// A red paper lantern hanging at (x, y), its light stronger when lit.
void Lantern(Canvas& c, float x, float y, bool lit) {
    // The glow adds light to what is already there, so it goes first; drawn later it would wash
    // out the lantern itself.
    c.Glow(x, y, lit ? 22.0f : 14.0f, kLamp, lit ? 0.55f : 0.22f);
    c.Line(x, y - 12, x, y - 8, 1, kInk);
    c.Ellipse(x, y, 5.5f, 7.5f, lit ? Rgb(250, 110, 60) : kLanternRed);
    c.Ellipse(x - 1.2f, y - 1.5f, 2.5f, 4.5f, lit ? Rgb(255, 200, 120) : Rgb(236, 120, 80), 0.7f);
    for (const float dy : {-3.0f, 0.0f, 3.0f}) {
        // Half the width of the ellipse at this height, 56 being about 7.5 squared: a rib 3 pixels
        // off centre gets 5.5 * sqrt(1 - 9 / 56), about 5.0, and so ends at the paper's edge.
        const float half = 5.5f * std::sqrt(1 - dy * dy / 56);
        c.Line(x - half, y + dy, x + half, y + dy, 0.6f, Rgb(120, 30, 22), 0.6f);
    }
    c.Rect(x - 3, y - 8.5f, x + 3, y - 6, kInk);
    c.Rect(x - 3, y + 6, x + 3, y + 8.5f, kInk);
}

// The round plaque a sign is painted on; storehouses have theirs on a dark ground.
void Plaque(Canvas& c, float cx, float cy, float r, bool dark) {
    c.Disc(cx + 1, cy + 1.5f, r + 1, kInk, 0.6f);
    c.Disc(cx, cy, r, dark ? kGold : kWoodDark);
    // The rim is 1.5 pixels wide; callers pass r - 1.5 to PaintRoundSign so that the sign stays on
    // this inner face.
    c.Disc(cx, cy, r - 1.5f, dark ? Rgb(30, 38, 80) : kCream);
}

// Paints from back to front: wall, posts, footing, roof, caption board, sign. The heights are
// fixed offsets from the top and bottom edges, so the sign only gets what is left: a building 100
// pixels high leaves 100 - 23 - 26 - 7 = 44 for it.
void Workshop(Canvas& c, Lettering& letters, const Hotspot& spot, const Box& b, bool lit) {
    const float eave = b.y0 + 23;
    // Plank wall between two posts, on a stone footing.
    c.Rect(b.x0 + 4, eave, b.x1 - 4, b.y1 - 4, kWood);
    c.Gradient(b.x0 + 4, eave, b.x1 - 4, eave + 6, Scale(kWood, 0.5f), kWood);
    for (float x = b.x0 + 10; x < b.x1 - 8; x += 7) c.Line(x, eave + 2, x, b.y1 - 5, 1, kWoodDark);
    for (const float x : {b.x0 + 3, b.x1 - 9}) {
        c.Rect(x, eave, x + 6, b.y1 - 3, kWoodDark);
        c.Line(x + 1, eave, x + 1, b.y1 - 3, 0.8f, kWood);
    }
    c.Rect(b.x0 + 1, b.y1 - 5, b.x1 - 1, b.y1, kStone);
    c.Line(b.x0 + 1, b.y1 - 4.5f, b.x1 - 1, b.y1 - 4.5f, 1, Scale(kStone, 1.35f));
    // The roof follows the wall because its eave board overlaps the wall's top edge by 2 pixels.
    Roof(c, {b.x0, b.y0, b.x1, b.y1}, b.y0 + 3, eave, kWoodDark, kRoofLight);
    CaptionBoard(c, letters, {b.x0 + 9, eave + 4, b.x1 - 9, eave + 22}, spot.caption);

    const Box sign{b.x0 + 10, eave + 26, b.x1 - 10, b.y1 - 7};
    // These two signs take the whole box below the caption, so they get neither lanterns nor a
    // plaque.
    if (spot.sign == Sign::ProgramWorkshop || spot.sign == Sign::Shikake) {
        PaintBoardSign(c, letters, spot.sign, sign, lit);
        return;
    }
    // Half the shorter side keeps the plaque inside the box whichever way the building is
    // stretched.
    const float r = std::min(sign.w(), sign.h()) / 2;
    for (const float x : {b.x0 + 16, b.x1 - 16}) Lantern(c, x, sign.cy() - 4, lit);
    Plaque(c, sign.cx(), sign.cy(), r, false);
    PaintRoundSign(c, spot.sign, sign.cx(), sign.cy(), r - 1.5f);
}

// Raised white joints in a diagonal lattice over dark tiles: the storehouse's lower wall.
void TiledWall(Canvas& c, const Box& band) {
    // The lattice lines begin and end outside the band, so they are cut to it here. The clip stays
    // on the canvas until Unclip, and without that call the rest of the scene would be cut too.
    c.Clip(band.x0, band.y0, band.x1, band.y1);
    c.Rect(band.x0, band.y0, band.x1, band.y1, Rgb(52, 56, 68));
    // Each line runs as far across as down. Starting one band height to the left fills the lower
    // left corner, which lines starting at 0 would leave bare.
    for (float d = -band.h(); d < band.w() + band.h(); d += 7) {
        c.Line(band.x0 + d, band.y0, band.x0 + d + band.h(), band.y1, 1.3f, kPlaster);
        c.Line(band.x0 + d, band.y1, band.x0 + d + band.h(), band.y0, 1.3f, kPlaster);
    }
    c.Unclip();
    c.Line(band.x0, band.y0, band.x1, band.y0, 1, kPlasterShade);
}

void Storehouse(Canvas& c, Lettering& letters, const Hotspot& spot, const Box& b, bool lit) {
    const float eave = b.y0 + 21;
    c.Rect(b.x0 + 4, eave, b.x1 - 4, b.y1 - 16, kPlaster);
    c.Gradient(b.x0 + 4, eave, b.x1 - 4, eave + 5, Scale(kPlaster, 0.6f), kPlaster);
    c.Rect(b.x0 + 4, eave, b.x0 + 6, b.y1 - 16, Scale(kPlasterShade, 0.8f));
    c.Rect(b.x1 - 6, eave, b.x1 - 4, b.y1 - 16, Scale(kPlasterShade, 0.8f));
    TiledWall(c, {b.x0 + 4, b.y1 - 16, b.x1 - 4, b.y1 - 3});
    c.Rect(b.x0 + 2, b.y1 - 3, b.x1 - 2, b.y1, kStone);
    Roof(c, b, b.y0 + 2, eave, kPlaster, kPlaster);
    CaptionBoard(c, letters, {b.x0 + 8, eave + 4, b.x1 - 8, eave + 22}, spot.caption);

    // The plaque is centred between the caption board and the tiled wall, its radius a pixel more
    // than half the gap. For a building 101 pixels high the gap runs from 47 to 83, giving centre
    // 65 and radius 19.
    const float cy = (eave + 26 + b.y1 - 18) / 2;
    const float r = (b.y1 - 18 - eave - 26) / 2 + 1;
    // Laid before the plaque, so that only the halo around it shows.
    if (lit) c.Glow(b.cx(), cy, r + 14, kLamp, 0.35f);
    Plaque(c, b.cx(), cy, r, true);
    PaintRoundSign(c, spot.sign, b.cx(), cy, r - 1.5f);
    // Iron-bound window shutters either side of the sign.
    for (const float x : {b.x0 + 11, b.x1 - 22}) {
        c.Rect(x, cy - 8, x + 11, cy + 8, kInk);
        c.Rect(x + 1, cy - 7, x + 10, cy + 7, lit ? Rgb(255, 190, 96) : Rgb(70, 58, 52));
        c.Line(x + 5.5f, cy - 7, x + 5.5f, cy + 7, 1, kInk);
        c.Line(x + 1, cy, x + 10, cy, 1, kInk);
    }
}

}  // namespace

void PaintCaption(Canvas& c, Lettering& letters, const char* utf8, const Box& box, int height,
                  Colour colour) {
    Mask m;
    // Tries each height downwards and keeps the first that fits. If even 8 is too large that mask
    // is still used and may overrun the box; a starting height below 8 draws nothing.
    for (int h = height; h >= 8; --h) {
        m = letters.Text(utf8, h, true);
        // An empty mask means there is nothing to draw at this height, so the search ends. The
        // width leaves a pixel each side for the rim, while the height may exceed the box by 2.
        if (m.width == 0 || (MaskWidth(m) <= box.w() - 2 && MaskHeight(m) <= box.h() + 2)) break;
    }
    if (m.width == 0) return;
    const float x = box.cx() - MaskWidth(m) / 2, y = box.cy() - MaskHeight(m) / 2;
    // Eight ink copies shifted by about two samples form the rim; the coloured copy must come last
    // to lie on top.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0) c.Stamp(m, x + dx * 0.67f, y + dy * 0.67f, kInk);
    c.Stamp(m, x, y, colour);
}

void PaintBuilding(Canvas& c, Lettering& letters, const Hotspot& spot, bool lit) {
    const Box b{static_cast<float>(spot.left), static_cast<float>(spot.top),
                static_cast<float>(spot.right), static_cast<float>(spot.bottom)};
    // The building's shadow on the ground.
    c.Ellipse(b.cx(), b.y1 - 1, b.w() / 2 + 4, 5, kInk, 0.5f);
    // A sign not listed here gets a workshop, so a new kind of storehouse has to be added to these
    // cases.
    switch (spot.sign) {
        case Sign::ShellWarehouse:
        case Sign::StarWarehouse:
        case Sign::ProgramWarehouse:
            Storehouse(c, letters, spot, b, lit);
            break;
        default:
            Workshop(c, letters, spot, b, lit);
            break;
    }
}

}  // namespace assetgen::hub
