/*
 * Keeps two tables in step: the two ends of each side, and for each vertex the numbers of the
 * sides that touch it. The numbers are plain indexes, so a removal closes the gap and lowers the
 * higher numbers in both tables. The hooks run after that, so that data held beside the structure
 * can drop the same index.
 */
#include "model/setpiece/Graph.hpp"

#include <algorithm>

namespace model {

TVertexNo TGraph::NewVertex() {
    chains_.emplace_back();
    return VertexCount() - 1;
}

bool TGraph::RemoveVertex(TVertexNo v) {
    if (!HasVertex(v)) return false;
    while (!chains_[v].empty()) (void)RemoveSide(chains_[v].front());
    // With its sides gone, no pair in ends_ names v, so only higher numbers need lowering:
    // removing vertex 2 turns a side (1, 4) into (1, 3).
    chains_.erase(chains_.begin() + v);
    for (auto& [a, b] : ends_) {
        if (a > v) --a;
        if (b > v) --b;
    }
    OnVertexRemoved(v);
    return true;
}

bool TGraph::NewSide(TVertexNo a, TVertexNo b) {
    if (!HasVertex(a) || !HasVertex(b)) return false;
    const int32_t s = SideCount();
    ends_.emplace_back(std::min(a, b), std::max(a, b));
    chains_[a].push_back(s);
    // A side from a vertex to itself enters the chain once and so adds 1 to Degree.
    if (b != a) chains_[b].push_back(s);
    return true;
}

bool TGraph::RemoveSide(int32_t s) {
    if (!HasSide(s)) return false;
    const auto [a, b] = ends_[s];
    for (const TVertexNo end : {a, b}) {
        auto& chain = chains_[end];
        chain.erase(std::remove(chain.begin(), chain.end(), s), chain.end());
    }
    ends_.erase(ends_.begin() + s);
    for (auto& chain : chains_) {
        for (int32_t& side : chain) {
            if (side > s) --side;
        }
    }
    OnSideRemoved(s);
    return true;
}

int32_t TGraph::Degree(TVertexNo v) const {
    return HasVertex(v) ? static_cast<int32_t>(chains_[v].size()) : 0;
}

std::vector<int32_t> TGraph::SidesOf(TVertexNo v) const {
    return HasVertex(v) ? chains_[v] : std::vector<int32_t>{};
}

std::vector<TVertexNo> TGraph::Neighbours(TVertexNo v) const {
    std::vector<TVertexNo> result;
    if (!HasVertex(v)) return result;
    result.reserve(chains_[v].size());
    for (const int32_t s : chains_[v]) {
        const auto [a, b] = ends_[s];
        result.push_back(a == v ? b : a);
    }
    return result;
}

int32_t TGraph::FindSide(TVertexNo a, TVertexNo b) const {
    // Sorted the way NewSide stores the ends, so the order of the arguments does not matter.
    const auto key = std::make_pair(std::min(a, b), std::max(a, b));
    for (int32_t s = 0; s < SideCount(); ++s) {
        if (ends_[s] == key) return s;
    }
    return -1;
}

}  // namespace model
