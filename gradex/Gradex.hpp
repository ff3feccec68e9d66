// The evaluation library: pure scoring functions over the show records. Every export takes
// 32-bit integers and record addresses, keeps nothing between calls and never fails; records it
// cannot follow (a null address, a count below 1) read as empty.
//
// Ordinals (see the library's ordinal table): 1 Evaluater, 2 GetBonusPoint, 3 GetCommentNumber,
// 4 GetExplosionTime, 5 GetFireworksCombinationScore, 6 GetLayerCombinationScore, 7 GetScore,
// 8 GetShootingTimingScore, 9 GetStarNumberScore, 10 GetStarPriceScore, 11 GetStarScore.
#pragma once

#include <cstdint>

#include "model/records/ShowRecords.hpp"

#define GRADEX_API __attribute__((visibility("default")))

extern "C" {

// Always 0.
GRADEX_API int32_t Evaluater(const ShowEntry* entry);

// Bonus of one launch for its outer layer, its tail stars and its star weight; at most 10, may
// be negative.
GRADEX_API int32_t GetBonusPoint(const tagSorbel* launch);

// Appraisal comment 1-18 of the first launch of the first entry.
GRADEX_API int32_t GetCommentNumber(const ShowRequest* request);

// Burst delay in ms of a shell with this fuse charge (0-9) and size code (0-12).
GRADEX_API int32_t GetExplosionTime(int32_t doukasen, int32_t sizeCode);

// 0-20: how much the entry repeats the same shell records.
GRADEX_API int32_t GetFireworksCombinationScore(const ShowEntry* entry);

// 0-10: how the layers of a round body step in size and gunpowder level. `layerStars` holds 5
// star boxes (null for a layer without one), `layerCount` of them are used.
GRADEX_API int32_t GetLayerCombinationScore(const Hoshibako* body,
                                            const Hoshibako* const* layerStars, int32_t layerCount);

// The rise model: burst-power base plus how close to the top of its climb the shell bursts.
// *base receives the base, *closeness the closeness, negative when the shell was still rising.
// Either out address may be null.
GRADEX_API int32_t GetScore(int32_t* base, int32_t* closeness, int32_t wariyaku, int32_t tamakawa,
                            int32_t ageyaku, int32_t doukasen, int32_t launchSpeedRow,
                            int32_t sizeCode, int32_t bodySyurui);

// Timing score of an entry: mode 2 late launches and gaps, mode 3 gaps and the music's beats,
// any other mode 0. Never negative.
GRADEX_API int32_t GetShootingTimingScore(const ShowEntry* entry, int32_t mode);

// 0 for a shell of more than 50 placements, else placements - 50.
GRADEX_API int32_t GetStarNumberScore(const tagSorbel* launch);

// 0-10: the smallest step of the budget (index 0-5) that the entry's star cost stays under.
GRADEX_API int32_t GetStarPriceScore(const ShowEntry* entry, int32_t budgetIndex);

// Star score of a launch, at most 20 (negative when its stars fade badly). Fills `stars` and
// `weights` (5 entries each, either may be null) with the dominant stars and their weights; the
// first star is the shell's dominant star.
GRADEX_API int32_t GetStarScore(Hoshibako** stars, int32_t* weights, const tagSorbel* launch);

}  // extern "C"
