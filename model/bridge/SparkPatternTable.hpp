// The numbering of spark-pattern slots of one body (shell body or tail body). Each distinct spark
// pattern of the body's stars owns a run of consecutive slots, one for every spark stage that does
// not repeat an earlier stage's colour; the engine gives each slot one palette lamp at the burst.
// The table is scratch state of one body build and dies with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/records/ShowRecords.hpp"
#include "model/stars/KayakuWork.hpp"

namespace model::bridge {

class SparkPatternTable {
  public:
    using Row = std::array<Kayaku, kStagesPerStar>;

    // The first slot of the pattern of this gunpowder list (only the first five layers count)
    // for a star of kind code `key`, appending the pattern when it is new; -1 when the list has no
    // spark stage (the table is then unchanged).
    int32_t SparkPatternOf(const std::vector<TKayakuWork>& layers, int32_t key);

    // Slots numbered so far: the running total of the last row, 0 for an empty table.
    [[nodiscard]] int32_t TotalSlots() const { return totals_.empty() ? 0 : totals_.back(); }
    [[nodiscard]] size_t RowCount() const { return rows_.size(); }

  private:
    std::vector<Row> rows_;
    std::vector<int32_t> keys_;    // StarKindCode of the star that made each row
    std::vector<int32_t> totals_;  // running total of slots up to and including each row
};

}  // namespace model::bridge
