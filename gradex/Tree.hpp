// Safe walks over the show record tree for the scoring functions. A record that cannot be
// followed (null address, a count below 1) reads as empty: a launch without a shell record, or a
// shell without a root or body, is an empty shell with no placements and all charges 0.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "model/records/RecordCodes.hpp"
#include "model/records/ShowRecords.hpp"

namespace gradex {

// The body of an empty shell.
inline constexpr Hoshibako kEmptyBody{};
// A stage of a star whose stage array is missing: no stage.
inline constexpr Kayaku kMissingStage{kNoStage, kNoStage, 0, 0, 0};

[[nodiscard]] inline const Sorbeldama* ShellOf(const tagSorbel* launch) {
    return launch != nullptr ? launch->pTama : nullptr;
}

[[nodiscard]] inline const Sorbelhoshi* RootOf(const tagSorbel* launch) {
    const Sorbeldama* shell = ShellOf(launch);
    return shell != nullptr ? shell->pSorbeldama : nullptr;
}

[[nodiscard]] inline const Hoshibako& BodyOf(const tagSorbel* launch) {
    const Sorbelhoshi* root = RootOf(launch);
    return (root != nullptr && root->pHoshibako != nullptr) ? *root->pHoshibako : kEmptyBody;
}

[[nodiscard]] inline std::span<const Sorbelhoshi> Placements(const Hoshibako& box) {
    if (box.pSorbelhoshi == nullptr || box.numberHoshi <= 0) return {};
    return {box.pSorbelhoshi, static_cast<size_t>(box.numberHoshi)};
}

[[nodiscard]] inline std::span<const tagSorbel> Launches(const ShowEntry* entry) {
    if (entry == nullptr || entry->pLaunch == nullptr || entry->numberLaunch <= 0) return {};
    return {entry->pLaunch, static_cast<size_t>(entry->numberLaunch)};
}

[[nodiscard]] inline bool IsRound(const Hoshibako& body) {
    return body.syurui == records::kShellRound;
}

// Weight units of one star: a plain star weighs 1, every other kind 2.
[[nodiscard]] inline int32_t StarWeight(const Hoshibako& star) {
    return star.syurui == records::kStarCodeKakeboshi ? 1 : 2;
}

// Stage k (0-4) of a star.
[[nodiscard]] inline const Kayaku& Stage(const Hoshibako& star, int k) {
    return star.kayaku != nullptr ? star.kayaku[k] : kMissingStage;
}

// A charge or slider (0-9) used as a table index; values outside are clamped.
[[nodiscard]] inline int32_t Slider(int32_t value) { return std::clamp(value, 0, 9); }

// Size class of the burst-power tables: size codes 0-2, 3-5, 6-7, 8-12 (clamped to 0-12).
[[nodiscard]] inline int SizeClass(int32_t sizeCode) {
    const int32_t size = std::clamp(sizeCode, 0, 12);
    return size <= 2 ? 0 : size <= 5 ? 1 : size <= 7 ? 2 : 3;
}

}  // namespace gradex
