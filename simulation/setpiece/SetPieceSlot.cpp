/*
 * Moves the fire through one graph, a frame at a time. Update lights the vertices whose time has
 * come, burns the fuses that were already burning, and last turns freshly marked fuses into
 * burning ones, so a fuse started by a vertex's own time first moves in the next frame. BurnFuse
 * spends a frame's budget along a fuse and across the vertices behind it. Fuse states, progress
 * and the done flags carry the fire over between frames.
 */
#include "simulation/setpiece/SetPieceSlot.hpp"

#include <algorithm>
#include <vector>

namespace simulation {

namespace {

// The start states count as well, because BurnFuse runs on into fuses it has only just marked,
// before Update makes them burning.
[[nodiscard]] bool FromEnd1(FuseState s) {
    return s == FuseState::Burning1To2 || s == FuseState::StartFromEnd1;
}

}  // namespace

void SetPieceSlot::Update(int32_t now, SetPieceEffects& effects) {
    auto& vertices = graph_.vertices();
    bool allDone = true;
    for (size_t v = 0; v < vertices.size(); ++v) {
        const SetPieceVertex& vertex = vertices[v];
        if (vertex.ignitionTime >= 0 && vertex.ignitionTime <= now && !vertex.done) {
            IgniteVertex(static_cast<int32_t>(v), effects);
            StartIdleFuses(static_cast<int32_t>(v));
        }
        allDone = allDone && vertices[v].done;
    }
    finished_ = allDone;

    auto& fuses = graph_.fuses();
    for (size_t f = 0; f < fuses.size(); ++f) {
        const FuseState s = fuses[f].state;
        // Fuses in a start state are passed over: BurnFuse may already have moved those it lit
        // itself, and they must not burn twice in a frame.
        if (s == FuseState::Burning1To2 || s == FuseState::Burning2To1) {
            BurnFuse(static_cast<int32_t>(f), fuses[f].speed, effects);
        }
    }
    for (SetPieceFuse& f : fuses) {
        if (f.state == FuseState::StartFromEnd1) f.state = FuseState::Burning1To2;
        if (f.state == FuseState::StartFromEnd2) f.state = FuseState::Burning2To1;
    }
}

void SetPieceSlot::Trigger() {
    graph_.Rearm();
    finished_ = false;
}

void SetPieceSlot::IgniteVertex(int32_t v, SetPieceEffects& effects) {
    SetPieceVertex& vertex = graph_.vertices()[static_cast<size_t>(v)];
    if (vertex.done) return;
    if (vertex.star != nullptr) effects.IgniteStar(*vertex.star, vertex.x, vertex.y);
    vertex.done = true;
}

void SetPieceSlot::StartIdleFuses(int32_t v) {
    const SetPieceVertex& vertex = graph_.vertices()[static_cast<size_t>(v)];
    for (const int32_t f : vertex.fuses) {
        SetPieceFuse& fuse = graph_.fuses()[static_cast<size_t>(f)];
        if (fuse.state != FuseState::Idle) continue;
        fuse.state = fuse.end1 == v ? FuseState::StartFromEnd1 : FuseState::StartFromEnd2;
    }
}

void SetPieceSlot::BurnFuse(int32_t first, int32_t firstBudget, SetPieceEffects& effects) {
    struct Burn {
        int32_t fuse;
        int32_t budget;
    };
    auto& fuses = graph_.fuses();
    auto& vertices = graph_.vertices();
    // Depth first, as fire runs: a fuse lit on the way burns out before the next one of the same
    // vertex.
    std::vector<Burn> work{{first, firstBudget}};
    // Fuses still waiting when the cap is hit keep their start state, which Update turns into
    // burning, so they go on next frame with a fresh budget.
    int32_t steps = 0;
    while (!work.empty() && steps < kMaxBurnSteps) {
        const Burn burn = work.back();
        work.pop_back();
        SetPieceFuse& f = fuses[static_cast<size_t>(burn.fuse)];
        const bool fromEnd1 = FromEnd1(f.state);
        const int32_t from = fromEnd1 ? f.end1 : f.end2;
        const int32_t to = fromEnd1 ? f.end2 : f.end1;
        const SetPieceVertex& a = vertices[static_cast<size_t>(from)];
        int32_t budget = burn.budget;
        while (budget > 0 && steps < kMaxBurnSteps) {
            ++steps;
            // A step ends at the next multiple of 16 or with the budget. On a long fuse, progress
            // 10 with budget 44 goes to 16, 32, 48 and 54, with sparks at the first three.
            const int32_t s = std::min(budget, kFuseSparkSpacing - f.progress % kFuseSparkSpacing);
            // A zero-length fuse fails this test at once, which also keeps the divisions below
            // from dividing by zero.
            if (f.progress + s < f.length) {
                f.progress += s;
                budget -= s;
                if (f.progress % kFuseSparkSpacing == 0) {
                    const SetPieceVertex& b = vertices[static_cast<size_t>(to)];
                    const int64_t px =
                        a.x + static_cast<int64_t>(f.progress) * (b.x - a.x) / f.length;
                    const int64_t py =
                        a.y + static_cast<int64_t>(f.progress) * (b.y - a.y) / f.length;
                    effects.FuseSpark(static_cast<int32_t>(px), static_cast<int32_t>(py));
                }
                continue;
            }
            // The fire reaches the far vertex and runs on into its idle fuses.
            const int32_t left = budget + f.progress - f.length;
            // With length 50, progress 48 and budget 44, 42 units run on. With nothing left, the
            // next fuses are just marked.
            f.progress = f.length;
            f.state = FuseState::Burnt;
            const SetPieceVertex& b = vertices[static_cast<size_t>(to)];
            effects.FuseSpark(b.x, b.y);
            IgniteVertex(to, effects);
            const size_t mark = work.size();
            for (const int32_t g : b.fuses) {
                SetPieceFuse& next = fuses[static_cast<size_t>(g)];
                if (next.state != FuseState::Idle) continue;
                next.state = next.end1 == to ? FuseState::StartFromEnd1 : FuseState::StartFromEnd2;
                work.push_back({g, left});
            }
            // The list is taken from its end, so reversing the new entries makes the vertex's
            // first fuse burn first.
            std::reverse(work.begin() + static_cast<std::ptrdiff_t>(mark), work.end());
            break;
        }
    }
}

}  // namespace simulation
