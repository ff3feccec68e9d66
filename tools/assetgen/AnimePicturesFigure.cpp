// The master craftsman drawn from shapes at four samples per pixel and axis, then reduced so
// that each pixel takes the colour most of its samples have (flat colours, crisp outlines); a
// pixel fewer than half of whose samples are drawn stays transparent.
#include "tools/assetgen/AnimePicturesFigure.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace assetgen::mentor {
namespace {

using namespace assetgen::modelart;

constexpr double kPi = 3.14159265358979;
constexpr int kDesignW = 72, kDesignH = 120;  // the large picture; the small one is a third
constexpr int kSamples = 4;                   // raster samples per design pixel and axis

// len is the squared length, so t is the projection of p along the segment as a fraction, clamped
// to its ends. With a equal to b the zero length gives t = 0 and the distance to a, so a capsule
// of no length is a disc.
double SegmentDistance(Pt p, Pt a, Pt b) {
    const Pt ab = b - a, ap = p - a;
    const double len = ab.x * ab.x + ab.y * ab.y;
    const double t = len > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len, 0.0, 1.0) : 0.0;
    const Pt q = a + ab * t;
    return std::hypot(p.x - q.x, p.y - q.y);
}

using Rgb3 = std::array<int, 3>;
// His colours, each one of the palette's own so that reduction keeps them flat.
constexpr Rgb3 kLine{40, 38, 44}, kSkin{255, 204, 153}, kSkinRed{255, 153, 102},
    kCheek{255, 153, 153}, kHair{238, 238, 238}, kNavy{0, 51, 102}, kNavyLight{51, 102, 153},
    kCloth{254, 254, 254}, kRed{204, 0, 0}, kTrousers{51, 51, 51}, kSandal{204, 153, 102},
    kMouth{153, 0, 0}, kTongue{255, 102, 102}, kEye{0, 0, 0}, kWood{153, 102, 51},
    kPaper{204, 153, 102}, kPaperLine{153, 102, 51}, kNori{0, 51, 0}, kCup{102, 153, 102},
    kSteam{204, 204, 204}, kSweat{153, 204, 255}, kSleep{51, 102, 204}, kSpark{255, 204, 0};

// A raster at kSamples per design pixel; the figure is drawn through a transform (tilt about the
// feet, scale, shift) so that lying and falling poses reuse the same shapes.
class Raster {
  public:
    // That is 288 x 480 samples. -1 marks one never drawn, because packed black is 0 and the eyes
    // use it. px_ is declared after w_ and h_, which its size needs.
    Raster() : w_(kDesignW * kSamples), h_(kDesignH * kSamples), px_(size_t(w_) * h_, -1) {}

    double tilt = 0;  // radians
    double scale = 1;
    Pt shift;
    Pt pivot{36, 112};
    double line = 1.4;  // outline width, design pixels

