// The key-star file "data\keyhoshiA_0.txt": N, then N lines of life, fuse, kind, size and size
// class, then N groups of five colour stages (colour, kind, burn, blink, brightness), all as
// whitespace-separated decimal fields.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "model/records/ShowRecords.hpp"

namespace showscreens {

// At most this many key stars are taken from a file (their numbers are written with two digits).
inline constexpr int32_t kMaxKeyStars = 100;
inline constexpr int32_t kKeySizeClasses = 3;

// One key star as the file gives it, before it is linked into the table.
struct KeyStarData {
    Hoshibako box{};  // kayaku is left null
    std::array<Kayaku, kStagesPerStar> stages{};
    int32_t sizeClass = 0;  // 0-2
    int32_t id = 0;         // the star's index in the file
};

// The stars of the file whose index `keep` accepts, in file order. A count outside 0-100 reads
// nothing; a short or broken file stops at its first failed read and keeps only the stars whose
// line and five stages were all read. A kind of 26 becomes kind 9 with the split-ahead flag; a
// size class outside 0-2 is clamped.
[[nodiscard]] std::vector<KeyStarData> ParseKeyStarFile(std::span<const uint8_t> bytes,
                                                        const std::function<bool(int32_t)>& keep);

}  // namespace showscreens
