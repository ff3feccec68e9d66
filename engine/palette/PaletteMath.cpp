/*
 * Blends colours with integer arithmetic, truncating at each division. A curve table is filled in
 * once from a few anchor rows, and the eased blend looks its weight up there. The linear blend
 * takes its weight straight from the step and also serves whole palette ranges. Lamp brightness
 * stands apart and uses neither.
 */
#include "engine/palette/PaletteMath.hpp"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

struct CurveAnchor {
    int32_t index;     // 0-256
    int32_t perMille;  // curve value there
};

// The rows the curve passes through.
constexpr std::array<CurveAnchor, 11> kCurveAnchors{{{0, 0},
                                                     {16, 74},
                                                     {32, 156},
                                                     {64, 341},
                                                     {96, 526},
                                                     {128, 682},
                                                     {160, 800},
                                                     {192, 887},
                                                     {224, 951},
                                                     {240, 977},
                                                     {256, 1000}}};

constexpr std::array<int32_t, 257> BuildCurve() {
    std::array<int32_t, 257> curve{};
    // Neighbouring segments share an anchor row, which both write with the same value; the
    // inclusive end is what fills index 256.
    for (size_t k = 0; k + 1 < kCurveAnchors.size(); ++k) {
        const CurveAnchor lo = kCurveAnchors[k];
        const CurveAnchor hi = kCurveAnchors[k + 1];
        for (int32_t i = lo.index; i <= hi.index; ++i) {
            curve[static_cast<size_t>(i)] =
                lo.perMille + (hi.perMille - lo.perMille) * (i - lo.index) / (hi.index - lo.index);
        }
    }
    return curve;
}

}  // namespace

const std::array<int32_t, 257> EasingCurve = BuildCurve();

int32_t CurveLerp(int32_t a, int32_t b, int32_t n, int32_t i) {
    if (n < 1) n = 1;
    // For a = 0, b = 255, n = 10, i = 1 the index is 25, the curve gives 120, the weight is 880
    // and the result 31.
    const int64_t index = std::clamp<int64_t>(int64_t{i} * 256 / n, 0, 256);
    const int64_t weight = 1000 - EasingCurve[static_cast<size_t>(index)];
    return static_cast<int32_t>((int64_t{a} - b) * weight / 1000 + b);
}

int32_t LinearLerp(int32_t a, int32_t b, int32_t n, int32_t i) {
    if (n == 0) return a;
    // A step outside 0 to n is not held here and runs past a or b.
    return static_cast<int32_t>((int64_t{a} - b) * i / n + b);
}

void LerpPaletteRange(platform::display::Palette& target, const platform::display::Palette& a,
                      const platform::display::Palette& b, int32_t first, int32_t count, int32_t n,
                      int32_t i) {
    const int32_t begin = std::max(first, 0);
    // Summed in 64 bits so a large count cannot overflow; first -4 with count 10 covers entries
    // 0-5.
    const int32_t end = static_cast<int32_t>(std::min<int64_t>(int64_t{first} + count, 256));
    auto channel = [&](uint8_t ca, uint8_t cb) {
        return static_cast<uint8_t>(std::clamp(LinearLerp(ca, cb, n, i), 0, 255));
    };
    for (int32_t e = begin; e < end; ++e) {
        const auto& pa = a[static_cast<size_t>(e)];
        const auto& pb = b[static_cast<size_t>(e)];
        // Both sources are read before the write, so target may be a or b itself.
        target[static_cast<size_t>(e)] = {channel(pa.r, pb.r), channel(pa.g, pb.g),
                                          channel(pa.b, pb.b)};
    }
}

int32_t LampBrightness(int32_t v, int32_t k) {
    int64_t out = v;
    if (k < 5) {
        // A v of 100 gives 62 at level 2 and 177 at level 9.
        out = int64_t{v} * (int64_t{k} + 3) / 8;
    } else if (k > 5) {
        out = v + (int64_t{255} - v) * (int64_t{k} - 5) / 8;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(out, 0, 255));
}

}  // namespace engine
