// The master in his room, twice the size of the workshop mentor (144 x 240): the same figure,
// enlarged with edge-preserving pixel doubling so his flat colours and outlines stay crisp, in
// the poses of the room's scripts: talking ("wl_0", "wl_tlk_a/i/e"), scolding ("wl_ang_0"-"3"),
// cheering ("wl_cha_0"-"10", frame 7 the pose he keeps afterwards) and crying ("wl_cry_0"-"3"
// bursting into tears, "wl_cry_4"/"5" sobbing). Index 15 (white) is the transparent background.
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/AnimePicturesFigure.hpp"
#include "tools/assetgen/MasterRoomPictures.hpp"
#include "tools/assetgen/ModelArt.hpp"

namespace assetgen::masterroom {
namespace {

using namespace assetgen::modelart;
using namespace assetgen::mentor;
namespace fs = std::filesystem;

// Each pixel becomes four; a corner takes a neighbour's colour where two neighbours agree
// along that corner's diagonal edge, so slopes stay smooth instead of turning into steps.
Canvas DoubleSize(const Canvas& c) {
    Canvas out(c.w * 2, c.h * 2);
    auto at = [&c](int x, int y) {
        x = std::clamp(x, 0, c.w - 1), y = std::clamp(y, 0, c.h - 1);
        return c.At(x, y);
    };
    for (int y = 0; y < c.h; ++y) {
        for (int x = 0; x < c.w; ++x) {
            const uint8_t p = c.At(x, y), a = at(x, y - 1), b = at(x + 1, y), l = at(x - 1, y),
                          d = at(x, y + 1);
            out.Set(2 * x, 2 * y, l == a && l != d && a != b ? a : p);
            out.Set(2 * x + 1, 2 * y, a == b && a != l && b != d ? b : p);
            out.Set(2 * x, 2 * y + 1, d == l && d != b && l != a ? l : p);
            out.Set(2 * x + 1, 2 * y + 1, b == d && b != a && d != l ? d : p);
        }
    }
    return out;
}

// How far tears run down his cheeks (pixels of the doubled picture) and whether drops fly off,
// to the left (-1), both sides (0) or the right (1).
struct Tears {
    int length = 0;
    bool drops = false;
    int side = 0;
};

void DrawTears(Canvas& c, const Pose& pose, const Tears& tears) {
    if (tears.length <= 0) return;
    const uint8_t water = Nearest(110, 180, 250), shine = Nearest(225, 242, 255);
    const uint8_t rim = Nearest(60, 110, 190);
    for (const double side : {-1.0, 1.0}) {
        // Below the eye, in the doubled picture.
        const int x =
            static_cast<int>(2 * (36 + pose.head.x + pose.turn + side * 7.5 + pose.shift.x));
        const int y0 = static_cast<int>(2 * (36.5 + pose.head.y + pose.bodyDrop + pose.shift.y));
        for (int y = y0; y < y0 + tears.length; ++y) {
            const int wobble = (y - y0) / 6 % 2;
            c.Set(x - 2 + wobble, y, rim);
            c.Set(x - 1 + wobble, y, water);
            c.Set(x + wobble, y, shine);
            c.Set(x + 1 + wobble, y, water);
            c.Set(x + 2 + wobble, y, rim);
        }
        // The drop at the end.
        c.Ellipse(x + 0.5, y0 + tears.length + 2, 3.2, 4.2, water, rim, 1.0);
        if (tears.drops && (tears.side == 0 || tears.side == static_cast<int>(side))) {
            for (int k = 0; k < 3; ++k) {
                const double dx = side * (14 + 9 * k), dy = -6 + 7 * k;
                c.Ellipse(x + dx, y0 + dy, 2.6, 3.4, water, rim, 1.0);
            }
        }
    }
}

struct Frame {
    std::string name;
    Pose pose;
    Tears tears;
};

Pose Talking(Mouth mouth, double arm) {
    Pose p;
    p.mouth = mouth;
    p.rightArm = arm, p.rightBend = 60;
    return p;
}

Pose Angry(Mouth mouth) {
    Pose p = Akimbo(Pose{});
    p.eyes = Eyes::Angry, p.mouth = mouth, p.redFace = true, p.angerMark = true;
    return p;
}

// Arms: upper-arm angle from hanging down (degrees, outward) and the forearm's bend from it.
struct Arms {
    double left, leftBend, right, rightBend;
};

Pose Cheering(double lift, const Arms& arms, bool sparkle) {
    Pose p;
    p.eyes = Eyes::Happy, p.mouth = Mouth::Wide, p.blush = true;
    p.shift = {0, -lift};
    p.leftArm = arms.left, p.leftBend = arms.leftBend;
    p.rightArm = arms.right, p.rightBend = arms.rightBend;
    p.sparkle = sparkle;
    return p;
}

Pose Crying(Mouth mouth, double shake) {
    Pose p;
    p.eyes = Eyes::Closed, p.mouth = mouth, p.blush = true;
    p.head = {0, 2};
    p.shift = {shake, 0};
    // Fists clenched before his chest.
    p.leftArm = 28, p.leftBend = -105, p.rightArm = 28, p.rightBend = -105;
    return p;
}

std::vector<Frame> Frames() {
    std::vector<Frame> frames;
    frames.push_back({"wl_0", Talking(Mouth::Closed, 40), {}});
    frames.push_back({"wl_tlk_a", Talking(Mouth::Wide, 62), {}});
    frames.push_back({"wl_tlk_i", Talking(Mouth::Smile, 52), {}});
    frames.push_back({"wl_tlk_e", Talking(Mouth::Open, 56), {}});

    Pose scold = Angry(Mouth::Frown);
    frames.push_back({"wl_ang_0", scold, {}});
    scold = Angry(Mouth::Wide);
    scold.rightArm = 150, scold.rightBend = 20;
    frames.push_back({"wl_ang_1", scold, {}});
    scold.leftArm = 140, scold.leftBend = 20, scold.shift = {0, -3}, scold.steam = true;
    frames.push_back({"wl_ang_2", scold, {}});
    scold = Angry(Mouth::Open);
    scold.rightArm = 145, scold.rightBend = 25, scold.shift = {0, -1};
    frames.push_back({"wl_ang_3", scold, {}});

    // Cheering: a crouch, a jump with both arms flung up and out, landing, then flexing and
    // punching the air; frame 7, arms up and out, is where he stays.
    const Arms down{20, 0, 20, 0}, rising{60, 0, 60, 0}, half{100, 30, 100, 30},
        up{140, -20, 140, -20}, flex{100, 60, 100, 60}, flexLeft{100, 60, 140, -20},
        flexRight{140, -20, 100, 60};
    const struct {
        double lift;
        Arms arms;
        bool sparkle;
    } cheer[11] = {{0, down, false},     {2, rising, false},   {6, half, false}, {10, up, true},
                   {6, up, true},        {1, half, false},     {0, flex, false}, {0, up, true},
                   {0, flexLeft, false}, {2, flexRight, true}, {0, flex, false}};
    for (int i = 0; i < 11; ++i) {
        const auto& c = cheer[i];
        frames.push_back({"wl_cha_" + std::to_string(i), Cheering(c.lift, c.arms, c.sparkle), {}});
    }

    frames.push_back({"wl_cry_0", Crying(Mouth::Frown, 0), {0, false, 0}});
    frames.push_back({"wl_cry_1", Crying(Mouth::Frown, 1), {10, false, 0}});
    frames.push_back({"wl_cry_2", Crying(Mouth::Open, -1), {22, false, 0}});
    Pose wail = Crying(Mouth::Wide, 0);
    wail.leftArm = 150, wail.leftBend = 15, wail.rightArm = 150, wail.rightBend = 15;
    wail.shift = {0, -2};
    frames.push_back({"wl_cry_3", wail, {30, true, 0}});
    frames.push_back({"wl_cry_4", Crying(Mouth::Wide, -1), {30, true, -1}});
    frames.push_back({"wl_cry_5", Crying(Mouth::Open, 1), {34, true, 1}});
    return frames;
}

}  // namespace

bool SaveMasterFrames(const fs::path& folder) {
    bool ok = true;
    for (const Frame& frame : Frames()) {
        Canvas picture = DoubleSize(DrawFigure(frame.pose, false));
        DrawTears(picture, frame.pose, frame.tears);
        ok = Save(folder / (frame.name + ".bmp"), picture) && ok;
    }
    return ok;
}

}  // namespace assetgen::masterroom
