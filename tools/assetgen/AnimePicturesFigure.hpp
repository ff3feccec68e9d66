// The master craftsman of the workshops as a figure drawn from shapes: his pose (where he
// stands, how he tilts, what his face, arms and legs do, what he holds) and the drawing of one
// picture of him, 72 x 120 or the small 24 x 40.
#pragma once

#include "tools/assetgen/ModelArt.hpp"

namespace assetgen::mentor {

struct Pt {
    double x = 0, y = 0;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double f) { return {a.x * f, a.y * f}; }

enum class Eyes { Open, Closed, Happy, Angry, Surprised, Dizzy };
enum class Mouth { Smile, Closed, Open, Wide, Frown, Chew };
enum class Prop { None, Ball, Onigiri, Tea };
enum class Legs { Stand, Walk, Sit };

struct Pose {
    Pt shift;
    double tilt = 0;  // degrees, about the feet
    double scale = 1;
    Pt head;          // head offset from the body
    double turn = 0;  // face features shifted sideways (shaking the head)
    Pt gaze;          // eye offset
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    // Arms: the upper arm's angle from hanging down (degrees, outward positive) and the bend
    // of the forearm from it.
    double leftArm = 8, leftBend = 0, rightArm = 8, rightBend = 0;
    Legs legs = Legs::Stand;
    double stride = 0;    // -1..1 while walking
    double bodyDrop = 0;  // the body lowered (sitting, kneeling)
    Prop prop = Prop::None;
    double propTurn = 0;
    bool redFace = false, angerMark = false, sweat = false, sleep = false, blush = false,
         exclaim = false, sparkle = false, steam = false;
};

// Where an arm ends: shoulder, elbow and hand.
// The picture of the figure in `pose`; `small` draws the 24 x 40 one. Index 15 (white) is the
// transparent background.
[[nodiscard]] modelart::Canvas DrawFigure(const Pose& pose, bool small);

// The pose with both hands on the hips.
[[nodiscard]] Pose Akimbo(Pose pose);

}  // namespace assetgen::mentor
