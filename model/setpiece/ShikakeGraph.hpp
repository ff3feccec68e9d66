// The fuse graph with its data: per vertex its position, ignition and fire times, star and
// predecessor; per side its length and fuse type.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/setpiece/Graph.hpp"
#include "model/stars/Star.hpp"

namespace model {

// Times of the fuse graph, in ticks of 1/30 s.
using TFireTime = int32_t;
// The fire-time ticks in a second: the set-piece file and the workshop give times in seconds.
inline constexpr TFireTime kFireTicksPerSecond = 30;
// No time: not an ignition point, or never reached by fire. Computed times above
// kLastFireTime become kNoFireTime.
inline constexpr TFireTime kNoFireTime = 0xFFFF0;
inline constexpr TFireTime kLastFireTime = 0xFFFEF;

struct TVertexInfo {
    int32_t X = 0;                         // model plane, 0-640
    int32_t Y = 0;                         // model plane, 0-480
    TFireTime ignitionTime = kNoFireTime;  // lit by hand (着火点) at this time
    TFireTime fireTime = kNoFireTime;      // when fire reaches the vertex
    std::shared_ptr<TStar> star;           // shared with the shell's star list
    int32_t predecessor = -1;  // where the fire came from; itself for an ignition point,
                               // kNoFireTime for none
};

struct TSideInfo {
    int32_t length = 0;  // rounded distance of the ends
    int32_t dx = 0;      // |dx|
    int32_t dy = 0;      // |dy|
    int32_t type = -1;   // 1 slow (遅), 2 medium (中), 3 fast (速)
};

class TShikakeGraph : public TGraph {
  public:
    // NewVertex with its info at (X, Y).
    TVertexNo AddVertexAt(int32_t X, int32_t Y);
    // Moves the vertex and recomputes the info of each of its sides. False out of range.
    bool SetVertexPos(TVertexNo v, int32_t X, int32_t Y);
    // NewSide with its length and distances from the two ends (type -1).
    bool addSide(TVertexNo a, TVertexNo b);

    // The vertex or side must exist.
    [[nodiscard]] const TVertexInfo& Vertex(TVertexNo v) const { return vertices_[v]; }
    [[nodiscard]] TVertexInfo& Vertex(TVertexNo v) { return vertices_[v]; }
    [[nodiscard]] const TSideInfo& Side(int32_t s) const { return sides_[s]; }
    [[nodiscard]] TSideInfo& Side(int32_t s) { return sides_[s]; }

  protected:
    void OnVertexRemoved(TVertexNo v) override;
    void OnSideRemoved(int32_t s) override;

  private:
    // Vertices and sides come with their data only.
    using TGraph::NewSide;
    using TGraph::NewVertex;
    void MeasureSide(int32_t s);

    std::vector<TVertexInfo> vertices_;
    std::vector<TSideInfo> sides_;
};

}  // namespace model
