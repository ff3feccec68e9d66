// The bonus of one launch: an open outer layer, a varied tail and a sensible star weight.
#include <algorithm>
#include <array>
#include <cstdint>

#include "gradex/Gradex.hpp"
#include "gradex/Tree.hpp"
#include "model/records/RecordCodes.hpp"

using namespace gradex;

namespace {

constexpr int32_t kFarPlacement = 700;  // thousandths of the shell radius

// Only round bodies can earn this. Just the first placement with sou 1 is measured, so the order
// of the placements decides: a distance of 700 earns 5, 699 earns 0. A round body with no such
// placement also earns 5.
int32_t OuterLayerBonus(const Hoshibako& body) {
    if (!IsRound(body)) return 0;
    const auto placements = Placements(body);
    const auto outer = std::find_if(placements.begin(), placements.end(),
                                    [](const Sorbelhoshi& p) { return p.sou == 1; });
    if (outer == placements.end()) return 5;
    return outer->distance >= kFarPlacement ? 5 : 0;
}

// Counts the tail's stars of a kind and the distinct size codes among them (up to 3).
struct KindTally {
    int32_t stars = 0;
    std::array<int32_t, 3> sizes{};
    int distinctSizes = 0;

    void Add(const Hoshibako& star) {
        ++stars;
        // Three distinct sizes already settle the bonus, and stopping here keeps the write below
        // inside the array.
        if (distinctSizes == 3) return;
        for (int i = 0; i < distinctSizes; ++i)
            if (sizes[i] == star.size) return;
        sizes[distinctSizes++] = star.size;
    }
};

struct TailTally {
    KindTally kowari;
    KindTally bunpo;
    bool hasRyu = false;
    bool hasFue = false;
};

TailTally Tally(const Hoshibako& tail) {
    TailTally tally;
    for (const Sorbelhoshi& p : Placements(tail)) {
        if (p.pHoshibako == nullptr) continue;
        const Hoshibako& star = *p.pHoshibako;
        if (star.syurui == records::kStarCodeKowari) tally.kowari.Add(star);
        if (star.syurui == records::kStarCodeBunpo) tally.bunpo.Add(star);
        if (star.syurui == records::kStarCodeRyu) tally.hasRyu = true;
        if (star.syurui == records::kStarCodeFue) tally.hasFue = true;
    }
    return tally;
}

// The higher award is tested first and the two never add up. The two tallied kinds stay separate:
// three kowari stars of sizes 2, 2 and 4 earn 3, sizes 2, 3 and 4 earn 5, but two kowari and one
// bunpo earn nothing.
int32_t TailBonus(const Hoshibako* tail) {
    if (tail == nullptr) return 0;
    const TailTally t = Tally(*tail);
    const bool varied = t.kowari.distinctSizes >= 3 || t.bunpo.distinctSizes >= 3 || t.hasFue;
    if (varied) return 5;  // TailVarietyBonus
    const bool rich = t.kowari.stars >= 3 || t.bunpo.stars >= 3 || t.hasRyu;
    return rich ? 3 : 0;  // TailKindBonus
}

// Bands are tested from the heaviest down, so each lower bound is enough: 51 to 499 costs nothing,
// 500 costs 5, 700 costs 20. A round body without stars weighs 0 and costs 5.
int32_t StarWeightPenalty(const Hoshibako& body) {
    if (!IsRound(body)) return 0;
    int64_t weight = 0;
    for (const Sorbelhoshi& p : Placements(body))
        if (p.pHoshibako != nullptr) weight += StarWeight(*p.pHoshibako);
    if (weight >= 1000) return -40;
    if (weight >= 700) return -20;
    if (weight >= 500) return -5;
    if (weight >= 51) return 0;
    return -5;
}

}  // namespace

extern "C" int32_t GetBonusPoint(const tagSorbel* launch) {
    const Sorbeldama* shell = ShellOf(launch);
    const Hoshibako& body = BodyOf(launch);
    const int32_t bonus = OuterLayerBonus(body) +
                          TailBonus(shell != nullptr ? shell->pKyokudou : nullptr) +
                          StarWeightPenalty(body);
    // There is no lower bound: a heavy round body with no other bonus returns -40.
    return std::min(10, bonus);
}
