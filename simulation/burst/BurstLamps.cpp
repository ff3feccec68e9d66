// The palette lamps of a burst: one run of lamps per spark pattern of the body.
#include <algorithm>

#include "engine/base/RunModes.hpp"
#include "engine/palette/PaletteEffects.hpp"
#include "model/records/RecordCodes.hpp"
#include "simulation/burst/ShellBurst.hpp"
#include "simulation/pool/StarPool.hpp"

namespace simulation {

namespace {

int32_t DelayAfter(int32_t burn) { return std::max(StarPool::MinJitteredDuration(burn) - 2, 0); }

// The white start of a burst's lamps: a throw-out's rise from white, not from the sky colour.
constexpr int32_t kThrowOutLampMode = 255;

// Allots the lamps of one burst, slot after slot.
class LampAllotter {
  public:
    LampAllotter(engine::PaletteEffects& palette, const StarPoolContext& ctx, int32_t variant,
                 int32_t mode, BurstLamps& lamps, BurstLamps& tipLamps)
        : palette_(palette),
          runMode_(ctx.scene.runMode),
          variant_(variant),
          mode_(mode),
          star_{ctx.settings->Int("num_palettechange"), ctx.settings->Int("interval_palettechange"),
                ctx.settings->Int("kikupalstartcount", 0), ctx.settings->Int("kikupalendcount", 0)},
          tip_{1, 1, ctx.settings->Int("sakipalstartcount"), ctx.settings->Int("sakipalendcount")},
          lamps_(lamps),
          tipLamps_(tipLamps) {}

    [[nodiscard]] int32_t runMode() const { return runMode_; }

    // An embers' shedder: one lamp for its first stage, from slot `c`; the next free slot.
    int32_t EmberShedder(int32_t c, const Kayaku* k, int32_t burn) {
        Put(lamps_, c, Add(k[0], burn + kLampExtra, star_, 0, 0));
        return c + 1;
    }

    // A split star: its first stage's spark lamp, then a delayed lamp for each later spark
    // stage, burning as the sub-star box `later` does.
    int32_t SplitStar(int32_t c, const Hoshibako& s, int32_t kind, int32_t burn,
                      const Hoshibako& later) {
        const Kayaku* k = s.kayaku;
        if (k[0].syurui == kStageSpark) {
            Put(lamps_, c, Add(k[0], burn + kLampExtra, star_, mode_, 0));
            ++c;
        }
        const int32_t last = kind == records::kStarCodeKowari ? 1 : 2;
        for (int32_t st = 1; st <= last; ++st) {
            if (k[st].syurui != kStageSpark) continue;
            const int32_t duration =
                burn + StarPool::StarBurnFrames(later, k + st, s.size, runMode_) + kLampExtra;
            Put(lamps_, c, AddDelayed(k[st], duration, star_, mode_, 0, DelayAfter(burn)));
            ++c;
        }
        return c;
    }

    // Any other star: a lamp for its first spark colour and for one other, and a delayed tip
    // lamp when it has a split tip.
    int32_t PatternStar(int32_t c, const Hoshibako& s, int32_t burn) {
        constexpr int32_t kPatternLampExtra = 22;
        // At most two spark lamps: the first colour and one other.
        constexpr int32_t kPatternSparkLamps = 2;
        // A split tip burns 10 frames from the star's stage 4; its lamp takes the split-tip
        // palettes, 4 colours on.
        constexpr int32_t kTipBurn = 10;
        constexpr int32_t kTipStage = 4;
        constexpr int32_t kTipColourOffset = 4;
        const Kayaku* k = s.kayaku;
        const int32_t duration = burn + kPatternLampExtra;
        const int32_t first = c;
        int32_t firstColour = -1;
        for (int32_t st = 0; st < kStagesPerStar; ++st) {
            if (k[st].syurui != kStageSpark) continue;
            if (firstColour < 0) {
                firstColour = k[st].color;
            } else if (k[st].color == firstColour) {
                continue;
            }
            Put(lamps_, c, Add(k[st], duration, star_, mode_, 0));
            ++c;
            if (c - first == kPatternSparkLamps) break;
        }
        if (s.bSakiwari == 1 && k[kTipStage].syurui == kStageSpark) {
            Put(tipLamps_, first,
                AddDelayed(k[kTipStage], burn + kTipBurn + kLampExtra, tip_, mode_,
                           kTipColourOffset, DelayAfter(burn)));
        }
        return c;
    }

  private:
    // Frames a lamp outlasts its star's burn (a pattern star's spark lamps outlast it longer).
    static constexpr int32_t kLampExtra = 2;

    struct LampSettings {
        int32_t patterns = 0;  // num_palettechange
        int32_t interval = 0;  // interval_palettechange
        int32_t startPercent = 0;
        int32_t endPercent = 0;
    };

    static void Put(BurstLamps& into, int32_t slot, int32_t value) {
        if (slot < kBurstLampCount) into[static_cast<size_t>(slot)] = value;
    }
    [[nodiscard]] int32_t ColourOf(const Kayaku& k) const {
        return runMode_ == engine::run_mode::kBuiltinShows ? (k.color + variant_) % kSparkColours
                                                           : k.color;
    }
    int32_t Add(const Kayaku& k, int32_t duration, const LampSettings& ls, int32_t whiteStart,
                int32_t colourOffset) {
        return palette_.AddLamp(ColourOf(k) + colourOffset, k.akarusa, duration, ls.patterns,
                                ls.interval, duration * ls.startPercent / 100,
                                duration * ls.endPercent / 100, whiteStart);
    }
    int32_t AddDelayed(const Kayaku& k, int32_t duration, const LampSettings& ls,
                       int32_t whiteStart, int32_t colourOffset, int32_t delay) {
        return palette_.AddDelayedLamp(ColourOf(k) + colourOffset, k.akarusa, duration, ls.patterns,
                                       ls.interval, duration * ls.startPercent / 100,
                                       duration * ls.endPercent / 100, whiteStart, delay);
    }

    engine::PaletteEffects& palette_;
    int32_t runMode_;
    int32_t variant_;
    int32_t mode_;
    LampSettings star_;
    LampSettings tip_;
    BurstLamps& lamps_;
    BurstLamps& tipLamps_;
};

}  // namespace

void ShellBurst::AllocateBurstLamps(StarPool& pool, BurstLamps& lamps, BurstLamps& tipLamps,
                                    const Hoshibako& body, int32_t burstingKind) {
    lamps[0] = kNoLampSlot;
    lamps[1] = kNoLampSlot;
    engine::PaletteEffects* palette = services_.palette;
    if (palette == nullptr || body.pSorbelhoshi == nullptr || body.HikiNo == nullptr) return;

    LampAllotter allot(*palette, pool.context(), static_cast<int32_t>(pool.colourVariant()),
                       burstingKind == records::kShellThrowOut ? kThrowOutLampMode : 0, lamps,
                       tipLamps);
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
        const int32_t kind = records::StarKindOf(s->syurui);
        const int32_t burn = StarPool::StarBurnFrames(*s, s->kayaku, s->size, allot.runMode());
        if (kind == records::kStarCodeUchiboshi) {
            c = allot.EmberShedder(c, s->kayaku, burn);
        } else if (kind == records::kStarCodeKowari || kind == records::kStarCodeBunpo) {
            c = allot.SplitStar(
                c, *s, kind, burn,
                kind == records::kStarCodeKowari ? *boxes_.kowariSubBox : *boxes_.bunpoLampBox);
        } else {
            c = allot.PatternStar(c, *s, burn);
        }
    }
}

}  // namespace simulation
