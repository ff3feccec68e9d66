/*
 * Pure functions over points and rects, with no shared state. The larger ones build on the
 * smaller: the mapping functions share Scale, FitRectInto shifts through OffsetRectXY, and
 * CenterOnScreen places its result through RectAtPoint.
 */
#include "model/common/Geometry.hpp"

#include <cmath>
#include <cstdlib>

#include "platform/core/Rounding.hpp"

namespace model {

double PointDistance(TPoint p, TPoint q) {
    // Converting the first operand makes the subtraction run in double, so far-apart coordinates
    // cannot overflow.
    const double dx = static_cast<double>(p.x) - q.x;
    const double dy = static_cast<double>(p.y) - q.y;
    return std::sqrt(dx * dx + dy * dy);
}

double VectorLength(TVector3 v) {
    const double x = v.x, y = v.y, z = v.z;
    return std::sqrt(x * x + y * y + z * z);
}

TRect OffsetRectXY(const TRect& r, int32_t dx, int32_t dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

TRect OffsetRectBy(const TRect& r, TPoint p) { return OffsetRectXY(r, p.x, p.y); }

TRect RectAtPoint(const TRect& size, TPoint p) {
    return {p.x, p.y, p.x + RectWidth(size), p.y + RectHeight(size)};
}

TRect ScaleRect(const TRect& r, float f) {
    // Halves go to the even number: at f = 0.5 a width of 5 gives 2 and a width of 7 gives 4.
    const int32_t w = platform::RoundHalfEven(static_cast<double>(RectWidth(r) * f));
    const int32_t h = platform::RoundHalfEven(static_cast<double>(RectHeight(r) * f));
    return {r.left, r.top, r.left + w, r.top + h};
}

namespace {
int32_t Scale(int32_t v, int32_t mul, int32_t div) {
    if (div == 0) return 0;  // a degenerate source rect maps to nothing instead of trapping
    // The product is formed in 64 bits before dividing, and the division truncates toward zero: 5
    // * 3 / 2 is 7, and -5 * 3 / 2 is -7.
    return static_cast<int32_t>(static_cast<int64_t>(v) * mul / div);
}
}  // namespace

// Only the sizes of the two rects count, not their positions: x = 10 goes to 25 from a width of
// 100 to one of 250.
TRect MapRectScale(const TRect& r, const TRect& from, const TRect& to) {
    const int32_t fw = RectWidth(from), fh = RectHeight(from);
    const int32_t tw = RectWidth(to), th = RectHeight(to);
    return {Scale(r.left, tw, fw), Scale(r.top, th, fh), Scale(r.right, tw, fw),
            Scale(r.bottom, th, fh)};
}

TPoint MapPointScale(TPoint p, const TRect& from, const TRect& to) {
    return {Scale(p.x, RectWidth(to), RectWidth(from)),
            Scale(p.y, RectHeight(to), RectHeight(from))};
}

// Takes p relative to the corner of `from` and gives it relative to the corner of `to`: x = 5 with
// lefts 100 and 30 becomes 75.
TPoint MapPointOffset(TPoint p, const TRect& from, const TRect& to) {
    return {p.x + from.left - to.left, p.y + from.top - to.top};
}

// left - right is negative for an ordinary rect, so a 4 by 3 one gives -12 before the absolute
// value.
int64_t RectArea(const TRect& r) {
    return std::llabs(static_cast<int64_t>(r.left - r.right) * (r.bottom - r.top));
}

bool RectLarger(const TRect& a, const TRect& b) { return RectArea(a) > RectArea(b); }
bool RectSmaller(const TRect& a, const TRect& b) { return RectArea(a) < RectArea(b); }

TRect FitRectInto(TRect r, const TRect& c) {
    // Height and width are settled separately. A side that is too long takes both container edges;
    // otherwise the rect is shifted at full size, so in a container of 0 to 100, 90 to 120 becomes
    // 70 to 100.
    if (RectHeight(c) < RectHeight(r)) {
        r.top = c.top;
        r.bottom = c.bottom;
    } else {
        if (r.top < c.top) r = OffsetRectXY(r, 0, c.top - r.top);
        if (r.bottom > c.bottom) r = OffsetRectXY(r, 0, c.bottom - r.bottom);
    }
    if (RectWidth(c) < RectWidth(r)) {
        r.left = c.left;
        r.right = c.right;
    } else {
        if (r.right > c.right) r = OffsetRectXY(r, c.right - r.right, 0);
        if (r.left < c.left) r = OffsetRectXY(r, c.left - r.left, 0);
    }
    return r;
}

TRect CenterOnScreen(const TRect& bounds, int32_t screenWidth, int32_t screenHeight) {
    // A window wider than the screen gets a negative left, (640 - 800) / 2 = -80, and overhangs
    // both sides equally.
    const int32_t left = (screenWidth - RectWidth(bounds)) / 2;
    const int32_t top = (screenHeight - RectHeight(bounds)) / 2;
    return RectAtPoint(bounds, {left, top});
}

}  // namespace model
