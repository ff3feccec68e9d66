// The volume gauge of the pokamono and throw-out workshops: how full the shell's single ring is,
// as the sum of its stars' volumes (StarVolume) against the shell's capacity, in per cent.
#pragma once

#include <cstdint>

#include "model/common/Geometry.hpp"

namespace model {
class TSorbelTama;
}

namespace screens {

// r × r × r div 10, r the pokamono's drawing radius in pixels.
[[nodiscard]] int32_t PokamonoCapacity(int32_t radius);
// Trunc(h × (w div 2) × 220 × π / 2 / 29) of the throw-out shell's drawing rect, in floating
// point.
[[nodiscard]] int32_t UtidashiCapacity(const model::TRect& drawRect);
// The capacity of a shell by its type and size (0 for the types without a gauge).
[[nodiscard]] int32_t ShellCapacity(const model::TSorbelTama& shell);

class TVolumeGauge {
  public:
    void SetCapacity(int32_t capacity) { capacity_ = capacity; }
    [[nodiscard]] int32_t Capacity() const { return capacity_; }
    [[nodiscard]] int32_t Volume() const { return volume_; }

    // A dropped star adds its volume; a picked one takes it off again, never below 0.
    void Add(int32_t volume) { volume_ += volume; }
    void Subtract(int32_t volume);
    // The sum over the stars of the shell's single ring (0 for an empty shell or none).
    void Recount(const model::TSorbelTama* shell);

    // volume × 100 div capacity. A shell without capacity has no room: it counts as full (100),
    // so no drop and no fill is tried.
    [[nodiscard]] int32_t Percent() const;
    [[nodiscard]] bool IsFull() const { return Percent() >= 100; }

  private:
    int32_t capacity_ = 0;
    int32_t volume_ = 0;
};

}  // namespace screens
