// Integrated loudness: the samples through the two-stage K-weighting filter (a high shelf near
// 1.7 kHz and a high pass near 38 Hz, made for any sample rate by the bilinear transform), mean
// squares over 400 ms blocks overlapping by three quarters, blocks below -70 LUFS dropped, then
// those more than 10 LU below the mean of the rest.
#include "tools/assetgen/DiscLoudness.hpp"

#include <cmath>
#include <cstddef>
#include <vector>

namespace assetgen::disc {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double Run(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

Biquad HighShelf(int rate) {
    const double f0 = 1681.974450955533;
    const double gainDb = 3.999843853973347;
    const double q = 0.7071752369554196;
    const double k = std::tan(kPi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad HighPass(int rate) {
    const double f0 = 38.13547087602444;
    const double q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double Lufs(double meanSquare) { return -0.691 + 10.0 * std::log10(meanSquare); }

}  // namespace

__attribute__((optimize("O2"))) double IntegratedLoudness(std::span<const float> samples,
                                                          int rate) {
    // Mean squares of the weighted signal over quarter blocks (100 ms).
    Biquad shelf = HighShelf(rate);
    Biquad pass = HighPass(rate);
    const auto quarter = static_cast<size_t>(rate / 10);
    std::vector<double> quarters;
    double sum = 0;
    size_t inQuarter = 0;
    for (const float s : samples) {
        const double y = pass.Run(shelf.Run(s));
        sum += y * y;
        if (++inQuarter == quarter) {
            quarters.push_back(sum / static_cast<double>(quarter));
            sum = 0;
            inQuarter = 0;
        }
    }
    std::vector<double> blocks;
    for (size_t i = 3; i < quarters.size(); ++i)
        blocks.push_back((quarters[i - 3] + quarters[i - 2] + quarters[i - 1] + quarters[i]) / 4);

    const auto gatedMean = [&](double gate) {
        double total = 0;
        size_t count = 0;
        for (const double b : blocks) {
            if (b > 0 && Lufs(b) > gate) {
                total += b;
                ++count;
            }
        }
        return count ? total / static_cast<double>(count) : 0.0;
    };
    const double ungated = gatedMean(kAbsoluteGate);
    if (ungated <= 0) return kAbsoluteGate;
    const double gated = gatedMean(Lufs(ungated) + kRelativeGate);
    return gated > 0 ? Lufs(gated) : kAbsoluteGate;
}

}  // namespace assetgen::disc