    // Fills every sample whose figure point passes `inside`, within the figure box.
    void Fill(Pt lo, Pt hi, const Rgb3& c, const std::function<bool(Pt)>& inside) {
        // All four corners are transformed because a tilted box needs a new upright box around it.
        // The extra sample on each side covers rounding, and clamping cuts off what lies outside
        // the raster.
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const Pt corner : {lo, Pt{hi.x, lo.y}, Pt{lo.x, hi.y}, hi}) {
            const Pt d = ToDesign(corner);
            x0 = std::min(x0, d.x), y0 = std::min(y0, d.y);
            x1 = std::max(x1, d.x), y1 = std::max(y1, d.y);
        }
        const int rx0 = std::max(0, int(std::floor(x0 * kSamples)) - 1);
        const int ry0 = std::max(0, int(std::floor(y0 * kSamples)) - 1);
        const int rx1 = std::min(w_ - 1, int(std::ceil(x1 * kSamples)) + 1);
        const int ry1 = std::min(h_ - 1, int(std::ceil(y1 * kSamples)) + 1);
        const int packed = (c[0] << 16) | (c[1] << 8) | c[2];
        for (int ry = ry0; ry <= ry1; ++ry)
            for (int rx = rx0; rx <= rx1; ++rx) {
                // Each sample centre is taken back into figure coordinates and tested there, so
                // the shapes know nothing of tilt or scale and a turned shape has no holes. Later
                // fills overwrite earlier ones: the order of drawing is the order of depth.
                const Pt p = ToFigure({(rx + 0.5) / kSamples, (ry + 0.5) / kSamples});
                if (inside(p)) px_[size_t(ry) * w_ + rx] = packed;
            }
    }

    void Ellipse(Pt c, double rx, double ry, const Rgb3& fill, bool outline = true) {
        // The outline is the same shape grown by line and painted first; the fill then leaves a
        // rim outside the given radii. As line is in figure units, it shrinks with the pose: 1.4
        // at scale 0.62 is about 0.87 design pixels.
        if (outline) EllipseOnly(c, rx + line, ry + line, kLine);
        EllipseOnly(c, rx, ry, fill);
    }
    void EllipseOnly(Pt c, double rx, double ry, const Rgb3& fill) {
        Fill({c.x - rx, c.y - ry}, {c.x + rx, c.y + ry}, fill, [=](Pt p) {
            const double dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
            return dx * dx + dy * dy <= 1.0;
        });
    }
    void Capsule(Pt a, Pt b, double r, const Rgb3& fill, bool outline = true) {
        if (outline) CapsuleOnly(a, b, r + line, kLine);
        CapsuleOnly(a, b, r, fill);
    }
    void CapsuleOnly(Pt a, Pt b, double r, const Rgb3& fill) {
        Fill({std::min(a.x, b.x) - r, std::min(a.y, b.y) - r},
             {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}, fill,
             [=](Pt p) { return SegmentDistance(p, a, b) <= r; });
    }
    // A stroke along a polyline, no outline.
    void Stroke(const std::vector<Pt>& points, double r, const Rgb3& c) {
        for (size_t i = 1; i < points.size(); ++i) CapsuleOnly(points[i - 1], points[i], r, c);
    }
    void Polygon(const std::vector<Pt>& points, const Rgb3& fill, bool outline = true) {
        Pt lo{1e9, 1e9}, hi{-1e9, -1e9};
        for (const Pt p : points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        auto inside = [points](Pt p) {
            bool in = false;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Pt a = points[i], b = points[j];
                // Even-odd test: an edge crossed to the right of p flips the result. Comparing
                // with > at both ends counts a vertex once where the border passes through it and
                // rules out level edges, so b.y - a.y is never zero in the division.
                if ((a.y > p.y) != (b.y > p.y) &&
                    p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                    in = !in;
            }
            return in;
        };
        if (outline) {
            const double w = line;
            // The rim is the interior plus every point within w of an edge, which rounds the
            // corners; the box has to grow by w too, or the rim would be cut off.
            Fill(lo - Pt{w, w}, hi + Pt{w, w}, kLine, [=](Pt p) {
                if (inside(p)) return true;
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
                    if (SegmentDistance(p, points[i], points[j]) <= w) return true;
                return false;
            });
        }
        Fill(lo, hi, fill, inside);
    }

    // The picture `width` pixels wide: each pixel takes its samples' most frequent colour, or
    // stays transparent when fewer than half of them are drawn.
    Canvas Reduce(int width) const {
        // width has to divide 288 for the blocks to cover the raster: 72 gives f = 4 and 120 rows,
        // 24 gives f = 12 and 40 rows.
        const int f = w_ / width;
        const int height = h_ / f;
        Canvas out(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::map<int, int> counts;
                int drawn = 0;
                for (int sy = 0; sy < f; ++sy)
                    for (int sx = 0; sx < f; ++sx) {
                        const int v = px_[size_t(y * f + sy) * w_ + x * f + sx];
                        if (v < 0) continue;
                        ++drawn;
                        ++counts[v];
                    }
                // At f = 4 a pixel needs 8 of its 16 samples, at f = 12 it needs 72 of 144.
                // Passing this also means counts is not empty, so best can be dereferenced.
                if (drawn * 2 < f * f) continue;
                // Undrawn samples have no vote. On a tie max_element keeps the first key, and the
                // map sorts by packed colour, so the smaller RGB value wins: kLine beats kSkin at
                // 8 to 8.
                const auto best = std::max_element(
                    counts.begin(), counts.end(),
                    [](const auto& a, const auto& b) { return a.second < b.second; });
                const int v = best->first;
                out.Set(x, y, Nearest(v >> 16, (v >> 8) & 255, v & 255));
            }
        return out;
    }

  private:
    // Scales and turns about pivot, then shifts, so shift itself is not scaled. y runs down, so a
    // positive tilt leans him to the right. With tilt -90 degrees, scale 0.62 and shift (30, -10)
    // the head centre (36, 32) goes to (16.4, 102): he lies with his head to the left.
    Pt ToDesign(Pt p) const {
        const Pt d = (p - pivot) * scale;
        return Pt{d.x * std::cos(tilt) - d.y * std::sin(tilt),
                  d.x * std::sin(tilt) + d.y * std::cos(tilt)} +
               pivot + shift;
    }
    // The inverse of ToDesign, its steps undone in reverse order; a change to one needs the
    // matching change in the other. scale must not be zero.
    Pt ToFigure(Pt p) const {
        const Pt d = p - pivot - shift;
        const Pt r{d.x * std::cos(tilt) + d.y * std::sin(tilt),
                   -d.x * std::sin(tilt) + d.y * std::cos(tilt)};
        return r * (1.0 / scale) + pivot;
    }

    int w_, h_;
    std::vector<int> px_;
};

