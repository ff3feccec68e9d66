// What the star model needs to know of the shell workshops: whether a shell is open in one
// (the workshops' WorkTama) and its size. The shell workshop keeps this up to date.
#pragma once

#include <cstdint>
#include <optional>

namespace model {

// The size of the shell open in a shell workshop, or nullopt when none is open.
extern std::optional<int32_t> WorkTamaSize;

}  // namespace model
