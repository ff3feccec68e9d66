// The gunpowder stage sets of the built-in fireworks: five Kayaku stages each, numbered as the
// engine's own records name them (K0-K19; K5, K7 and K9 are not used and stay empty).
#pragma once

#include <array>
#include <cstdint>

#include "model/records/ShowRecords.hpp"

namespace simulation::builtin {

inline constexpr int32_t kPowderSetCount = 20;

using PowderSet = std::array<Kayaku, kStagesPerStar>;

// Every set in its numbered slot.
[[nodiscard]] std::array<PowderSet, kPowderSetCount> MakePowderSets();

}  // namespace simulation::builtin
