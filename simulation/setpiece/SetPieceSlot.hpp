// One set piece of a show: its fuse graph burning frame by frame. Ignition points light when
// their time has come, fire runs along each fuse at its speed with a spark every 16 units, and a
// vertex's star starts when the fire reaches it. Fire that reaches a vertex runs on into its idle
// fuses in the same frame with what is left of the frame's budget; that is a work list bounded by
// kMaxBurnSteps per frame, never a recursion.
#pragma once

#include <cstdint>

#include "simulation/setpiece/SetPieceEffects.hpp"
#include "simulation/setpiece/SetPieceGraph.hpp"

namespace simulation {

class SetPieceSlot {
  public:
    // Burn steps (one spark point or one fuse end each) one frame may take at most; fire left
    // over goes on in the next frame.
    static constexpr int32_t kMaxBurnSteps = 1 << 16;

    [[nodiscard]] SetPieceGraph& graph() { return graph_; }
    [[nodiscard]] const SetPieceGraph& graph() const { return graph_; }

    // One frame; `now` in 1/100 s since the show's start (the graph's times count from it).
    void Update(int32_t now, SetPieceEffects& effects);
    // Every vertex and fuse as before its first ignition; ignition points whose time has
    // passed light at the next update.
    void Trigger();

    // Every vertex was done when the last update examined it (an empty graph at once).
    [[nodiscard]] bool finished() const { return finished_ || graph_.vertices().empty(); }

  private:
    void IgniteVertex(int32_t v, SetPieceEffects& effects);
    // Idle fuses of `v` start from it: state -1 when it is their end 1, else -2.
    void StartIdleFuses(int32_t v);
    // Burns fuse `f` in its state's direction with `budget`, then the fuses that its far vertex
    // lights with what is left.
    void BurnFuse(int32_t f, int32_t budget, SetPieceEffects& effects);

    SetPieceGraph graph_;
    bool finished_ = false;
};

}  // namespace simulation