struct Arm {
    Pt shoulder, elbow, hand;
};
// left is the picture's left side. Angle 0 points down and positive angles swing outward on both
// sides, since side mirrors x. The bend adds to the upper arm's angle: 90 with bend 0 puts the
// right hand 23 to the right of its shoulder.
Arm ArmOf(Pt shoulder, double angle, double bend, bool left) {
    const double side = left ? -1 : 1;
    auto dir = [side](double deg) {
        const double a = deg * kPi / 180;
        return Pt{side * std::sin(a), std::cos(a)};
    };
    const Pt elbow = shoulder + dir(angle) * 12;
    return {shoulder, elbow, elbow + dir(angle + bend) * 11};
}

void DrawArm(Raster& r, const Arm& arm) {
    r.Capsule(arm.elbow, arm.hand, 3.3, kSkin);
    r.Capsule(arm.shoulder, arm.elbow, 5.6, kNavy);
    r.Ellipse(arm.hand, 4.2, 4.2, kSkin);
}

// Draws from back to front. pose.head must already include the body's drop, which DrawFigure adds;
// bodyDrop is not read here. Ears, hair and headband hang on h and the features on f, so turn
// slides the face across a still head.
void DrawHead(Raster& r, const Pose& pose, bool small) {
    const Pt h = Pt{36, 32} + pose.head;
    const Pt f = h + Pt{pose.turn, 0};     // where the face features sit
    const double eye = small ? 1.5 : 1.0;  // features drawn larger in the small picture
    const Rgb3& skin = pose.redFace ? kSkinRed : kSkin;
    r.Ellipse(h + Pt{-20.5, 3}, 4.5, 5, skin);
    r.Ellipse(h + Pt{20.5, 3}, 4.5, 5, skin);
    r.Ellipse(h + Pt{-18.5, -2}, 5.5, 8, kHair);
    r.Ellipse(h + Pt{18.5, -2}, 5.5, 8, kHair);
    r.Ellipse(h, 19.5, 18.5, skin);
    // The headband across the forehead, and its knot on the right.
    r.Fill(h - Pt{20, 20}, h + Pt{20, -6}, kRed, [h](Pt p) {
        const double dx = (p.x - h.x) / 19.5, dy = (p.y - h.y) / 18.5;
        return dx * dx + dy * dy <= 1.0 && p.y > h.y - 17.5 && p.y < h.y - 12;
    });
    r.Fill(h - Pt{20, 20}, h + Pt{20, -6}, kLine, [h](Pt p) {
        const double dx = (p.x - h.x) / 19.5, dy = (p.y - h.y) / 18.5;
        return dx * dx + dy * dy <= 1.0 && std::abs(p.y - (h.y - 12)) < 0.5;
    });
    r.Ellipse(h + Pt{19, -15}, 3.2, 3.2, kRed);
    r.Capsule(h + Pt{20, -14}, h + Pt{25, -7}, 1.6, kRed);
    r.Capsule(h + Pt{20, -14}, h + Pt{27, -12}, 1.6, kRed);
    // Cheeks.
    if (pose.blush || pose.eyes == Eyes::Happy) {
        r.EllipseOnly(f + Pt{-12.5, 7}, 3.6, 2.2, kCheek);
        r.EllipseOnly(f + Pt{12.5, 7}, 3.6, 2.2, kCheek);
    }
    // Eyes.
    for (const double side : {-1.0, 1.0}) {
        const Pt e = f + Pt{side * 7.5, 1.5};
        // Only open and angry eyes follow gaze; the other cases draw at e and ignore it.
        switch (pose.eyes) {
            case Eyes::Open:
            case Eyes::Angry:
                r.EllipseOnly(e + pose.gaze, 2.2 * eye, 3.0 * eye, kEye);
                break;
            case Eyes::Surprised:
                r.Ellipse(e, 3.2 * eye, 3.6 * eye, kCloth, true);
                r.EllipseOnly(e, 1.3 * eye, 1.6 * eye, kEye);
                break;
            case Eyes::Closed:
                r.Stroke({e + Pt{-2.8, 0.5}, e + Pt{0, 1.5}, e + Pt{2.8, 0.5}}, 0.8 * eye, kEye);
                break;
            case Eyes::Happy:
                r.Stroke({e + Pt{-2.8, 1.5}, e + Pt{0, -1.2}, e + Pt{2.8, 1.5}}, 0.8 * eye, kEye);
                break;
            case Eyes::Dizzy:
                r.Stroke({e + Pt{-2.5, -2.5}, e + Pt{2.5, 2.5}}, 0.75 * eye, kEye);
                r.Stroke({e + Pt{-2.5, 2.5}, e + Pt{2.5, -2.5}}, 0.75 * eye, kEye);
                break;
        }
    }
    // Bushy white eyebrows: angry ones slant down to the nose.
    const double slant = pose.eyes == Eyes::Angry ? 3.0 : 0.0;
    // The small picture leaves out outlines inside the face, which would darken it.
    r.Capsule(f + Pt{-11.5, -7.5}, f + Pt{-4.5, -7.5 + slant}, 1.8, kHair, !small);
    r.Capsule(f + Pt{11.5, -7.5}, f + Pt{4.5, -7.5 + slant}, 1.8, kHair, !small);
    // Mouth, then the moustache over its top.
    const Pt m = f + Pt{0, 14};
    switch (pose.mouth) {
        case Mouth::Smile:
            r.Stroke({m + Pt{-4, -1}, m + Pt{0, 1.5}, m + Pt{4, -1}}, 0.8 * eye, kMouth);
            break;
        case Mouth::Closed:
            r.Stroke({m + Pt{-3, 0.5}, m + Pt{3, 0.5}}, 0.8 * eye, kMouth);
            break;
        case Mouth::Open:
            r.Ellipse(m + Pt{0, 0.5}, 3.2, 3.0, kMouth);
            r.EllipseOnly(m + Pt{0, 2}, 2.0, 1.2, kTongue);
            break;
        case Mouth::Wide:
            r.Ellipse(m + Pt{0, 1}, 5.0, 4.4, kMouth);
            r.EllipseOnly(m + Pt{0, 3}, 3.0, 1.6, kTongue);
            break;
        case Mouth::Frown:
            r.Stroke({m + Pt{-4, 2}, m + Pt{0, -0.5}, m + Pt{4, 2}}, 0.8 * eye, kMouth);
            break;
        case Mouth::Chew:
            r.Ellipse(m + Pt{1, 0.5}, 2.0, 1.6, kMouth);
            break;
    }
    r.Ellipse(f + Pt{-4.5, 10}, 5.2, 2.6, kHair, !small);
    r.Ellipse(f + Pt{4.5, 10}, 5.2, 2.6, kHair, !small);
    if (!small) r.Ellipse(f + Pt{0, 6.5}, 2.8, 2.4, skin);
    // What goes on around the head.
    if (pose.angerMark) {
        const Pt a = h + Pt{-17, -19};
        // One bent stroke in four quarter turns, with u and v as the turned axes: the first runs
        // through (2, 4), (2, 2), (4, 2) from a, the next through (-4, 2), (-2, 2), (-2, 4).
        for (const double q : {0.0, 90.0, 180.0, 270.0}) {
            const double t = q * kPi / 180;
            const Pt u{std::cos(t), std::sin(t)}, v{-std::sin(t), std::cos(t)};
            r.Stroke({a + u * 2 + v * 4, a + u * 2 + v * 2, a + u * 4 + v * 2}, 0.9, kRed);
        }
    }
    if (pose.sweat) r.Ellipse(h + Pt{22, -6}, 2.2, 3.4, kSweat);
    if (pose.exclaim) {
        r.Capsule(h + Pt{0, -33}, h + Pt{0, -26}, 1.6, kRed);
        r.Ellipse(h + Pt{0, -22}, 1.6, 1.6, kRed);
    }
}

