// Generates the advisor of the key-launch games: six frames of the old firework master talking
// (his mouth opens and shuts behind his beard, he blinks once and lifts his fan) and his three
// speech balloons, on the flat panel colour they stand on in the sub-menus.
#include <array>
#include <string>

#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/KeyModeArt.hpp"

namespace {

using namespace assetgen::key_modes;

constexpr int kFrameWidth = 96;
constexpr int kFrameHeight = 150;

struct Pose {
    float mouth;  // how far the mouth is open, pixels
    bool eyesShut;
    bool fanUp;
};
constexpr std::array<Pose, 6> kPoses{{
    {0, false, false},
    {2.5f, false, false},
    {5, false, true},
    {3, false, true},
    {5, true, false},
    {2, false, false},
}};

const Colour kSkin{232, 188, 146};
const Colour kWhiteHair{240, 240, 236};
const Colour kCoat{30, 40, 110};
const Colour kTrim{230, 180, 60};
const Colour kDark{20, 14, 14};

CoveredPicture Frame(const Pose& pose) {
    SpriteCanvas c(kFrameWidth, kFrameHeight);
    c.Rect(0, 0, kFrameWidth, kFrameHeight, PanelColour());
    // Coat with its gold collar.
    c.Polygon({{14, 104}, {82, 104}, {94, 150}, {2, 150}}, kCoat);
    c.Polygon({{36, 104}, {48, 140}, {60, 104}}, kTrim);
    c.Polygon({{40, 104}, {48, 128}, {56, 104}}, kCoat);
    c.Line(20, 118, 30, 150, 2, kTrim);
    c.Line(76, 118, 66, 150, 2, kTrim);
    // Head, ears, bald shine.
    c.Ellipse(24, 62, 5, 8, kSkin);
    c.Ellipse(72, 62, 5, 8, kSkin);
    c.Ellipse(48, 58, 24, 28, kSkin);
    c.Ellipse(42, 40, 8, 5, Colour{255, 235, 210}, 0.6f);
    // Headband, tied at the side.
    c.Rect(24, 44, 72, 50, Colour{200, 30, 30});
    c.Line(24, 46, 72, 48, 1.2f, Colour{255, 255, 255}, 0.8f);
    c.Polygon({{70, 44}, {82, 38}, {80, 48}}, Colour{200, 30, 30});
    // Side hair and bushy eyebrows.
    c.Ellipse(26, 54, 5, 7, kWhiteHair);
    c.Ellipse(70, 54, 5, 7, kWhiteHair);
    c.Ellipse(38, 55, 8, 3, kWhiteHair);
    c.Ellipse(58, 55, 8, 3, kWhiteHair);
    // Eyes.
    if (pose.eyesShut) {
        c.Line(33, 61, 43, 61, 1.5f, kDark);
        c.Line(53, 61, 63, 61, 1.5f, kDark);
    } else {
        c.Disc(38, 61, 2.4f, kDark);
        c.Disc(58, 61, 2.4f, kDark);
    }
    // Nose, beard and the mouth in it.
    c.Ellipse(48, 69, 4, 4, Colour{214, 160, 120});
    c.Ellipse(48, 90, 20, 18, kWhiteHair);
    c.Ellipse(40, 76, 9, 4, kWhiteHair);
    c.Ellipse(56, 76, 9, 4, kWhiteHair);
    c.Ellipse(48, 82, 7, 1.2f + pose.mouth, Colour{110, 20, 20});
    // The fan, lifted while he makes a point.
    const float fanY = pose.fanUp ? 96 : 118;
    c.Polygon({{78, fanY}, {94, fanY - 16}, {96, fanY + 2}}, Colour{240, 220, 120});
    c.Line(78, fanY, 94, fanY - 16, 1, kDark, 0.6f);
    c.Disc(78, fanY + 2, 4, kSkin);
    return c.Resolve();
}

struct BalloonShape {
    int width, height;
    float bodyX0, bodyY0, bodyX1, bodyY1;
    std::array<assetgen::show_screens::Point, 3> tail;   // rim
    std::array<assetgen::show_screens::Point, 3> inner;  // paper, reaching into the body
};

// Kind 0 stands above the advisor with its tail down to him; kinds 1 and 2 beside him with the
// tail to the left. Their text lies from (0, 6) (kind 0) or (18, 6) on.
const std::array<BalloonShape, 3> kBalloons{{
    {176,
     134,
     0,
     0,
     176,
     114,
     {{{20, 112}, {46, 112}, {18, 134}}},
     {{{23, 108}, {43, 108}, {20, 130}}}},
    {118, 96, 14, 0, 118, 96, {{{16, 30}, {16, 52}, {0, 36}}}, {{{20, 33}, {20, 49}, {4, 37}}}},
    {182, 116, 14, 0, 182, 116, {{{16, 34}, {16, 58}, {0, 40}}}, {{{20, 37}, {20, 55}, {4, 41}}}},
}};

CoveredPicture Balloon(const BalloonShape& b) {
    SpriteCanvas c(b.width, b.height);
    c.Rect(0, 0, static_cast<float>(b.width), static_cast<float>(b.height), PanelColour());
    const Colour rim{60, 50, 40};
    const Colour paper{252, 248, 236};
    c.RoundRect(b.bodyX0, b.bodyY0, b.bodyX1, b.bodyY1, 12, rim);
    c.Polygon({b.tail[0], b.tail[1], b.tail[2]}, rim);
    c.RoundRect(b.bodyX0 + 1.5f, b.bodyY0 + 1.5f, b.bodyX1 - 1.5f, b.bodyY1 - 1.5f, 11, paper);
    c.Polygon({b.inner[0], b.inner[1], b.inner[2]}, paper);
    return c.Resolve();
}

}  // namespace

ASSETGEN_GENERATOR(key_advisor_pictures) {
    bool ok = true;
    for (size_t i = 0; i < kPoses.size(); ++i) {
        ok = SaveKeyPicture(programFolder, "keymode\\advisor" + std::to_string(i) + ".bmp",
                            Frame(kPoses[i])) &&
             ok;
    }
    for (size_t i = 0; i < kBalloons.size(); ++i) {
        ok = SaveKeyPicture(programFolder, "keymode\\balloon" + std::to_string(i) + ".bmp",
                            Balloon(kBalloons[i]), true) &&
             ok;
    }
    return ok;
}
