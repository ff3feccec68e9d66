// The opening's own random numbers and the order table the dissolves draw their cells in. The
// generator starts from seed 0 when the library is loaded, so every start of the program shows
// the same orders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace opening {

class OpeningRandom {
  public:
    explicit OpeningRandom(uint32_t seed = 0) : seed_(seed) {}

    // seed = seed × 5 + 4977 (wrapping); the result is (seed >> 16) mod ((limit AND 0xFFFF) + 1).
    [[nodiscard]] int32_t operator()(int32_t limit);
    [[nodiscard]] uint32_t seed() const { return seed_; }

  private:
    uint32_t seed_;
};

// Rows of 128 entries; row r holds the order in which the cells of dissolve row r are drawn.
class OrderTable {
  public:
    static constexpr int32_t kRowLength = 128;
    static constexpr int32_t kRows = 250;

    // Every row below `rows` gets the values 0 .. values − 1 in place, then `swaps` exchanges of
    // two entries picked with OpeningRandom(limit). Counts beyond the table are cut to it.
    void Fill(OpeningRandom& random, int32_t rows, int32_t values, int32_t swaps, int32_t limit);

    // Entries never filled are 0. The caller keeps row and index inside the table.
    [[nodiscard]] int32_t at(int32_t row, int32_t index) const {
        return entries_[static_cast<size_t>(row * kRowLength + index)];
    }

  private:
    std::vector<int32_t> entries_ = std::vector<int32_t>(kRows * kRowLength, 0);
};

}  // namespace opening