void DrawZzz(Raster& r, Pt at, double size) {
    r.Stroke({at, at + Pt{size, 0}, at + Pt{0, size}, at + Pt{size, size}}, 0.9, kSleep);
}

// The drop lowers hips, coat and sash but no foot, so the feet stay on the ground. Legs come
// first, for the coat to cover the hips.
void DrawBody(Raster& r, const Pose& pose, bool small) {
    const Pt drop{0, pose.bodyDrop};
    // Legs.
    if (pose.legs == Legs::Sit) {
        r.Capsule(Pt{20, 104}, Pt{36, 108}, 6, kTrousers);
        r.Capsule(Pt{52, 104}, Pt{36, 108}, 6, kTrousers);
        r.Ellipse(Pt{36, 111}, 6.5, 3.2, kSandal);
    } else {
        const double s = pose.legs == Legs::Walk ? pose.stride : 0;
        // A positive stride spreads the feet and lifts the left, a negative one draws them
        // together and lifts the right. At 1 they are at (22, 104) and (50, 108), at -1 at (32,
        // 108) and (40, 104).
        const Pt leftFoot{27 - 5 * s, 108 - std::max(0.0, s) * 4};
        const Pt rightFoot{45 + 5 * s, 108 - std::max(0.0, -s) * 4};
        r.Capsule(Pt{29, 88} + drop, leftFoot, 6, kTrousers);
        r.Capsule(Pt{43, 88} + drop, rightFoot, 6, kTrousers);
        r.Ellipse(leftFoot + Pt{-1, 3.5}, 7, 3.2, kSandal);
        r.Ellipse(rightFoot + Pt{1, 3.5}, 7, 3.2, kSandal);
    }
    // The happi coat, its white collar bands and the red sash.
    r.Polygon({Pt{21, 49} + drop, Pt{51, 49} + drop, Pt{57, 91} + drop, Pt{15, 91} + drop}, kNavy);
    r.Polygon({Pt{30, 49} + drop, Pt{42, 49} + drop, Pt{36, 63} + drop}, kSkin, false);
    r.CapsuleOnly(Pt{29.5, 50} + drop, Pt{32, 90} + drop, 2.4, kCloth);
    r.CapsuleOnly(Pt{42.5, 50} + drop, Pt{40, 90} + drop, 2.4, kCloth);
    r.Polygon({Pt{16, 76} + drop, Pt{56, 76} + drop, Pt{56.6, 82} + drop, Pt{15.4, 82} + drop},
              kRed);
    // A pale crest on each side of the coat.
    if (!small) {
        r.EllipseOnly(Pt{22.5, 66} + drop, 2.6, 2.6, kNavyLight);
        r.EllipseOnly(Pt{49.5, 66} + drop, 2.6, 2.6, kNavyLight);
    }
}

