/*
 * Turns the text of a star file into records in two passes, first the line of every star and then
 * the stages of every star, because the text holds them in that order. The filter is applied last,
 * since even unwanted stars must be read to reach the fields behind them.
 */
#include "showscreens/keyshells/KeyStarFile.hpp"

#include <algorithm>

#include "model/records/RecordCodes.hpp"
#include "showscreens/keyshells/TextFields.hpp"

namespace showscreens {

namespace {
// A key star file's own code for a plain star with a split tip.
constexpr int32_t kSplitAheadKind = 26;

bool ReadStarLine(TextFields& in, KeyStarData& s) {
    Hoshibako& b = s.box;
    if (!in.NextInt(b.jumyou) || !in.NextInt(b.doukasen) || !in.NextInt(b.syurui) ||
        !in.NextInt(b.size) || !in.NextInt(s.sizeClass)) {
        return false;
    }
    if (b.syurui == kSplitAheadKind) {
        b.syurui = records::kStarCodeKakeboshi;
        b.bSakiwari = 1;
    }
    s.sizeClass = std::clamp(s.sizeClass, 0, kKeySizeClasses - 1);
    return true;
}

bool ReadStage(TextFields& in, Kayaku& k) {
    return in.NextInt(k.color) && in.NextInt(k.syurui) && in.NextInt(k.jumyou) &&
           in.NextInt(k.tenmetu) && in.NextInt(k.akarusa);
}
}  // namespace

std::vector<KeyStarData> ParseKeyStarFile(std::span<const uint8_t> bytes,
                                          const std::function<bool(int32_t)>& keep) {
    TextFields in(bytes);
    int32_t n = 0;
    if (!in.NextInt(n) || n < 0 || n > kMaxKeyStars) return {};

    std::vector<KeyStarData> all(static_cast<size_t>(n));
    int32_t lines = 0;
    for (; lines < n; ++lines) {
        KeyStarData& s = all[static_cast<size_t>(lines)];
        // The id survives the filter: keeping stars 3 and 7 gives two entries with ids 3 and 7.
        s.id = lines;
        if (!ReadStarLine(in, s)) break;
    }
    int32_t complete = 0;
    // A missing star line means the stages were never reached, so then no star is complete.
    if (lines == n) {
        for (; complete < n; ++complete) {
            bool ok = true;
            // Once a read has failed, ok stops the remaining stages from reading on.
            for (Kayaku& k : all[static_cast<size_t>(complete)].stages) ok = ok && ReadStage(in, k);
            if (!ok) break;
        }
    }
    std::vector<KeyStarData> kept;
    for (int32_t i = 0; i < complete; ++i) {
        if (keep(i)) kept.push_back(all[static_cast<size_t>(i)]);
    }
    return kept;
}

}  // namespace showscreens
