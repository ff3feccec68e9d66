// The model file of the imitation test, "data\keytehon0.txt": whitespace-separated fields, the
// number of model sets S, then S × 8 key strings. A read picks one of the sets the file really
// holds at random; a count that is not a positive number, or a file without one complete set,
// is damaged.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "showscreens/compose/ImitationScoring.hpp"

namespace showscreens {

inline constexpr const char* kModelFile = "data\\keytehon0.txt";
inline constexpr size_t kModelKeyLength = 127;  // bytes of a model key string

using ModelKeys = std::array<std::string, kImitationQuestions>;

enum class ModelLoadError : int32_t { None = 0, Missing = 1, Damaged = 2 };

struct ModelSetRead {
    ModelLoadError error = ModelLoadError::Damaged;
    int32_t sets = 0;  // complete sets the file holds (at most its count)
    int32_t set = -1;  // the set read
    ModelKeys keys;
};

// Set (random mod the complete sets) of the file's bytes; every string cut to kModelKeyLength.
[[nodiscard]] ModelSetRead ReadModelSet(std::span<const uint8_t> bytes, uint32_t random);

}  // namespace showscreens