// Only the onigiri takes its place from the right hand; ball and cup have fixed points that
// bodyDrop does not move, so the pose's arm angles have to suit them.
void DrawProp(Raster& r, const Pose& pose, const Arm& right) {
    switch (pose.prop) {
        case Prop::Ball: {  // a shell being pasted with paper
            const Pt c{36, 98};
            r.Ellipse(c, 14, 13, kPaper);
            for (int i = 0; i < 4; ++i) {
                // Each line bulges by the cosine of its angle, so raising propTurn seems to turn
                // the ball about its upright axis. With propTurn 0 the bulges are 13, 9.2, 0 and
                // -9.2; with 22 they are about 12.1, 5.1, -4.9 and -12.
                const double a = (i * 45 + pose.propTurn) * kPi / 180;
                const double dx = 13 * std::cos(a);
                r.Stroke({c + Pt{dx * 0.3, -12}, c + Pt{dx, 0}, c + Pt{dx * 0.3, 12}}, 0.6,
                         kPaperLine);
            }
            break;
        }
        case Prop::Onigiri: {
            const Pt c = right.hand + Pt{-3, -4};
            r.Polygon({c + Pt{0, -7}, c + Pt{7, 5}, c + Pt{-7, 5}}, kCloth);
            r.Polygon({c + Pt{-3.5, 1.5}, c + Pt{3.5, 1.5}, c + Pt{3.5, 5}, c + Pt{-3.5, 5}}, kNori,
                      false);
            break;
        }
        case Prop::Tea: {
            const Pt c{36, 76};
            r.Polygon({c + Pt{-6, -5}, c + Pt{6, -5}, c + Pt{4.5, 5}, c + Pt{-4.5, 5}}, kCup);
            if (pose.steam) {
                r.Stroke({c + Pt{-2, -8}, c + Pt{-4, -12}, c + Pt{-2, -16}}, 0.8, kSteam);
                r.Stroke({c + Pt{2, -8}, c + Pt{4, -12}, c + Pt{2, -16}}, 0.8, kSteam);
            }
            break;
        }
        case Prop::None:
            break;
    }
}

}  // namespace

