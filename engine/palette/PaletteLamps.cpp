// The palette lamps: slot allotment, the colours of a running lamp and their writing into the
// display palette.
#include <algorithm>
#include <cstddef>

#include "engine/palette/PaletteEffects.hpp"

namespace engine {

using platform::display::Palette;
using platform::display::Rgb;

namespace {

constexpr int32_t kPatternEntries = 16;  // colours of one pattern in a star palette

// Folds a pattern base back into the star palette so that its six entries exist: a base above 255
// comes down by 248 (as often as needed), which keeps it a multiple of 8 and at most 248.
int32_t FoldPatternBase(int64_t base) {
    if (base > 255) base -= 248 * ((base - 255 + 247) / 248);
    return static_cast<int32_t>(base);
}

uint8_t Channel(int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

PaletteEffects::PaletteEffects() = default;

int32_t PaletteEffects::StartSlot(LampState state, int32_t time, int32_t palette,
                                  int32_t brightness, int32_t life, int32_t patternCount,
                                  int32_t framesPerPattern, int32_t riseFrames,
                                  int32_t fadeOutFrames, int32_t whiteStart) {
    for (int32_t s = 0; s < slotCount_; ++s) {
        LampSlot& slot = slots_[static_cast<size_t>(s)];
        if (slot.state != LampState::Free) continue;
        slot.state = state;
        slot.time = time;
        slot.palette = palette;
        slot.brightness = brightness;
        slot.life = life;
        slot.patternCount = patternCount;
        slot.framesPerPattern = framesPerPattern;
        slot.riseFrames = riseFrames;
        slot.fadeOutFrames = fadeOutFrames;
        slot.whiteStart = whiteStart;
        return s;
    }
    return kNoLampSlot;
}

int32_t PaletteEffects::AddLamp(int32_t palette, int32_t brightness, int32_t life,
                                int32_t patternCount, int32_t framesPerPattern, int32_t riseFrames,
                                int32_t fadeOutFrames, int32_t whiteStart) {
    return StartSlot(LampState::Running, 0, palette, brightness, life, patternCount,
                     framesPerPattern, riseFrames, fadeOutFrames, whiteStart);
}

int32_t PaletteEffects::AddDelayedLamp(int32_t palette, int32_t brightness, int32_t life,
                                       int32_t patternCount, int32_t framesPerPattern,
                                       int32_t riseFrames, int32_t fadeOutFrames,
                                       int32_t whiteStart, int32_t delay) {
    return StartSlot(LampState::Delayed, delay, palette, brightness, life, patternCount,
                     framesPerPattern, riseFrames, fadeOutFrames, whiteStart);
}

void PaletteEffects::Update(const StarPaletteSet& starPalettes, Rgb skyColour) {
    anyLampRan_ = 0;
    for (int32_t s = 0; s < slotCount_; ++s) {
        LampSlot& slot = slots_[static_cast<size_t>(s)];
        if (slot.state == LampState::Delayed) {
            // A lamp whose wait ends runs in the same frame, counting on from where the wait
            // left its time (0, or -1 after a wait of 0).
            if (--slot.time <= 0) slot.state = LampState::Running;
        }
        if (slot.state == LampState::Running) {
            anyLampRan_ = 1;
            ComputeColours(slot, starPalettes, skyColour);
        }
    }
}

void PaletteEffects::ComputeColours(LampSlot& slot, const StarPaletteSet& starPalettes,
                                    Rgb sky) const {
    // The settings may leave the pattern count and spacing at 0; one pattern of one frame is
    // what such a lamp shows. Palettes outside 0-7 are held to the table.
    const int32_t framesPerPattern = std::max(slot.framesPerPattern, 1);
    const int32_t patternCount = std::max(slot.patternCount, 1);
    const Palette& palette =
        starPalettes[static_cast<size_t>(std::clamp(slot.palette, 0, kStarPalettes - 1))];
    const int32_t time = slot.time;
    // A lamp that ran on from a wait of 0 starts at time -1; it shows its first pattern.
    const int64_t patternTime = std::max(time, 0);
    const int32_t base =
        FoldPatternBase((patternTime / framesPerPattern) % patternCount * kPatternEntries);

    const int32_t fadeStart = slot.life - slot.fadeOutFrames;
    for (int32_t j = 0; j < kLampEntries; ++j) {
        const Rgb raw = palette[static_cast<size_t>(base + j)];
        const int32_t src[3] = {LampBrightness(raw.r, slot.brightness),
                                LampBrightness(raw.g, slot.brightness),
                                LampBrightness(raw.b, slot.brightness)};
        const int32_t skyChannels[3] = {sky.r, sky.g, sky.b};
        int32_t out[3] = {src[0], src[1], src[2]};
        if (time < slot.riseFrames) {
            for (int c = 0; c < 3; ++c) {
                const int32_t start = slot.whiteStart != 0 ? 255 : skyChannels[c];
                out[c] = CurveLerp(start, src[c], slot.riseFrames, time + 1);
            }
        } else if (time < fadeStart) {
            // Full colours of the pattern.
        } else if (time < slot.life) {
            const int32_t divisor = kLampFadeDivisors[static_cast<size_t>(j)] + 1;
            const int32_t k = std::max(slot.fadeOutFrames - ((time - fadeStart) * 6) / divisor, 0);
            for (int c = 0; c < 3; ++c) {
                out[c] = CurveLerp(skyChannels[c], src[c], slot.fadeOutFrames, k);
            }
        } else {
            continue;  // past its life the lamp keeps its last colours until it is erased
        }
        slot.colours[static_cast<size_t>(j)] = {Channel(out[0]), Channel(out[1]), Channel(out[2])};
    }
}

void PaletteEffects::ApplyLamps(Palette& display, Rgb skyColour, bool animationEnabled) {
    // Time runs on while the animation is off, so lamps still end and give their slots back;
    // only their colours stay out of the palette (the scenes that switch it off use these
    // entries for their own pictures).
    for (int32_t s = 0; s < slotCount_; ++s) {
        LampSlot& slot = slots_[static_cast<size_t>(s)];
        if (slot.state != LampState::Running) continue;
        if (animationEnabled) {
            std::copy(slot.colours.begin(), slot.colours.end(), display.begin() + LampEntry(s, 0));
        }
        if (++slot.time >= slot.life) BeginErase(s);
    }
    if (!animationEnabled) return;
    for (int32_t s = 0; s < slotCount_; ++s) {
        if (slots_[static_cast<size_t>(s)].state != LampState::Erasing) continue;
        std::fill_n(display.begin() + LampEntry(s, 0), kLampEntries, skyColour);
    }
}

void PaletteEffects::ClearSlots() {
    for (int32_t s = 0; s < slotCount_; ++s) slots_[static_cast<size_t>(s)].state = LampState::Free;
}

int32_t PaletteEffects::HasActiveLamps() const {
    for (int32_t s = 0; s < slotCount_; ++s) {
        const LampState state = slots_[static_cast<size_t>(s)].state;
        if (state == LampState::Running || state == LampState::Delayed) return 1;
    }
    return 0;
}

void PaletteEffects::SetSlotCount(int32_t count) { slotCount_ = std::clamp(count, 0, kLampSlots); }

LampState PaletteEffects::SlotState(int32_t slot) const {
    return ValidSlot(slot) ? slots_[static_cast<size_t>(slot)].state : LampState::Free;
}

int32_t PaletteEffects::SlotTime(int32_t slot) const {
    return ValidSlot(slot) ? slots_[static_cast<size_t>(slot)].time : 0;
}

int32_t PaletteEffects::SlotEraseStrips(int32_t slot) const {
    return ValidSlot(slot) ? slots_[static_cast<size_t>(slot)].eraseStrips : 0;
}

platform::display::Rect PaletteEffects::SlotRect(int32_t slot) const {
    return ValidSlot(slot) ? slots_[static_cast<size_t>(slot)].rect : kEmptyLampRect;
}

std::array<Rgb, kLampEntries> PaletteEffects::SlotColours(int32_t slot) const {
    return ValidSlot(slot) ? slots_[static_cast<size_t>(slot)].colours
                           : std::array<Rgb, kLampEntries>{};
}

}  // namespace engine
