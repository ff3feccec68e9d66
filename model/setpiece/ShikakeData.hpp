// A set piece's fuse graph with its editing rules and the fire times computed from its ignition
// points (着火点).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "model/setpiece/ShikakeGraph.hpp"

namespace model {

// Model units a fuse burns per 1/30 s, by side type 1 (slow), 2 (medium), 3 (fast).
inline constexpr std::array<int32_t, 3> FuseSpeeds = {5, 22, 39};

// Returned by MoveVertex when it fails.
inline constexpr int32_t kMoveFailed = -9999;

class TShikakeData : public TShikakeGraph {
  public:
    // Called once for every ignition point and every work-list entry of SetAllFireTime, so a
    // screen can keep serving its events on large networks. May be empty.
    std::function<void()> processMessages;

    // A new vertex at (X, Y) without ignition or fire time. With OldVertex -1 the first vertex
    // of the graph becomes an ignition point at time 0 (and the modified flag is cleared).
    // Otherwise a side of SideType joins it to OldVertex, from which its fire time follows.
    TVertexNo AddVertex(TVertexNo OldVertex, int32_t X, int32_t Y, int32_t SideType);
    // Joins the two unless they are one vertex or already joined; sets the side's type. Returns
    // Vertex2.
    TVertexNo LinkVertex(TVertexNo Vertex1, TVertexNo Vertex2, int32_t SideType);
    bool DeleteVertex(TVertexNo DelVertex);
    // Vertex, or kMoveFailed.
    int32_t MoveVertex(TVertexNo Vertex, int32_t X, int32_t Y);
    // The highest-numbered vertex within distance 20 of (X, Y), else -1.
    [[nodiscard]] TVertexNo HitVertex(int32_t X, int32_t Y) const;
    // True when a = b or they share a side.
    [[nodiscard]] bool IsLinked(TVertexNo a, TVertexNo b) const;
    // The burning time of the side between a and b: its length div the speed of its type;
    // kNoFireTime when there is no such side or its type is not 1 to 3.
    [[nodiscard]] TFireTime SideFireTime(TVertexNo a, TVertexNo b) const;

    [[nodiscard]] TFireTime Getchakkaten(TVertexNo v) const;
    // t is the ignition time; a negative t (-1 and -2 in the files) or one above kLastFireTime
    // means none. The vertex becomes its own predecessor with fire time t.
    void SetChakkaten(TVertexNo v, TFireTime t);
    void ReSetChakkaten(TVertexNo v);
    [[nodiscard]] bool IsChakkaten(TVertexNo v) const;
    [[nodiscard]] TFireTime GetFireTime(TVertexNo v) const;
    [[nodiscard]] bool HasFireTime(TVertexNo v) const { return GetFireTime(v) < kNoFireTime; }
    [[nodiscard]] int32_t GetSideType(int32_t side) const;
    void SetSideType(int32_t side, int32_t type);
    [[nodiscard]] std::shared_ptr<TStar> GetVertexStar(TVertexNo v) const;
    void SetVertexStar(TVertexNo v, std::shared_ptr<TStar> AStar);

    // Removes every vertex (last first) with its sides; not modified afterwards.
    void Clear();

    // Recomputes every fire time from the ignition points. The modified flag stays as it is.
    void SetAllFireTime();

    [[nodiscard]] bool IsModified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

  private:
    bool modified_ = false;
};

}  // namespace model
