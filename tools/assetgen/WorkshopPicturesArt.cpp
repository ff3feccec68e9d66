/*
 * Paints the shared parts of the workshop pictures onto a caller's canvas and writes the finished
 * picture to disk. SkyPanel has to come first, since its gradient covers the whole canvas; the
 * caller then adds its own shapes, resolves the canvas and passes the result to SavePicture.
 */
#include "tools/assetgen/WorkshopPicturesArt.hpp"

#include <cmath>

#include "tools/assetgen/ModelArt.hpp"

namespace assetgen::workshop {

void Frame(Canvas& c, Colour frame) {
    const auto w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.Rect(0, 0, w, 1, frame);
    c.Rect(0, h - 1, w, h, frame);
    c.Rect(0, 0, 1, h, frame);
    c.Rect(w - 1, 0, w, h, frame);
}

void SkyPanel(Canvas& c, unsigned seed, Colour frame) {
    const auto w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.Gradient(0, 0, w, h, kSkyTop, kSkyBottom);
    // Whole-number division: a 106 x 56 panel gets 5936 / 260 = 22 stars.
    const int stars = c.width() * c.height() / 260;
    for (int i = 0; i < stars; ++i) {
        // The product wraps as unsigned; the shift by 8 below drops the low bits, which repeat
        // after few steps.
        seed = seed * 1103515245u + 12345u;
        const float x = static_cast<float>((seed >> 8) % static_cast<unsigned>(c.width()));
        seed = seed * 1103515245u + 12345u;
        const float y = static_cast<float>((seed >> 8) % static_cast<unsigned>(c.height()));
        const float v = 0.3f + static_cast<float>((seed >> 4) % 50) / 100.0f;
        c.Disc(x + 0.5f, y + 0.5f, 0.55f, kStarlight, v);
    }
    // Drawn last so that stars at the edge cannot show over the frame.
    Frame(c, frame);
}

// The fuse goes first so that the ball covers its inner end: with r = 8 it runs from 6.4 to 12
// pixels behind the centre.
void ShellBall(Canvas& c, float cx, float cy, float r, float dx, float dy) {
    using namespace hub::tone;
    // The fuse behind the ball.
    c.Line(cx - dx * r * 0.8f, cy - dy * r * 0.8f, cx - dx * (r + 4), cy - dy * (r + 4), 1.6f,
           kInk);
    c.Disc(cx + 0.8f, cy + 1.0f, r, kInk, 0.5f);  // shadow
    c.Disc(cx, cy, r, kKraftDark);
    c.Disc(cx - r * 0.08f, cy - r * 0.08f, r * 0.88f, kKraft);
    c.Disc(cx - r * 0.35f, cy - r * 0.35f, r * 0.35f, Rgb(222, 178, 120), 0.8f);
    // The paper strips pasted round the ball.
    c.Line(cx - r * 0.9f, cy, cx + r * 0.9f, cy, 0.8f, kKraftDark, 0.7f);
    c.Line(cx, cy - r * 0.9f, cx, cy + r * 0.9f, 0.8f, kKraftDark, 0.7f);
}

bool SavePicture(const std::filesystem::path& path, const Picture& picture) {
    modelart::Canvas canvas(picture.width, picture.height);
    canvas.px = hub::ToRealPalette(picture);
    return modelart::Save(path, canvas);
}

}  // namespace assetgen::workshop
