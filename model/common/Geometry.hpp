// Integer, point and rect arithmetic of the main program. Rects are (left, top, right, bottom),
// right and bottom exclusive; all int32.
#pragma once

#include <cstdint>

namespace model {

struct TPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TVector3 {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

[[nodiscard]] constexpr int32_t IntMax(int32_t a, int32_t b) { return a > b ? a : b; }
[[nodiscard]] constexpr int32_t IntMin(int32_t a, int32_t b) { return a < b ? a : b; }
[[nodiscard]] constexpr int32_t MaxOf(int32_t a, int32_t b) { return IntMax(a, b); }
[[nodiscard]] constexpr int32_t MinOf(int32_t a, int32_t b) { return IntMin(a, b); }

[[nodiscard]] double PointDistance(TPoint p, TPoint q);
[[nodiscard]] double VectorLength(TVector3 v);

[[nodiscard]] constexpr int32_t RectWidth(const TRect& r) { return r.right - r.left; }
[[nodiscard]] constexpr int32_t RectHeight(const TRect& r) { return r.bottom - r.top; }
[[nodiscard]] TRect OffsetRectXY(const TRect& r, int32_t dx, int32_t dy);
[[nodiscard]] TRect OffsetRectBy(const TRect& r, TPoint p);
// (p.x, p.y, p.x + width, p.y + height) of the size rect.
[[nodiscard]] TRect RectAtPoint(const TRect& size, TPoint p);
// Same top-left; width and height times f, rounded with halves to even.
[[nodiscard]] TRect ScaleRect(const TRect& r, float f);
// Each coordinate times the width (left, right) or height (top, bottom) of `to`, divided
// (truncating) by that of `from`.
[[nodiscard]] TRect MapRectScale(const TRect& r, const TRect& from, const TRect& to);
[[nodiscard]] TPoint MapPointScale(TPoint p, const TRect& from, const TRect& to);
[[nodiscard]] TPoint MapPointOffset(TPoint p, const TRect& from, const TRect& to);
[[nodiscard]] int64_t RectArea(const TRect& r);
[[nodiscard]] bool RectLarger(const TRect& a, const TRect& b);
[[nodiscard]] bool RectSmaller(const TRect& a, const TRect& b);
// Moves (or, where it is larger, shrinks) r to lie inside the container.
[[nodiscard]] TRect FitRectInto(TRect r, const TRect& container);
// A window's bounds moved to ((screen width - width) div 2, (screen height - height) div 2),
// keeping its size.
[[nodiscard]] TRect CenterOnScreen(const TRect& bounds, int32_t screenWidth, int32_t screenHeight);

}  // namespace model
