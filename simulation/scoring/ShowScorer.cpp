/*
 * Rates one programme entry at a time, turning the evaluation library's points for each launch
 * into means and these into a single total. Collect goes through the launches twice, first for the
 * rise and then for the stars, and leaves its results in the public fields. Total only reads those
 * fields, so it speaks for the entry collected last. Collecting also changes the show records,
 * since each shell receives its dominant star.
 */
#include "simulation/scoring/ShowScorer.hpp"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "engine/base/RunModes.hpp"
#include "gradex/Gradex.hpp"

namespace simulation {

namespace {

constexpr int32_t kLaunchSpeedRow = 5;
constexpr int32_t kSetPieceScore = 100;  // a set piece counts in full for the rise scores

// The entry is const but the launches it points to are not, which lets Collect write the dominant
// star through this span.
std::span<tagSorbel> Launches(const ShowEntry& entry) {
    if (entry.pLaunch == nullptr || entry.numberLaunch <= 0) return {};
    return {entry.pLaunch, static_cast<size_t>(entry.numberLaunch)};
}

const Sorbelhoshi* RootOf(const tagSorbel& launch) {
    return launch.pTama != nullptr ? launch.pTama->pSorbeldama : nullptr;
}

// Null if any link from launch to shell to root to body is absent, so callers test only the end of
// the chain.
const Hoshibako* BodyOf(const tagSorbel& launch) {
    const Sorbelhoshi* root = RootOf(launch);
    return root != nullptr ? root->pHoshibako : nullptr;
}

// GetShootingTimingScore mode 3: the launches rated against the music track.
constexpr int32_t kTimingByMusic = 3;

bool KindScoresCombination(int32_t showKind) {
    return (showKind >= engine::show_kind::kTimedFirst &&
            showKind <= engine::show_kind::kPanelLast) ||
           showKind == engine::show_kind::kProgramme ||
           showKind == engine::show_kind::kProgrammeWarehouse;
}

}  // namespace

void ShowScorer::Collect(const ShowEntry& entry, int32_t showKind) {
    const std::span<tagSorbel> launches = Launches(entry);
    const auto n = static_cast<int32_t>(launches.size());
    // Leaving here also keeps the means below from dividing by zero.
    if (n == 0) {
        *this = ShowScorer{};
        return;
    }

    // Rise: burst power, how close to the top the shell bursts, and the star count.
    int32_t powerSum = 0, closenessSum = 0, starNumberSum = 0;
    // Used for a launch without a body, so that GetScore receives default values and no null
    // pointer is followed.
    static constexpr Hoshibako kEmptyBody{};
    for (const tagSorbel& launch : launches) {
        if (launch.shikakeNo != 0) {
            powerSum += kSetPieceScore;
            closenessSum += kSetPieceScore;
            starNumberSum += kSetPieceScore;
            continue;
        }
        const Hoshibako* found = BodyOf(launch);
        const Hoshibako& body = found != nullptr ? *found : kEmptyBody;
        const int32_t ageyaku = launch.pTama != nullptr ? launch.pTama->ageyaku : 0;
        int32_t base = 0, closeness = 0;
        (void)GetScore(&base, &closeness, body.wariyaku, body.tamakawa, ageyaku, body.doukasen,
                       kLaunchSpeedRow, body.size, body.syurui);
        powerSum += base;
        // Without the absolute value, launches on opposite sides would cancel out: 40 and -40
        // would average 0 instead of 40.
        closenessSum += std::abs(closeness);
        starNumberSum += GetStarNumberScore(&launch);
    }
    burstPower = powerSum / n;
    openingPosition = closenessSum / n;
    starNumber = starNumberSum / n;

    // Only the panel kinds pass their own number; every other kind is rated as 0.
    starPrice = GetStarPriceScore(&entry, engine::IsPanelShowKind(showKind) ? showKind : 0);

    // Stars: every launch, set pieces included; the first star found is the shell's dominant one.
    int32_t starSum = 0, layerSum = 0, bonusSum = 0;
    for (tagSorbel& launch : launches) {
        Hoshibako* stars[5] = {};
        int32_t weights[5] = {};
        // This call has to come first in the loop body, because the layer score and the dominant
        // star below both use the stars it fills in.
        starSum += GetStarScore(stars, weights, &launch);
        const Sorbelhoshi* root = RootOf(launch);
        layerSum +=
            GetLayerCombinationScore(BodyOf(launch), stars, root != nullptr ? root->sou : 0);
        bonusSum += GetBonusPoint(&launch);
        if (launch.pTama != nullptr) launch.pTama->pMainHoshi = stars[0];
    }
    starScore = starSum / n;
    layerCombination = layerSum / n;
    bonus = bonusSum / n;

    // The other kinds keep the values of the entry scored before.
    if (KindScoresCombination(showKind)) {
        fireworksCombination = GetFireworksCombinationScore(&entry);
        // Two kinds pass their own number as the timing mode; the others of this group are rated
        // by music.
        timing = GetShootingTimingScore(&entry, (showKind == engine::show_kind::kTimedFirst ||
                                                 showKind == engine::show_kind::kPlayerAgainstRival)
                                                    ? showKind
                                                    : kTimingByMusic);
    }
}

int32_t ShowScorer::Total(int32_t mode) const {
    const int32_t f0 = burstPower, f1 = openingPosition, f2 = starPrice, f3 = starScore;
    const int32_t f4 = layerCombination, f5 = bonus, f6 = fireworksCombination, f7 = timing;
    const int32_t f8 = starNumber;
    int32_t total = 0;
    switch (mode) {
        case 0:
            // Mode 0 differs from mode 1 only here: when the two rise scores add up to 0, the
            // whole total is 0 whatever the stars scored.
            if (f0 + f1 == 0) break;
            [[fallthrough]];
        case 1:
            // Rescales burst power from 60 to 24 points, position from 40 to 16 and stars from 20
            // to 30. Full marks on the captions' scales give 24 + 16 + 10 + 30 + 10 + 10 = 100.
            // Each product comes before its division, so 50 points of burst power give 20 and not
            // 0.
            total = f0 * 24 / 60 + f1 * 16 / 40 + f2 + f3 * 30 / 20 + f4 + f5;
            break;
        case 2:
            // Full marks give 18 + 12 + 30 + 20 + 20 = 100 with timing counted out of 20.
            total = f0 * 18 / 60 + f1 * 12 / 40 + 3 * f2 + 2 * f6 + f7;
            break;
        case 3:
            // Full marks give 12 + 8 + 20 + 20 + 40 = 100 with timing counted out of 40.
            total = f0 * 12 / 60 + f1 * 8 / 40 + 2 * f2 + 2 * f6 + f7;
            break;
        case 5:
        case 7:
        case 9:
            total = f0 + f1;
            if (total != 0) {
                // A shell with any rise score keeps at least 1 point, so 30 with a star number of
                // -40 gives 1. A negative star number also sets the ceiling below: 95 - 5 = 90
                // ends as 79.
                total = std::max(total + f8, 1);
                // A shell with fewer than 50 stars cannot reach 80.
                if (f8 < 0) total = std::min(total, 79);
            }
            break;
        case 6:
            total = f0 + f1;
            break;
        default:
            break;
    }
    // Modes without a case of their own, such as 4, arrive here with 0.
    return std::max(total, 0);
}

}  // namespace simulation