Canvas DrawFigure(const Pose& pose, bool small) {
    Raster r;
    r.tilt = pose.tilt * kPi / 180;
    r.scale = pose.scale;
    r.shift = pose.shift;
    // A small pixel spans 3 design pixels, so an outline of 2.2 can win its vote, while 1.4 would
    // cover less than half of it and mostly lose.
    r.line = small ? 2.2 : 1.4;
    DrawBody(r, pose, small);
    const Pt drop{0, pose.bodyDrop};
    const Arm left = ArmOf(Pt{22, 56} + drop, pose.leftArm, pose.leftBend, true);
    const Arm right = ArmOf(Pt{50, 56} + drop, pose.rightArm, pose.rightBend, false);
    Pose head = pose;
    head.head = pose.head + drop;
    // The ball goes under head and arms so that the hands lie on it; the onigiri and the cup go
    // over the arms. Arms follow the head, so a hand raised to the face stays visible.
    if (pose.prop == Prop::Ball) DrawProp(r, pose, right);
    DrawHead(r, head, small);
    DrawArm(r, left);
    DrawArm(r, right);
    if (pose.prop != Prop::Ball) DrawProp(r, pose, right);
    if (pose.sleep) {
        DrawZzz(r, Pt{50, 0} + drop, 6);
        DrawZzz(r, Pt{60, -8} + drop, 4);
    }
    if (pose.sparkle) {
        for (const Pt s : {Pt{14, 84}, Pt{58, 86}}) {
            r.Stroke({s + Pt{-4, 0}, s + Pt{4, 0}}, 0.8, kSpark);
            r.Stroke({s + Pt{0, -4}, s + Pt{0, 4}}, 0.8, kSpark);
        }
    }
    return r.Reduce(small ? kDesignW / 3 : kDesignW);
}

// Arms on the hips.
Pose Akimbo(Pose p) {
    // The forearm points to 35 - 80 = -45 degrees, back inward: without a drop the right hand
    // lands near (49.1, 73.6), just above the sash that starts at y = 76. Face, legs and prop stay
    // as passed in.
    p.leftArm = 35, p.leftBend = -80, p.rightArm = 35, p.rightBend = -80;
    return p;
}

}  // namespace assetgen::mentor
