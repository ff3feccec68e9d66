// The default star text (".dat", Shift-JIS): star blocks one field per line: name, kind, size
// (absent for kind 12, which stays 8), then one line per gunpowder layer, "kind,colour name,
// brightness,blink,burn". A kind of 0 or above 12 ends the text, and so does its end inside a
// block (that block is dropped).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/stars/Star.hpp"

namespace model {

// Ids of the default stars: kFirstDefaultStarId + 1, + 2, ... in text order.
inline constexpr int32_t kFirstDefaultStarId = 10000000;

struct DefStarTextContents {
    std::vector<std::unique_ptr<TStar>> stars;
    // Empty when the text was read to its end; otherwise the line that is not a number.
    std::string error;

    [[nodiscard]] bool ok() const { return error.empty(); }
};

// Gunpowder layer lines a block of this kind has: kinds 1 and 2 five, 4 two, 7 three, 3, 5, 6, 8
// and 11 one, 9, 10 and 12 none.
[[nodiscard]] int32_t DefStarLayerLines(int32_t kind);

// Parses the text. A kind, size or layer number that is not a decimal number stops the parsing
// with `error` set; the stars of the blocks before it are kept.
[[nodiscard]] DefStarTextContents ParseDefStarText(std::span<const uint8_t> cp932Text);

}  // namespace model
