/*
 * Gives each entry of a show request its result and stores the dominant star in the shells it
 * scores. In a scored show kind the entries go one after another through the same scorer, and the
 * total has to be taken right after an entry is collected because the next one overwrites the
 * fields. Equal results are then moved apart before player and rival are compared.
 */
#include "simulation/scoring/ScoreShowEntries.hpp"

#include <span>

#include "engine/base/RunModes.hpp"
#include "gradex/Gradex.hpp"

namespace simulation {

namespace {

constexpr int32_t kUnscoredResult = 100;
constexpr int32_t kPlayerAndRival = 2;

std::span<ShowEntry> Entries(ShowRequest& request) {
    // A null array or a count of zero or less becomes an empty span, so loops over it need no
    // check of their own.
    if (request.pEntry == nullptr || request.numberEntry <= 0) return {};
    return {request.pEntry, static_cast<size_t>(request.numberEntry)};
}

// Equal results move apart: the later of two equal entries gets one more, until all differ.
void MakeDistinct(std::span<ShowEntry> entries) {
    // One pass may not be enough, because a raised result can meet an earlier one: 51, 50, 50
    // becomes 51, 50, 51 and in the next pass 51, 50, 52.
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i < entries.size(); ++i) {
            for (size_t j = i + 1; j < entries.size(); ++j) {
                if (entries[i].result == entries[j].result) {
                    ++entries[j].result;
                    changed = true;
                }
            }
        }
    }
}

}  // namespace

void ScoreStarsOfItems(ShowRequest& request) {
    const std::span<ShowEntry> entries = Entries(request);
    if (entries.empty() || entries[0].pLaunch == nullptr) return;
    for (int32_t i = 0; i < entries[0].numberLaunch; ++i) {
        tagSorbel& launch = entries[0].pLaunch[i];
        if (launch.pTama == nullptr || launch.shikakeNo != 0) continue;
        // Starts as nulls, so a place that GetStarScore leaves untouched is stored as null and not
        // as a stray pointer.
        Hoshibako* stars[5] = {};
        int32_t weights[5] = {};
        (void)GetStarScore(stars, weights, &launch);
        launch.pTama->pMainHoshi = stars[0];
    }
}

void ScoreShowEntries(ShowRequest* request, int32_t showKind, ShowScorer& scorer,
                      uint16_t& rivalWon) {
    if (request == nullptr) return;
    if (!engine::IsScoredShowKind(showKind)) {
        for (ShowEntry& entry : Entries(*request)) entry.result = kUnscoredResult;
        ScoreStarsOfItems(*request);
        return;
    }

    // Player and rival: two entries, but never more than the request holds.
    if (showKind == engine::show_kind::kPlayerAgainstRival &&
        request->numberEntry > kPlayerAndRival) {
        // The lower count is written into the request itself, so later readers of it also see two
        // entries.
        request->numberEntry = kPlayerAndRival;
    }
    const std::span<ShowEntry> entries = Entries(*request);
    for (ShowEntry& entry : entries) {
        scorer.Collect(entry, showKind);
        // An entry without launches scores 0.
        entry.result = entry.numberLaunch > 0 ? scorer.Total(request->kind) : 0;
    }
    MakeDistinct(entries);

    // This compares the results after MakeDistinct, so a tie has already raised the second entry:
    // 70 and 70 arrive as 70 and 71. The flag is only ever set here, not cleared.
    if (showKind == engine::show_kind::kPlayerAgainstRival && entries.size() >= 2 &&
        entries[0].result < entries[1].result) {
        rivalWon = 1;
    }
}

}  // namespace simulation
