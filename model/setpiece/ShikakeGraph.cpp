/*
 * Holds the vertex and side data in vectors indexed by the same numbers as the structure in
 * TGraph. Additions append to both, and removals erase the same index through the hooks, so
 * neither vector may change size alone. Lengths are stored, which is why moving a vertex measures
 * its sides again.
 */
#include "model/setpiece/ShikakeGraph.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/Rounding.hpp"

namespace model {
namespace {

// Two 32-bit coordinates can lie 4294967295 apart, more than int32_t holds. Only the upper end is
// checked, as callers pass absolute values.
int32_t Saturate(int64_t v) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v > kMax ? kMax : v);
}

}  // namespace

TVertexNo TShikakeGraph::AddVertexAt(int32_t X, int32_t Y) {
    const TVertexNo v = NewVertex();
    TVertexInfo info;
    info.X = X;
    info.Y = Y;
    vertices_.push_back(std::move(info));
    return v;
}

bool TShikakeGraph::SetVertexPos(TVertexNo v, int32_t X, int32_t Y) {
    if (!HasVertex(v)) return false;
    vertices_[v].X = X;
    vertices_[v].Y = Y;
    for (const int32_t s : SidesOf(v)) MeasureSide(s);
    return true;
}

bool TShikakeGraph::addSide(TVertexNo a, TVertexNo b) {
    if (!NewSide(a, b)) return false;
    sides_.emplace_back();
    // Needs the entry appended above, since MeasureSide writes into sides_.
    MeasureSide(SideCount() - 1);
    return true;
}

void TShikakeGraph::MeasureSide(int32_t s) {
    const auto [a, b] = SideEnds(s);
    // 64-bit: positions read from a file may lie anywhere in the 32-bit range.
    const int64_t dx = std::llabs(int64_t{vertices_[a].X} - vertices_[b].X);
    const int64_t dy = std::llabs(int64_t{vertices_[a].Y} - vertices_[b].Y);
    TSideInfo& side = sides_[s];
    side.dx = Saturate(dx);
    side.dy = Saturate(dy);
    // Uses the unclamped differences: 30 and 40 give 50. The type is left alone, so a moved fuse
    // keeps its speed.
    side.length =
        platform::RoundHalfEven(std::sqrt(static_cast<double>(dx) * static_cast<double>(dx) +
                                          static_cast<double>(dy) * static_cast<double>(dy)));
}

void TShikakeGraph::OnVertexRemoved(TVertexNo v) { vertices_.erase(vertices_.begin() + v); }

void TShikakeGraph::OnSideRemoved(int32_t s) { sides_.erase(sides_.begin() + s); }

}  // namespace model
