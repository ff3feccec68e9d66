// The palette lamps of a burst: one run of lamps per spark pattern of the body.
#include <algorithm>

#include "engine/base/RunModes.hpp"
#include "engine/palette/PaletteEffects.hpp"
#include "model/records/RecordCodes.hpp"
#include "simulation/burst/ShellBurst.hpp"
#include "simulation/pool/StarPool.hpp"

namespace simulation {

namespace {

struct LampSettings {
    int32_t patterns = 0;  // num_palettechange
    int32_t interval = 0;  // interval_palettechange
    int32_t startPercent = 0;
    int32_t endPercent = 0;
};

int32_t DelayAfter(int32_t burn) { return std::max(StarPool::MinJitteredDuration(burn) - 2, 0); }

}  // namespace

void ShellBurst::AllocateBurstLamps(StarPool& pool, BurstLamps& lamps, BurstLamps& tipLamps,
                                    const Hoshibako& body, int32_t burstingKind) {
    lamps[0] = kNoLampSlot;
    lamps[1] = kNoLampSlot;
    engine::PaletteEffects* palette = services_.palette;
    if (palette == nullptr || body.pSorbelhoshi == nullptr || body.HikiNo == nullptr) return;

    const StarPoolContext& ctx = pool.context();
    const int32_t runMode = ctx.scene.runMode;
    const int32_t variant = static_cast<int32_t>(pool.colourVariant());
    const settings::EngineSettings& set = *ctx.settings;
    const LampSettings star{set.Int("num_palettechange"), set.Int("interval_palettechange"),
                            set.Int("kikupalstartcount", 0), set.Int("kikupalendcount", 0)};
    const LampSettings tip{1, 1, set.Int("sakipalstartcount"), set.Int("sakipalendcount")};
    const int32_t mode = burstingKind == records::kShellThrowOut ? 255 : 0;

    auto colourOf = [&](const Kayaku& k) {
        return runMode == engine::run_mode::kBuiltinShows ? (k.color + variant) % 4 : k.color;
    };
    auto add = [&](const Kayaku& k, int32_t duration, const LampSettings& ls, int32_t whiteStart,
                   int32_t colourOffset) {
        return palette->AddLamp(colourOf(k) + colourOffset, k.akarusa, duration, ls.patterns,
                                ls.interval, duration * ls.startPercent / 100,
                                duration * ls.endPercent / 100, whiteStart);
    };
    auto addDelayed = [&](const Kayaku& k, int32_t duration, const LampSettings& ls,
                          int32_t whiteStart, int32_t colourOffset, int32_t delay) {
        return palette->AddDelayedLamp(colourOf(k) + colourOffset, k.akarusa, duration, ls.patterns,
                                       ls.interval, duration * ls.startPercent / 100,
                                       duration * ls.endPercent / 100, whiteStart, delay);
    };

    int32_t c = 0;
    const int32_t slots = std::min(body.numberHiki, kBurstLampCount);
    for (int32_t j = 0; j < body.numberHoshi && c < slots; ++j) {
        const int32_t h = body.HikiNo[j];
        // The first star of each pattern allots. A pattern that owns more slots than it lit
        // leaves the rest unused; the next pattern starts at its own first slot.
        if (h < c) continue;
        if (h >= slots) break;
        c = h;
        const Hoshibako* s = body.pSorbelhoshi[j].pHoshibako;
        if (s == nullptr || s->kayaku == nullptr) continue;
        const Kayaku* k = s->kayaku;
        const int32_t kind = records::StarKindOf(s->syurui);
        const int32_t burn = StarPool::StarBurnFrames(*s, k, s->size, runMode);
        auto put = [&](BurstLamps& into, int32_t slot, int32_t value) {
            if (slot < kBurstLampCount) into[static_cast<size_t>(slot)] = value;
        };

        if (kind == records::kStarCodeUchiboshi) {
            put(lamps, c, add(k[0], burn + 2, star, 0, 0));
            ++c;
        } else if (kind == records::kStarCodeKowari || kind == records::kStarCodeBunpo) {
            if (k[0].syurui == kStageSpark) {
                put(lamps, c, add(k[0], burn + 2, star, mode, 0));
                ++c;
            }
            const Hoshibako& later =
                kind == records::kStarCodeKowari ? *boxes_.kowariSubBox : *boxes_.bunpoLampBox;
            const int32_t last = kind == records::kStarCodeKowari ? 1 : 2;
            for (int32_t st = 1; st <= last; ++st) {
                if (k[st].syurui != kStageSpark) continue;
                const int32_t duration =
                    burn + StarPool::StarBurnFrames(later, k + st, s->size, runMode) + 2;
                put(lamps, c, addDelayed(k[st], duration, star, mode, 0, DelayAfter(burn)));
                ++c;
            }
        } else {
            const int32_t duration = burn + 22;
            const int32_t first = c;
            int32_t firstColour = -1;
            for (int32_t st = 0; st < kStagesPerStar; ++st) {
                if (k[st].syurui != kStageSpark) continue;
                if (firstColour < 0) {
                    firstColour = k[st].color;
                } else if (k[st].color == firstColour) {
                    continue;
                }
                put(lamps, c, add(k[st], duration, star, mode, 0));
                ++c;
                if (c - first == 2) break;
            }
            if (s->bSakiwari == 1 && k[4].syurui == kStageSpark) {
                // The tip's own burn time is 10 frames; its lamp takes the split-tip palettes.
                put(tipLamps, first,
                    addDelayed(k[4], burn + 10 + 2, tip, mode, 4, DelayAfter(burn)));
            }
        }
    }
}

}  // namespace simulation
