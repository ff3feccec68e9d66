// The star-stock view's cross "DATA\BMP\Buhin\Batu.bmp": shown in place of a star that the open
// shell has no size for. A thick red × with a dark rim on white (the white joined to the corners
// is left transparent by the program).
#include <cmath>

#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/ModelArt.hpp"

namespace {

using namespace assetgen::modelart;

constexpr int kEdge = 40;            // pixels
constexpr double kHalfStroke = 4.2;  // half the stroke width, pixels
constexpr double kRim = 1.6;         // rim width, pixels
constexpr double kArm = 14.0;        // half the length of an arm along its diagonal, pixels

// Distance from (x, y) to the segment of one diagonal of the cross through the centre.
double ArmDistance(double x, double y, double dirX, double dirY) {
    const double along = std::clamp(x * dirX + y * dirY, -kArm, kArm);
    const double dx = x - along * dirX, dy = y - along * dirY;
    return std::sqrt(dx * dx + dy * dy);
}

Canvas Cross() {
    Canvas c(kEdge, kEdge);
    const uint8_t red = Nearest(214, 36, 44);
    const uint8_t light = Nearest(244, 110, 110);
    const uint8_t rim = Nearest(96, 16, 24);
    const double centre = kEdge / 2.0;
    const double d = 1.0 / std::sqrt(2.0);
    for (int y = 0; y < kEdge; ++y)
        for (int x = 0; x < kEdge; ++x) {
            const double px = x + 0.5 - centre, py = y + 0.5 - centre;
            const double dist = std::min(ArmDistance(px, py, d, d), ArmDistance(px, py, d, -d));
            if (dist > kHalfStroke) continue;
            // A lighter streak along the upper edge of each stroke gives it some body.
            const bool highlight = dist < kHalfStroke - kRim && py < -0.4 * std::abs(px) + 2 &&
                                   dist > kHalfStroke - kRim - 1.2;
            c.Set(x, y, dist > kHalfStroke - kRim ? rim : highlight ? light : red);
        }
    return c;
}

}  // namespace

ASSETGEN_GENERATOR(star_stock_cross) {
    return Save(programFolder / "data" / "BMP" / "Buhin" / "Batu.bmp", Cross());
}
