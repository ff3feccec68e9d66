// Fills a StarSpawn a few related fields at a time, for the launches, bursts, kinds and set pieces
// that spawn stars and for the tests that spawn them by hand. A field no call sets keeps the
// default of StarSpawn: no lamp slots, colour 0, at rest at the origin, no box, generation 0,
// no parent.
#pragma once

#include <array>
#include <cstdint>

#include "simulation/pool/StarParticle.hpp"
#include "simulation/pool/StarPool.hpp"

namespace simulation {

class StarSpawnBuilder {
  public:
    StarSpawnBuilder& Lamps(const std::array<int32_t, 3>& choices) {
        spawn_.lampChoices = choices;
        return *this;
    }
    StarSpawnBuilder& Look(int32_t colour, int32_t sizeClass) {
        spawn_.colour = colour;
        spawn_.sizeClass = sizeClass;
        return *this;
    }
    // Where it starts: on the screen (projected) and in the world.
    StarSpawnBuilder& At(const engine::Vec3i& projected, const engine::Vec3i& pos) {
        spawn_.projected = projected;
        spawn_.pos = pos;
        return *this;
    }
    // Velocity (stored doubled), acceleration and drag.
    StarSpawnBuilder& Moving(const engine::Vec3i& vel, const engine::Vec3i& acc = {},
                             int32_t drag = 0) {
        spawn_.vel = vel;
        spawn_.acc = acc;
        spawn_.drag = drag;
        return *this;
    }
    StarSpawnBuilder& Life(int32_t life, int32_t kind, int32_t dt) {
        spawn_.life = life;
        spawn_.kind = kind;
        spawn_.dt = dt;
        return *this;
    }
    // The box it is drawn from, its colour stages and the box it came from.
    StarSpawnBuilder& Box(Hoshibako* box, Kayaku* stages, Hoshibako* sourceBox = nullptr) {
        spawn_.box = box;
        spawn_.stages = stages;
        spawn_.sourceBox = sourceBox;
        return *this;
    }
    // How it runs through its colour stages and the kind its end spawns.
    StarSpawnBuilder& Stages(int32_t stageMode, int32_t spawnKind) {
        spawn_.stageMode = stageMode;
        spawn_.spawnKind = spawnKind;
        return *this;
    }
    StarSpawnBuilder& BurstAtEnd(bool burstAtEnd = true) {
        spawn_.burstAtEnd = burstAtEnd;
        return *this;
    }
    StarSpawnBuilder& Glow(uint32_t glowFlag) {
        spawn_.glowFlag = glowFlag;
        return *this;
    }
    StarSpawnBuilder& ExplicitDrag(bool explicitDrag = true) {
        spawn_.explicitDrag = explicitDrag;
        return *this;
    }
    // Its place in the family: the parent's generation, the demo row and the parent's index.
    StarSpawnBuilder& Generation(int32_t parentGeneration, int32_t demoRow = 0,
                                 int32_t parentIndex = -1) {
        spawn_.parentGeneration = parentGeneration;
        spawn_.demoRow = demoRow;
        spawn_.parentIndex = parentIndex;
        return *this;
    }
    // Shed by the record at `index`: its generation and demo row carry on.
    StarSpawnBuilder& ChildOf(const StarParticle& parent, int32_t index) {
        return Generation(parent.generation, parent.demoRow, index);
    }

    [[nodiscard]] StarSpawn Build() const { return spawn_; }

  private:
    StarSpawn spawn_;
};

}  // namespace simulation
