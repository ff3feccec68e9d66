// The master craftsman of the workshops, in the poses his animation scripts and sprites name
// ("DATA\BMP\Anime\w_*.bmp" 72 x 120, and the small "z_*.bmp" 24 x 40 shown beside size-30
// shells): a stout old firework maker in a navy happi coat with a red headband and a white
// moustache. Index 15 (white) is the transparent background.
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/AnimePicturesFigure.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/ModelArt.hpp"

namespace {

using namespace assetgen::modelart;
using namespace assetgen::mentor;
namespace fs = std::filesystem;

Canvas Mirror(const Canvas& c) {
    Canvas m(c.w, c.h);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) m.Set(c.w - 1 - x, y, c.At(x, y));
    return m;
}

// Every pose by picture name (without the "w_"/"z_" prefix).
std::vector<std::pair<std::string, Pose>> Poses(bool withBow) {
    std::vector<std::pair<std::string, Pose>> poses;
    auto add = [&poses](const std::string& name, const Pose& p) { poses.emplace_back(name, p); };
    // A pose's name: the prefix and two digits.
    auto named = [](const char* prefix, int i) {
        std::string name(prefix);
        if (i < 10) name += '0';
        name += std::to_string(i);
        return name;
    };

    const Pose base;
    // Looks: front, blink, lower right, upper right, the middle of the shell, upper left.
    Pose look = base;
    add("look_0", look);
    look.eyes = Eyes::Closed;
    add("look_1", look);
    look = base;
    look.gaze = {1.4, 1.2}, look.head = {1, 1};
    add("look_2", look);
    look.gaze = {1.4, -1.4}, look.head = {1, -1};
    add("look_3", look);
    look.gaze = {1.6, -0.4}, look.head = {1, 0}, look.mouth = Mouth::Open;
    add("look_4", look);
    look = base;
    look.gaze = {-1.4, -1.4}, look.head = {-1, -1};
    add("look_5", look);
    add("stnd_1", Akimbo(base));

    // Opening: he pops up from below, is startled to be seen, and waves.
    for (int i = 0; i < 15; ++i) {
        Pose p = base;
        if (i < 6) {
            p.shift = {0, 100.0 * (5 - i) / 5.0};
            p.eyes = Eyes::Open, p.gaze = {0, -1.2};
        } else if (i < 8) {
            p.shift = {0, i == 6 ? -5.0 : -2.0};
            p.eyes = Eyes::Surprised, p.mouth = Mouth::Open, p.exclaim = true;
            p.leftArm = 120, p.rightArm = 120;
        } else {
            p.eyes = i > 10 ? Eyes::Happy : Eyes::Open;
            p.mouth = i % 2 ? Mouth::Wide : Mouth::Open;
            p.rightArm = i % 2 ? 155 : 135, p.rightBend = i % 2 ? 10 : 30;
        }
        add(named("opa_", i), p);
    }
    // Opening: he walks in from the right and bows.
    for (int i = 0; i < 15; ++i) {
        Pose p = base;
        if (i < 8) {
            p.shift = {56.0 * (7 - i) / 7.0, i % 2 ? -1.0 : 0.0};
            p.legs = Legs::Walk, p.stride = i % 4 < 2 ? (i % 2 ? 0 : 1) : (i % 2 ? 0 : -1);
            p.gaze = {-1.4, 0}, p.leftArm = 8 - 14 * p.stride, p.rightArm = 8 + 14 * p.stride;
        } else if (i < 10) {
            p.mouth = Mouth::Open;
        } else if (i < 13) {
            p.head = {0, 3.0 * (i - 9)}, p.eyes = Eyes::Closed, p.mouth = Mouth::Closed;
            p.leftArm = -25, p.leftBend = -30, p.rightArm = -25, p.rightBend = -30;
        } else {
            p = Akimbo(p), p.eyes = Eyes::Happy, p.mouth = Mouth::Wide;
        }
        add(named("opb_", i), p);
    }
    // Walking, four steps; to the right is the mirror picture.
    for (int i = 0; i < 4; ++i) {
        Pose p = base;
        p.legs = Legs::Walk, p.stride = i == 0 ? 1 : i == 2 ? -1 : 0;
        p.shift = {0, i % 2 ? -1.0 : 0.0}, p.gaze = {-1.5, 0}, p.tilt = -3;
        p.leftArm = 8 - 18 * p.stride, p.rightArm = 8 + 18 * p.stride;
        add("wlkl_" + std::to_string(i), p);
    }
    // Lying on his side, awake and then asleep.
    for (int i = 0; i < 2; ++i) {
        Pose p = base;
        p.tilt = -90, p.scale = 0.62, p.shift = {30, -10 + (i ? -0.6 : 0)};
        add("lie_" + std::to_string(i), p);
        p.eyes = Eyes::Closed, p.mouth = i ? Mouth::Open : Mouth::Closed, p.sleep = true;
        p.shift = {30, -10 + (i ? -0.6 : 0)};
        add("slp_" + std::to_string(i), p);
    }
    // Talking with one hand.
    for (int i = 0; i < 3; ++i) {
        Pose p = base;
        p.mouth = i == 0 ? Mouth::Closed : i == 1 ? Mouth::Open : Mouth::Wide;
        p.rightArm = 40 + 25 * i, p.rightBend = 60;
        add("tlk_" + std::to_string(i), p);
    }
    for (int i = 0; i < 2; ++i) {
        Pose p = base;
        p.eyes = Eyes::Angry, p.mouth = i ? Mouth::Wide : Mouth::Frown, p.redFace = true;
        p.angerMark = true, p.leftArm = i ? 150 : 140, p.rightArm = i ? 140 : 150;
        p.leftBend = 20, p.rightBend = 20, p.shift = {0, i ? -2.0 : 0.0};
        add("ang_" + std::to_string(i), p);
    }
    for (int i = 0; i < 2; ++i) {
        Pose p = base;
        p.head = {i ? 2.5 : -2.5, 0}, p.turn = i ? 2.0 : -2.0, p.eyes = Eyes::Closed;
        p.mouth = Mouth::Frown, p.rightArm = i ? 60 : 40, p.rightBend = 80;
        add("no_" + std::to_string(i), p);
    }
    for (int i = 0; i < 2; ++i) {
        Pose p = base;
        p.head = {0, i ? 4.0 : 0.0}, p.eyes = Eyes::Happy, p.mouth = Mouth::Smile;
        add("yes_" + std::to_string(i), p);
    }
    {
        Pose p = Akimbo(base);
        p.eyes = Eyes::Happy, p.mouth = Mouth::Wide, p.blush = true;
        add("smil_0", p);
    }
    for (int i = 0; i < 3; ++i) {
        Pose p = base;
        // Tipping over backwards until he lies on his back, head to the right.
        p.tilt = i == 0 ? 12 : i == 1 ? 40 : 90;
        p.scale = i == 0 ? 1.0 : i == 1 ? 0.85 : 0.62;
        p.shift = i == 0 ? Pt{-6, 0} : i == 1 ? Pt{-22, 0} : Pt{-30, -10};
        p.eyes = i == 2 ? Eyes::Dizzy : Eyes::Surprised;
        p.mouth = Mouth::Open, p.sweat = i < 2;
        p.leftArm = 130, p.rightArm = 130;
        add("fall_" + std::to_string(i), p);
    }
    // Making: kneeling at a shell, pasting paper round it.
    for (int i = 0; i < 2; ++i) {
        Pose p = base;
        p.legs = Legs::Sit, p.bodyDrop = 12, p.prop = Prop::Ball, p.propTurn = i * 22;
        p.gaze = {0, 1.6}, p.mouth = Mouth::Closed, p.sparkle = i == 1;
        p.leftArm = i ? 20 : 35, p.leftBend = -45, p.rightArm = i ? 35 : 20, p.rightBend = -45;
        add("make_" + std::to_string(i), p);
    }
    for (int i = 0; i < 2; ++i) {
        Pose p = base;
        p.prop = Prop::Onigiri, p.mouth = i ? Mouth::Chew : Mouth::Open;
        p.eyes = i ? Eyes::Happy : Eyes::Open;
        p.rightArm = i ? 135 : 150, p.rightBend = i ? 105 : 100;
        add("eat_" + std::to_string(i), p);
    }
    for (int i = 0; i < 2; ++i) {
        Pose p = base;
        p.legs = Legs::Sit, p.bodyDrop = 14;
        if (i == 0) {
            p.leftArm = 30, p.leftBend = -40, p.rightArm = 30, p.rightBend = -40;
        } else {
            p.prop = Prop::Tea, p.steam = true, p.eyes = Eyes::Happy;
            p.leftArm = 20, p.leftBend = -75, p.rightArm = 20, p.rightBend = -75;
        }
        add("sit_" + std::to_string(i), p);
    }
    if (withBow) {
        for (int i = 0; i < 2; ++i) {
            Pose p = base;
            p.head = {0, i ? 8.0 : 3.0}, p.eyes = Eyes::Closed, p.mouth = Mouth::Closed;
            p.leftArm = -25, p.leftBend = -30, p.rightArm = -25, p.rightBend = -30;
            add("bow_" + std::to_string(i), p);
        }
    }
    return poses;
}

bool SaveSet(const fs::path& folder, const std::string& prefix, bool small) {
    bool ok = true;
    for (const auto& [name, pose] : Poses(small)) {
        const Canvas picture = DrawFigure(pose, small);
        ok = Save(folder / (prefix + name + ".bmp"), picture) && ok;
        if (name.rfind("wlkl_", 0) == 0) {
            ok = Save(folder / (prefix + "wlkr_" + name.substr(5) + ".bmp"), Mirror(picture)) && ok;
        }
    }
    return ok;
}

}  // namespace

ASSETGEN_GENERATOR(anime_mentor) {
    const fs::path folder = programFolder / "data" / "BMP" / "Anime";
    const bool large = SaveSet(folder, "w_", false);
    const bool small = SaveSet(folder, "z_", true);
    return large && small;
}
