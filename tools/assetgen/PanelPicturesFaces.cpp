// The result screen's portraits: the five contest craftsmen, the rival and the player, as small
// painted busts.
#include <array>

#include "tools/assetgen/PanelPictures.hpp"

namespace assetgen::show_screens::panel_art {

namespace {

// Paints a bust from back to front on a 70 × 70 canvas, later shapes covering earlier ones. A Look
// supplies the colours, while the portrait number selects the features: hair, headband, glasses,
// beard and mouth. The head is centred on x = 35, and most features are placed symmetrically about
// it. The order of drawing matters, since hair appears both behind and over the face, and the
// brows and eyes must come after the hair.
struct Look {
    Colour backTop, backBottom;
    Colour skin;
    Colour hair;
    Colour clothes;
    Colour trim;  // collar or headband
};

constexpr Colour kSkin{238, 196, 160};
constexpr Colour kOldSkin{222, 180, 146};

// 0 星野竜造, 1 月島はな, 2 火村剛, 3 風間清, 4 雷堂鉄斎, 5 Mr.ZELKA, 6 the player.
constexpr std::array<Look, 7> kLooks{{
    {{60, 90, 150}, {20, 30, 70}, kOldSkin, {150, 150, 156}, {40, 60, 120}, {70, 120, 220}},
    {{150, 70, 110}, {60, 20, 50}, kSkin, {24, 20, 28}, {190, 40, 60}, {250, 220, 120}},
    {{170, 80, 40}, {70, 24, 16}, {214, 160, 120}, {26, 22, 20}, {60, 50, 46}, {220, 40, 30}},
    {{60, 130, 90}, {16, 50, 30}, kSkin, {60, 44, 30}, {40, 120, 70}, {230, 230, 220}},
    {{120, 100, 60}, {50, 36, 20}, kOldSkin, {240, 240, 240}, {90, 60, 40}, {200, 170, 90}},
    {{110, 50, 150}, {30, 10, 50}, {240, 206, 176}, {250, 220, 80}, {90, 30, 120}, {200, 200, 210}},
    {{40, 60, 110}, {10, 16, 40}, kSkin, {30, 24, 22}, {24, 36, 90}, {250, 250, 250}},
}};

// The eyes sit 6 pixels either side of the face's centre at 35. Old faces get narrow strokes; the
// others get a pupil with a small highlight up and to the right.
void Eyes(SpriteCanvas& c, float y, bool old) {
    for (const float x : {29.0f, 41.0f}) {
        if (old) {
            c.Line(x - 3, y, x + 3, y, 1.2f, kInk);
        } else {
            c.Ellipse(x, y, 1.6f, 2.1f, kInk);
            c.Disc(x + 0.5f, y - 0.7f, 0.5f, Colour{255, 255, 255});
        }
    }
}

}  // namespace

CoveredPicture PaintPortrait(int n) {
    // The remainder keeps the table access in range, but the feature choices below test n itself,
    // so only 0 to 6 give a complete portrait.
    const Look& look = kLooks[static_cast<size_t>(n) % kLooks.size()];
    SpriteCanvas c(70, 70);
    c.Gradient(0, 0, 70, 70, look.backTop, look.backBottom);
    c.Glow(35, 30, 40, Colour{255, 255, 255}, 0.15f);
    // Shoulders and collar.
    c.Ellipse(35, 74, 33, 22, look.clothes);
    c.Polygon({{27, 52}, {35, 66}, {43, 52}}, look.trim);
    // The neck covers the middle of the collar, and the face drawn later hides the neck down to
    // about y = 51.
    c.Rect(30, 46, 40, 56, look.skin);
    // Hair behind the face.
    if (n == 1) {
        c.Disc(35, 12, 9, look.hair);  // the bun
        // Three pixels larger than the face in each direction, which leaves an even border of hair
        // once the face is painted over it.
        c.Ellipse(35, 30, 18, 21, look.hair);
    }
    if (n == 5) {
        for (int i = 0; i < 7; ++i) {
            const float x = 18 + i * 5.5f;
            // Seven spikes from x = 18 to 51, their tips alternating between y = 6 and 10. Their
            // bases at 24 run behind the face, which starts at 15.
            c.Polygon({{x - 4, 24}, {x + 1, 6.0f + (i % 2) * 4.0f}, {x + 5, 24}}, look.hair);
        }
    }
    // Face and ears.
    c.Ellipse(20, 33, 3, 4.5f, look.skin);
    c.Ellipse(50, 33, 3, 4.5f, look.skin);
    c.Ellipse(35, 33, 15, 18, look.skin);
    c.Ellipse(35, 40, 11, 9, Colour{255, 230, 210}, 0.25f);
    // Hair over the face.
    switch (n) {
        case 0:
        case 6:
            c.Ellipse(35, 20, 16, 9, look.hair);
            // The band covers y 20 to 25 while the hair reaches 29, so a fringe remains visible
            // below it.
            c.Rect(19, 20, 51, 25, look.trim);  // the headband
            break;
        case 2:
            c.Ellipse(35, 19, 16, 8, look.hair);
            c.Rect(19, 19, 51, 24, look.trim);
            c.Polygon({{50, 21}, {58, 16}, {57, 25}}, look.trim);  // its knot
            break;
        case 3:
            c.Ellipse(34, 19, 17, 9, look.hair);
            c.Polygon({{18, 20}, {30, 14}, {24, 28}}, look.hair);
            break;
        case 4:
            // Skin raises the crown from y = 15 to 13, and the hair is left to two patches at the
            // sides.
            c.Ellipse(35, 17, 14, 4, look.skin);  // bald, with white sides
            c.Ellipse(21, 26, 4, 7, look.hair);
            c.Ellipse(49, 26, 4, 7, look.hair);
            break;
        case 1:
            c.Ellipse(35, 21, 16, 8, look.hair);
            c.Polygon({{20, 22}, {35, 16}, {24, 32}}, look.hair);
            c.Disc(48, 16, 3, look.trim);  // a hairpin
            break;
        // Portrait 5 ends here, as all its hair was drawn behind the face.
        default:
            break;
    }
    // Brows, eyes, nose, mouth.
    const bool old = n == 0 || n == 4;
    c.Line(26, 26, 32, 25.5f, 1.2f, n == 4 ? look.hair : kInk);
    c.Line(38, 25.5f, 44, 26, 1.2f, n == 4 ? look.hair : kInk);
    if (n == 5) {
        // Dark lenses replace the eyes, so Eyes is not called for this portrait.
        c.RoundRect(23, 28, 33, 34, 2, kInk);
        c.RoundRect(37, 28, 47, 34, 2, kInk);
        c.Line(33, 30, 37, 30, 1, kInk);
        c.Line(25, 29.5f, 29, 29.5f, 0.8f, Colour{200, 200, 255}, 0.7f);
    } else {
        Eyes(c, 31, old);
    }
    if (n == 3) {
        // The pale tint goes over eyes already drawn, at 25 percent so that they show through. The
        // frames reach 5 pixels either side of each eye, leaving 34 to 36 for the bridge.
        c.Ellipse(29, 31, 5, 4, Colour{230, 230, 240}, 0.25f);
        c.Ellipse(41, 31, 5, 4, Colour{230, 230, 240}, 0.25f);
        for (const float x : {29.0f, 41.0f}) {
            c.Line(x - 5, 27, x + 5, 27, 0.8f, kInk);
            c.Line(x - 5, 35, x + 5, 35, 0.8f, kInk);
            c.Line(x - 5, 27, x - 5, 35, 0.8f, kInk);
            c.Line(x + 5, 27, x + 5, 35, 0.8f, kInk);
        }
        c.Line(34, 31, 36, 31, 0.8f, kInk);
    }
    c.Line(35, 33, 34, 38, 1, Colour{190, 140, 110});
    if (n == 4 || n == 0) {
        // Beard (white) or moustache.
        const Colour beard = n == 4 ? look.hair : Colour{120, 120, 126};
        // The full beard spans y 36 to 54, past the chin at 51; the moustache only 42.5 to 47.5.
        // The mouth follows, or either would hide it.
        c.Ellipse(35, 45, n == 4 ? 12 : 7, n == 4 ? 9 : 2.5f, beard);
        c.Line(31, 43, 39, 43, 1, Colour{150, 80, 70});
    } else if (n == 1) {
        c.Ellipse(35, 43, 3, 1.6f, Colour{200, 50, 70});
    } else {
        c.Line(31, 43, 39, 43, 1.2f, Colour{150, 70, 60});
        if (n == 6 || n == 2) c.Line(31, 43, 35, 45, 1, Colour{150, 70, 60});
    }
    return c.Resolve();
}

}  // namespace assetgen::show_screens::panel_art
