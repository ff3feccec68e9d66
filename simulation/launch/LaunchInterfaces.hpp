// What the launcher sets off but does not implement: the burst of a shell and the start of its
// tail stars (the burst code), the set-piece show and the engine's free-mode keys. The launch
// sound goes to the burst sounds' sink (BurstSoundSink). The engine hands implementations to the
// launcher; a missing one does nothing.
#pragma once

#include <cstdint>

#include "engine/math/Vec3.hpp"
#include "model/records/ShowRecords.hpp"

namespace simulation {

class StarPool;

// The burst code's side of a launch.
class ShellBurster {
  public:
    virtual ~ShellBurster() = default;
    // Bursts pool record `index` at once (a tube shell).
    virtual void Burst(StarPool& pool, int32_t index) = 0;
    // Starts the tail stars of a rising shell: tail box, projected position, camera-space
    // position, velocity and acceleration, the shell record's drag, the longest life a tail
    // star may have (the rise life) and the launch's demo row.
    virtual void SpawnTailStars(StarPool& pool, const Hoshibako& tail,
                                const engine::Vec3i& projected, const engine::Vec3i& pos,
                                const engine::Vec3i& vel, const engine::Vec3i& acc, int32_t drag,
                                int32_t maxLife, int32_t demoRow) = 0;
};

// The set-piece show of one entry.
class SetPieceStage {
  public:
    virtual ~SetPieceStage() = default;
    // Drops every set piece.
    virtual void Clear() = 0;
    // Builds the set pieces of `entry`, timed from `startTime` (1/100 s).
    virtual void Build(const ShowEntry& entry, int32_t startTime) = 0;
    [[nodiscard]] virtual bool IsFinished() const = 0;
    // Lights every set piece at once (key launch).
    virtual void Trigger() = 0;
};

// Keys of the key-launch show that launch nothing go to the engine's free-mode keys.
class FreeModeKeySink {
  public:
    virtual ~FreeModeKeySink() = default;
    virtual void FreeModeKeys(uint32_t virtualKey, intptr_t keyData) = 0;
};

}  // namespace simulation
