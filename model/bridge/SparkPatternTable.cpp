#include "model/bridge/SparkPatternTable.hpp"

#include <algorithm>

#include "model/records/RecordCodes.hpp"

namespace model::bridge {

namespace {

// Gunpowder colours 6-9 (silver, nishiki, gold, orange) are the spark colours.
[[nodiscard]] bool IsSparkColour(int32_t colour) { return colour >= 6 && colour <= 9; }

// Two stages are equal when neither is a spark stage, or when every field matches.
[[nodiscard]] bool SameStage(const Kayaku& a, const Kayaku& b) {
    if (a.color == kNoStage && b.color == kNoStage) return true;
    return a.color == b.color && a.syurui == b.syurui && a.jumyou == b.jumyou &&
           a.tenmetu == b.tenmetu && a.akarusa == b.akarusa;
}

// Slots a new row takes: its spark stages less those that repeat an earlier stage's colour. For
// split kinds (13, 19) stage 0 is the shell's own and stages 0 and 1 never repeat. In the first
// row of a table a repeat also needs the same brightness.
[[nodiscard]] int32_t SlotsOfNewRow(const SparkPatternTable::Row& row, int32_t key, bool firstRow) {
    const bool split = key == records::kStarCodeKowari || key == records::kStarCodeBunpo;
    const int firstRepeating = split ? 2 : 1;
    const int firstCompared = split ? 1 : 0;
    int32_t slotCount = 0;
    for (int k = 0; k < kStagesPerStar; ++k) {
        if (row[k].color == kNoStage) continue;
        ++slotCount;
        if (k < firstRepeating) continue;
        for (int e = firstCompared; e < k; ++e) {
            if (row[e].color != row[k].color) continue;
            if (firstRow && row[e].akarusa != row[k].akarusa) continue;
            --slotCount;
            break;
        }
    }
    return slotCount;
}

}  // namespace

int32_t SparkPatternTable::SparkPatternOf(const std::vector<TKayakuWork>& layers, int32_t key) {
    Row candidate;
    candidate.fill(Kayaku{kNoStage, 0, 0, 0, 0});
    bool anySpark = false;
    const size_t used = std::min<size_t>(layers.size(), kStagesPerStar);
    for (size_t i = 0; i < used; ++i) {
        const TKayakuWork& layer = layers[i];
        if (!IsSparkColour(layer.colour)) continue;
        // 銀 3, 錦 2, 金 1, 橙 0
        candidate[i] = Kayaku{9 - layer.colour, 0, layer.burn, layer.blink, layer.brightness};
        anySpark = true;
    }
    if (!anySpark) return -1;

    for (size_t j = 0; j < rows_.size(); ++j) {
        if (keys_[j] != key) continue;
        bool same = true;
        for (int k = 0; k < kStagesPerStar && same; ++k)
            same = SameStage(rows_[j][k], candidate[k]);
        if (same) return j == 0 ? 0 : totals_[j - 1];
    }

    const int32_t previous = TotalSlots();
    const int32_t slotCount = SlotsOfNewRow(candidate, key, rows_.empty());
    rows_.push_back(candidate);
    keys_.push_back(key);
    totals_.push_back(previous + slotCount);
    return previous;
}

}  // namespace model::bridge
