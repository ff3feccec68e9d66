// Scores of a whole programme entry: repeated shells, launch timing, music and star cost.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "gradex/EntryTables.hpp"
#include "gradex/Gradex.hpp"
#include "gradex/Tree.hpp"

using namespace gradex;

namespace {

constexpr int32_t kLateTime = 9000;     // 1/100 s: launches after 90 s are late
constexpr int64_t kGapAllowance = 400;  // 1/100 s between launches without a penalty

// A real value cut toward zero, at most `cap`.
int32_t TruncatedAtMost(double value, int32_t cap) {
    return static_cast<int32_t>(std::trunc(std::min(value, static_cast<double>(cap))));
}

int64_t LaunchGapScore(std::span<const tagSorbel> launches) {
    if (launches.size() <= 1) return 0;
    int64_t score = 10;
    int64_t previous = 0;  // the first gap is measured from the start of the show
    for (const tagSorbel& launch : launches) {
        const int64_t excess = launch.time - previous - kGapAllowance;
        if (excess > 0) score -= 2 + excess / kGapAllowance;
        previous = launch.time;
    }
    return score;
}

int64_t LateLaunchScore(std::span<const tagSorbel> launches) {
    const auto late = std::count_if(launches.begin(), launches.end(),
                                    [](const tagSorbel& l) { return l.time > kLateTime; });
    const double n = static_cast<double>(launches.size());
    return TruncatedAtMost((static_cast<double>(late) / n + 0.7) * 10, 20);
}

// Launches that fall on the beats of the entry's music track (2-6), scaled by the track.
int64_t MusicMatchCount(const ShowEntry& entry, std::span<const tagSorbel> launches) {
    if (entry.music < 2 || entry.music > 6) return 0;
    const int track = entry.music - 2;
    int64_t sum = 0;
    for (int s = 0; s < MusicSlotCount[track]; ++s) {
        const MusicSlot& slot = MusicSlots[track][s];
        int32_t count = 0;
        for (const tagSorbel& launch : launches) {
            if (launch.time < slot.from) continue;
            if (launch.time > slot.to || count >= slot.cap) break;
            ++count;
        }
        sum += count;
    }
    return sum * 10 / MusicDivisor[track];
}

int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

extern "C" {

int32_t Evaluater(const ShowEntry* /*entry*/) { return 0; }

int32_t GetFireworksCombinationScore(const ShowEntry* entry) {
    const auto launches = Launches(entry);
    if (launches.empty()) return 0;  // no launches: 0, not a division by zero
    // Pairs of launches that fire the same shell record; launches without one pair with none.
    int64_t pairs = 0;
    for (size_t i = 0; i < launches.size(); ++i) {
        if (launches[i].pTama == nullptr) continue;
        for (size_t j = i + 1; j < launches.size(); ++j)
            if (launches[j].pTama == launches[i].pTama) ++pairs;
    }
    const double n = static_cast<double>(launches.size());
    return TruncatedAtMost((static_cast<double>(pairs) / n + 0.2) * 20, 20);
}

int32_t GetShootingTimingScore(const ShowEntry* entry, int32_t mode) {
    const auto launches = Launches(entry);
    if (launches.empty()) return 0;  // no launches: 0, not a division by zero
    int64_t score = 0;
    if (mode == 2) {
        score = LateLaunchScore(launches) + LaunchGapScore(launches);
    } else if (mode == 3) {
        score = LaunchGapScore(launches) +
                std::min<int64_t>(40, 30 * MusicMatchCount(*entry, launches));
    }
    return ClampToInt32(std::max<int64_t>(score, 0));
}

int32_t GetStarPriceScore(const ShowEntry* entry, int32_t budgetIndex) {
    // An index beyond the table has no budget, like its unused entries 4 and 5.
    const int64_t budget =
        (budgetIndex >= 0 && budgetIndex < static_cast<int32_t>(BudgetTable.size()))
            ? BudgetTable[budgetIndex]
            : 0;
    int64_t cost = 0;
    for (const tagSorbel& launch : Launches(entry))
        if (launch.pTama != nullptr) cost += launch.pTama->value;
    int64_t share = 3 * budget;  // tenths of the budget
    for (int32_t i = 0; i < 10; ++i, share += budget)
        if (share / 10 > cost) return i;
    return 10;
}

}  // extern "C"
