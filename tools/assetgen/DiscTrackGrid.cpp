#include "tools/assetgen/DiscTrackGrid.hpp"

#include <algorithm>
#include <cmath>

#include "gradex/EntryTables.hpp"
#include "tools/assetgen/DiscTrackPlan.hpp"

namespace assetgen::disc {

namespace {

constexpr int kFirstScoredTrack = 2;
constexpr int kLastScoredTrack = 6;
constexpr double kSlotUnitSeconds = 0.01;
constexpr double kChartStep = 0.2;
constexpr double kLeadIn = 0.15;
constexpr double kLeadOut = 0.1;
constexpr double kBeatStep = 0.0005;
constexpr double kPhaseStep = 0.005;

// What an accent costs by how finely it divides the beat: whole, half, quarter; and a window
// that no point of the grid fits.
constexpr int kLevels = 3;
constexpr int kPartCost[kLevels + 1] = {0, 2, 5, 1000};
constexpr int kNoFit = kPartCost[kLevels];
static_assert(1 << (kLevels - 1) == kBeatParts, "the finest division is the plan's grid");

// The coarsest division of the beat (0 = the beat itself) with a point that fits `window`, and
// the point nearest its middle; kLevels when none fits.
__attribute__((optimize("O2"))) int BestLevel(const BeatWindow& window, double beat,
                                              double firstBeat, double& accent) {
    for (int level = 0; level < kLevels; ++level) {
        const double step = beat / (1 << level);
        const double middle = (window.from + window.to) / 2;
        // Points from the one nearest the window's middle outwards.
        const double k = std::round((middle - firstBeat) / step);
        for (int d = 0; d < 8; ++d) {
            const double t = firstBeat + (k + ((d % 2) ? (d + 1) / 2 : -(d / 2))) * step;
            if (t >= 0 && AccentFitsWindow(t, window)) {
                accent = t;
                return level;
            }
        }
    }
    return kLevels;
}

__attribute__((optimize("O2"))) int GridCost(const std::vector<BeatWindow>& windows, double beat,
                                             double firstBeat, int bound) {
    int cost = 0;
    double accent = 0;
    for (const BeatWindow& w : windows) {
        cost += kPartCost[BestLevel(w, beat, firstBeat, accent)];
        if (cost > bound) break;
    }
    return cost;
}

// The grid's points of the finest division `level` (0 = beats) that fit `window`.
std::vector<double> PointsIn(const BeatWindow& window, const BeatGrid& grid, int level) {
    std::vector<double> points;
    const double step = grid.beatSeconds / (1 << level);
    for (double k = std::ceil((window.from - grid.firstBeat) / step);; ++k) {
        const double t = grid.firstBeat + k * step;
        if (t > window.to) break;
        if (t >= 0 && AccentFitsWindow(t, window)) points.push_back(t);
    }
    return points;
}

// The accents, narrowest window first: a window that an accent already fits needs none of its
// own; otherwise it takes the point that fits the most other windows still without one (then
// the most windows in all, then the coarsest division of the beat), so that fewer and stronger
// accents serve all and a launch on one counts as often as it can.
void ChooseAccents(const std::vector<BeatWindow>& windows, BeatGrid& grid) {
    std::vector<size_t> order(windows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return windows[a].to - windows[a].from < windows[b].to - windows[b].from;
    });
    std::vector<bool> held(windows.size(), false);
    for (const size_t i : order) {
        if (held[i]) continue;
        double accent = 0;
        int level = BestLevel(windows[i], grid.beatSeconds, grid.firstBeat, accent);
        int mostServed = -1, mostFitted = -1;
        for (int l = level; l < kLevels; ++l) {
            for (const double t : PointsIn(windows[i], grid, l)) {
                int served = 0, fitted = 0;
                for (size_t j = 0; j < windows.size(); ++j) {
                    const bool fits = AccentFitsWindow(t, windows[j]);
                    served += fits && !held[j];
                    fitted += fits;
                }
                if (served > mostServed || (served == mostServed && fitted > mostFitted)) {
                    mostServed = served;
                    mostFitted = fitted;
                    accent = t;
                    level = l;
                }
            }
        }
        for (size_t j = 0; j < windows.size(); ++j)
            held[j] = held[j] || AccentFitsWindow(accent, windows[j]);
        grid.offBeatAccents += level > 0;
        grid.accents.push_back(accent);
    }
    std::sort(grid.accents.begin(), grid.accents.end());
}

}  // namespace

std::vector<BeatWindow> ScoredWindows(int track) {
    std::vector<BeatWindow> windows;
    if (track < kFirstScoredTrack || track > kLastScoredTrack) return windows;
    const auto index = static_cast<size_t>(track - kFirstScoredTrack);
    for (int s = 0; s < gradex::MusicSlotCount[index]; ++s) {
        const gradex::MusicSlot& slot = gradex::MusicSlots[index][static_cast<size_t>(s)];
        if (slot.from <= slot.to)
            windows.push_back({slot.from * kSlotUnitSeconds, slot.to * kSlotUnitSeconds});
    }
    return windows;
}

bool AccentFitsWindow(double accent, const BeatWindow& window) {
    const double third = (window.to - window.from) / 3;
    if (accent < window.from + std::min(kLeadIn, third) - 1e-9) return false;
    if (accent > window.to - std::min(kLeadOut, third) + 1e-9) return false;
    const double step = std::round(accent / kChartStep) * kChartStep;
    return step >= window.from - 1e-9 && step <= window.to + 1e-9;
}

BeatGrid FitBeatGrid(const std::vector<BeatWindow>& windows, double preferred, double shortest,
                     double longest) {
    BeatGrid grid;
    int best = kNoFit;
    const int beats = static_cast<int>(std::lround((longest - shortest) / kBeatStep));
    for (int i = 0; i <= beats; ++i) {
        const double beat = shortest + i * kBeatStep;
        const bool nearer = std::abs(beat - preferred) < std::abs(grid.beatSeconds - preferred);
        for (double first = 0; first < beat; first += kPhaseStep) {
            const int cost = GridCost(windows, beat, first, best);
            if (cost < best || (cost == best && nearer && grid.beatSeconds != beat)) {
                best = cost;
                grid.beatSeconds = beat;
                grid.firstBeat = first;
            }
        }
    }
    if (best >= kNoFit) return grid;
    ChooseAccents(windows, grid);
    return grid;
}

}  // namespace assetgen::disc
