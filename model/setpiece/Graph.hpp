// The structure of a fuse graph: numbered vertices and sides, each vertex with the chain of its
// sides in the order they were added. It carries no data of its own (see TShikakeGraph).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace model {

using TVertexNo = int32_t;

class TGraph {
  public:
    virtual ~TGraph() = default;

    // Appends a vertex numbered VertexCount() - 1.
    TVertexNo NewVertex();
    // Removes every side of v (first of its chain, repeatedly), then v; the vertices above v move
    // down by one, in the sides too. False for a number out of range.
    bool RemoveVertex(TVertexNo v);
    // Appends a side between a and b, stored as (smaller, larger). False when either end is out
    // of range.
    bool NewSide(TVertexNo a, TVertexNo b);
    // Removes side s; the later sides move down by one. False for a number out of range.
    bool RemoveSide(int32_t s);

    [[nodiscard]] int32_t VertexCount() const { return static_cast<int32_t>(chains_.size()); }
    [[nodiscard]] int32_t SideCount() const { return static_cast<int32_t>(ends_.size()); }
    [[nodiscard]] bool HasVertex(TVertexNo v) const { return v >= 0 && v < VertexCount(); }
    [[nodiscard]] bool HasSide(int32_t s) const { return s >= 0 && s < SideCount(); }
    // (smaller, larger); the side must exist.
    [[nodiscard]] std::pair<TVertexNo, TVertexNo> SideEnds(int32_t s) const { return ends_[s]; }
    [[nodiscard]] int32_t Degree(TVertexNo v) const;
    // Side numbers in v's chain order (empty for a vertex out of range).
    [[nodiscard]] std::vector<int32_t> SidesOf(TVertexNo v) const;
    // The other end of each side of v, in chain order.
    [[nodiscard]] std::vector<TVertexNo> Neighbours(TVertexNo v) const;
    // The first side in list order joining a and b (either order); -1 when none.
    [[nodiscard]] int32_t FindSide(TVertexNo a, TVertexNo b) const;

  protected:
    // Hooks for the data kept beside the structure, called after the structural change.
    virtual void OnVertexRemoved(TVertexNo) {}
    virtual void OnSideRemoved(int32_t) {}

  private:
    std::vector<std::pair<TVertexNo, TVertexNo>> ends_;  // per side
    std::vector<std::vector<int32_t>> chains_;           // per vertex: its sides, oldest first
};

}  // namespace model
