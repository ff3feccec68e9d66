/*
 * Works out numbers for star records without keeping state of its own; a call changes nothing but
 * the random source it is given. Drag and burst quality come from tables indexed by size, with
 * rows outside a table pulled back to its edge. The two functions that return a Vec3i use sines
 * and cosines scaled by 1024, calculate in 64 bits or in double, and saturate only when they
 * narrow the result, so large input does not wrap.
 */
#include "simulation/pool/StarProperties.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/RunModes.hpp"
#include "engine/math/EngineMath.hpp"
#include "engine/math/SineTable.hpp"
#include "engine/math/Truncate.hpp"
#include "model/records/RecordCodes.hpp"
#include "simulation/pool/StarParticle.hpp"
#include "simulation/tables/StarTables.hpp"

namespace simulation {

namespace {

// The count must be at least 1, since std::clamp needs a lower bound that is not above the upper
// one.
int32_t ClampIndex(int32_t value, int32_t count) { return std::clamp(value, 0, count - 1); }

}  // namespace

int32_t StarDrag(const StarParticle& record, int32_t fMyu, int32_t runMode,
                 engine::RandomSource& random) {
    const int64_t f = fMyu;
    // Held in 64 bits because the factors below, up to 80 and then another 10, would overflow a
    // 32-bit product for a large fMyu.
    int64_t drag = f;
    switch (record.kind) {
        case records::kStarCodeYoraku:
            drag = 2 * f;
            break;
        case records::kStarKindEmber: {
            // The draw gives a percentage from 30 to 149 of four times fMyu: with fMyu 100 and r
            // 50 the drag is 200. The return skips the size divisor, so size has no effect on this
            // kind.
            const int64_t r = random.Rand() % 120 + 30;
            return engine::SaturateToInt32(4 * f * r / 100);
        }
        case records::kStarCodeKowari:
        case records::kStarCodeBunpo:
        case records::kStarKindKowariEmpty:
        case records::kStarKindBunpoEmpty:
            drag = 3 * f / 4;
            break;
        case records::kStarKindTrailSpark:
            drag = 80 * f;
            break;
        case records::kStarKindKowariSub:
            drag = 3 * f / 2;
            break;
        case records::kStarKindSakiwariFlash:
        case records::kStarKindSakiwariSpark:
            drag = 5 * f;
            break;
        case records::kStarKindHachiTrail:
        case records::kShellRound:
        case records::kShellPokamono:
        case records::kShellThrowOut:
        case records::kShellShaped:
            // These kinds take fMyu as it is, with neither a factor nor the size divisor.
            return fMyu;
        default:
            break;
    }
    // Size classes and demo rows beyond the table are clamped to it.
    const int32_t row = engine::PlaysOwnShells(runMode) ? record.sizeClass : record.demoRow;
    // The factor 10 makes the divisor count in tenths: drag 300 with a divisor of 15 gives 200.
    return engine::SaturateToInt32(drag * 10 / DragDivisor[ClampIndex(row, kSizeClassCount)]);
}

int32_t DemoSizeRow(int32_t sizeClass) {
    if (sizeClass < 5) return 7;
    if (sizeClass < 7) return 6;
    if (sizeClass < 10) return 4;
    return 3;
}

int32_t DemoSizeColumn(int32_t sizeClass) {
    if (sizeClass < 5) return 6;
    if (sizeClass < 7) return 5;
    return 3;
}

int32_t NibbleTableLookup(int32_t field, int32_t sizeClass, int32_t row, int32_t column,
                          int32_t runMode) {
    if (field < 0 || field > 3) return 0;
    // The bands are size classes 0-2, 3-5, 6-7 and 8 upwards; a negative class falls into the
    // first.
    const int band = sizeClass < 3 ? 0 : sizeClass < 6 ? 1 : sizeClass < 8 ? 2 : 3;
    // The caller's row and column are dropped here: size class 6, for example, reads row 6 and
    // column 5.
    if (runMode == engine::run_mode::kBuiltinShows) {
        row = DemoSizeRow(sizeClass);
        column = DemoSizeColumn(sizeClass);
    }
    // Casing and charge outside 0-9 are clamped to the table.
    const uint32_t word = BurstQualityTable[band][ClampIndex(row, 10)][ClampIndex(column, 10)];
    // Each field takes four bits, field 0 the lowest: from a word 0x4321, field 2 gives 3.
    return static_cast<int32_t>((word >> (4 * field)) & 0xF);
}

engine::Vec3i SphericalToCartesian(int32_t r, int32_t a, int32_t b) {
    const int64_t rr = r;
    // The part r cos a is shared by the second and third components. It is brought back to the
    // unit of r here, so the next product needs only one more division by 1024.
    const int64_t rc = rr * engine::Cos(a) / 1024;
    return {engine::SaturateToInt32(rr * engine::Sin(a) / 1024),
            engine::SaturateToInt32(rc * engine::Sin(b) / 1024),
            engine::SaturateToInt32(rc * engine::Cos(b) / 1024)};
}

engine::Vec3i RotateAboutAxis(const engine::Vec3i& v, int32_t angle) {
    // The axis is v's direction; a squared length beyond 32 bits is measured on v halved as often
    // as needed (the direction is the same), where a 32-bit square would wrap.
    int64_t ax = v.x, ay = v.y, az = v.z;
    int64_t squared = ax * ax + ay * ay + az * az;
    while (squared > INT32_MAX) {
        ax /= 2;
        ay /= 2;
        az /= 2;
        squared = ax * ax + ay * ay + az * az;
    }
    // The loop has brought the square within int32_t, so the cast loses nothing.
    int32_t length = engine::ApproxSqrt(static_cast<int32_t>(squared));
    // A zero vector has no length; dividing by 1 instead keeps the axis at zero, and the result is
    // zero too.
    if (length == 0) length = 1;
    const double nx = static_cast<double>(ax * 1024 / length);
    const double ny = static_cast<double>(ay * 1024 / length);
    const double nz = static_cast<double>(az * 1024 / length);
    const double c = engine::Cos(angle);
    const double s = engine::Sin(angle);
    const double vx = v.x, vy = v.y, vz = v.z;
    // Rodrigues' rotation formula. The axis and 1024 - c both carry a factor of 1024, which this
    // division removes; rx, ry and rz then still carry one, taken off in the return.
    const double dot = (nx * vx + ny * vy + nz * vz) * (1024.0 - c) / (1024.0 * 1024.0);
    const double rx = c * vx + nx * dot + s * (ny * vz - nz * vy) / 1024.0;
    const double ry = c * vy + ny * dot + s * (nz * vx - nx * vz) / 1024.0;
    const double rz = c * vz + nz * dot + s * (nx * vy - ny * vx) / 1024.0;
    return {engine::SaturateToInt32(engine::TruncToInt64(rx) / 1024),
            engine::SaturateToInt32(engine::TruncToInt64(ry) / 1024),
            engine::SaturateToInt32(engine::TruncToInt64(rz) / 1024)};
}

int32_t DirectionIndex32(ScreenPoint a, ScreenPoint b) {
    if (a.x == b.x && a.y == b.y) return 0;
    const int64_t dx = int64_t{a.x} - b.x;
    const int64_t dy = int64_t{a.y} - b.y;
    // The answer for vectors with dx 0 or too steep for the slope table: row 0 when a.y is the
    // smaller, row 16 otherwise.
    const int32_t base = dy < 0 ? 0 : 16;
    if (dx == 0) return base;
    // The slope in tenths, cut toward zero: dx 4 and dy 3 give 750 and then 7.
    const int64_t s = dy * 1000 / dx / 100;
    if (s > kSlopeLimit || s < -kSlopeLimit) return base;
    const int32_t row = SlopeDirection[static_cast<size_t>(s + kSlopeLimit)];
    // A vector and its opposite have the same slope, so the sign of dx decides between the table's
    // row and the one 16 further on.
    return dx < 0 ? row + 16 : row;
}

}  // namespace simulation
