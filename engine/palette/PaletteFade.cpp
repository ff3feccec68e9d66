// The palette fade: one set of entries moving between a palette and a flat level along the
// easing curve.
#include <algorithm>
#include <cstddef>

#include "engine/palette/PaletteEffects.hpp"

namespace engine {

using platform::display::Palette;
using platform::display::Rgb;

// Turns the range into a mask and leaves the rest to StartMaskedFade. A packedRange of 0x0014000A
// marks entries 10 to 19; hi is capped at the mask's 256 entries, and lo at or above hi marks
// none.
void PaletteEffects::StartRangeFade(FadeDirection direction, int32_t level, uint32_t packedRange,
                                    int32_t steps, const Palette& palette) {
    const uint32_t lo = packedRange & 0xFFFFu;
    const uint32_t hi = std::min<uint32_t>(packedRange >> 16, 256);
    PaletteMask mask{};
    for (uint32_t e = lo; e < hi; ++e) mask[e] = 1;
    StartMaskedFade(direction, level, mask, steps, palette);
}

void PaletteEffects::StartMaskedFade(FadeDirection direction, int32_t level,
                                     const PaletteMask& mask, int32_t steps,
                                     const Palette& palette) {
    fadeDirection_ = direction;
    fadeLevel_ = std::clamp(level, 0, 255);
    fadeMask_ = mask;
    // A fade takes at least one step.
    fadeSteps_ = std::max(steps, 1);
    // Counts down: with 2 steps the colours are computed at 2, 1 and 0.
    fadeCounter_ = fadeSteps_;
    fadeSource_ = palette;
    fadeResult_ = palette;
    fadeActive_ = 1;
    ComputeFade();  // the colours the fade starts from
}

void PaletteEffects::FadeStep() {
    if (fadeActive_ == 0) return;
    --fadeCounter_;
    ComputeFade();
}

void PaletteEffects::ComputeFade() {
    const int32_t level = fadeLevel_;
    auto channel = [&](uint8_t source) {
        // The end point is passed first and the starting point second, because the counter falls
        // from fadeSteps_ to 0.
        const int32_t v = fadeDirection_ == FadeDirection::LevelToPalette
                              ? CurveLerp(source, level, fadeSteps_, fadeCounter_)
                              : CurveLerp(level, source, fadeSteps_, fadeCounter_);
        return static_cast<uint8_t>(std::clamp(v, 0, 255));
    };
    for (size_t e = 0; e < fadeMask_.size(); ++e) {
        if (fadeMask_[e] == 0) continue;
        const Rgb src = fadeSource_[e];
        // Worked out from the untouched source each time, so rounding does not build up over the
        // steps.
        fadeResult_[e] = {channel(src.r), channel(src.g), channel(src.b)};
    }
}

void PaletteEffects::ApplyFade(Palette& display) {
    if (fadeActive_ == 0) return;
    for (size_t e = 0; e < fadeMask_.size(); ++e) {
        if (fadeMask_[e] != 0) display[e] = fadeResult_[e];
    }
    // Tested after the write, so the colours of counter 0 reach the display before the fade ends.
    if (fadeCounter_ < 1) fadeActive_ = 0;
}

void PaletteEffects::StopFade() {
    fadeActive_ = 0;
    fadeSteps_ = 1;
    fadeCounter_ = 1;
    // With no entry marked, nothing is left to write; the display keeps the colours it last
    // received.
    fadeMask_.fill(0);
}

void PaletteEffects::BlackenEntries(const PaletteMask& mask, Palette& display) {
    for (size_t e = 0; e < mask.size(); ++e) {
        if (mask[e] != 0) display[e] = Rgb{};
    }
}

}  // namespace engine
