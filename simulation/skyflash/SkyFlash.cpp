/*
 * Lights palette entries of the sky for a while after a burst. Register turns a burst into a slot
 * with colour, intensity and length; Update adds up the running slots, caps the sum by sky level
 * and blends the background ranges between a dark and a lit palette; ApplyPalette copies the
 * stored results into the display palette. Update therefore has to run before ApplyPalette for a
 * frame to show its own flash, and Init before both, as it loads the flash colours.
 */
#include "simulation/skyflash/SkyFlash.hpp"

#include <algorithm>

#include "engine/base/RunModes.hpp"
#include "engine/palette/PaletteMath.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "simulation/skyflash/FlashTables.hpp"

namespace simulation {

using platform::display::Palette;
using platform::display::Rgb;

namespace {

// Highest channel value of the summed flash by sky level: the darker the sky, the weaker.
int32_t FlashCap(int32_t skyLevel) { return skyLevel == 0 ? 60 : skyLevel == 1 ? 80 : 128; }

}  // namespace

void SkyFlash::Init(const settings::EngineSettings& settings, const PaletteLoader& load) {
    flashRgb_ = {};
    for (int32_t i = 0; i < kFlashColours; ++i) {
        Palette entries{};
        if (load) load(entries, settings.File("color_sora", i));
        flashColours_[static_cast<size_t>(i)] = entries[0];
    }
}

Rgb SkyFlash::FlashColour(int32_t i) const {
    return i >= 0 && i < kFlashColours ? flashColours_[static_cast<size_t>(i)] : Rgb{};
}

void SkyFlash::Register(const Hoshibako* source, const Hoshibako* body, int32_t colour,
                        int32_t generation, const FlashScene& scene) {
    if (source == nullptr || body == nullptr || enabled_ == 0 || scene.burnFrames == nullptr) {
        return;
    }
    // Generation 1 (a shell) takes the first stage of its dominant star; a star bursting again
    // takes its own second stage.
    const Kayaku* stage = generation > 1 ? body->kayaku : source->kayaku;
    if (stage == nullptr) return;
    // The second stage is the record right behind the first, so a star of generation 2 or more
    // needs at least two.
    if (generation > 1) ++stage;
    if (stage->syurui == kNoStage) return;

    auto slot =
        std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.framesLeft < 1; });
    // With no free slot the burst gives no light. The slot found is filled only at the end, so a
    // return in between leaves it free.
    if (slot == slots_.end()) return;

    int32_t c = scene.runMode == engine::run_mode::kBuiltinShows ? colour : stage->color;
    if (stage->syurui == kStageSpark) {
        // Spark colours are 0-3; the demo's shifted colours (up to 5) read the table's last entry.
        c = SparkToFlame[static_cast<size_t>(std::clamp(c, 0, 3))];
    }
    c = std::clamp(c, 0, kFlashColours - 1);

    const auto& row = FlashIntensity[static_cast<size_t>(SkyLevelRow(scene.skyLevel))];
    int64_t intensity = 0;
    int32_t burn = 0;
    if (generation > 1) {
        // A star gives a sixteenth of the table's light: the largest size at sky level 2 comes to
        // 1000 / 16 = 62 per mille.
        intensity = int64_t{row[static_cast<size_t>(SizeColumn(source->size))]} * 1000 /
                    kFlashIntensityMax / 16;
        burn = scene.burnFrames(*source, stage, source->size, scene.runMode);
    } else {
        // The star count scales the light, which is full from 200 stars on. With 100 stars n is
        // 156, and a table value of 1748 gives 156000 / 256 = 609.
        const int64_t n = std::min(int64_t{body->numberHoshi} + 56, int64_t{256});
        const int32_t size = SizeColumn((body->size + source->size) / 2);
        intensity = int64_t{row[static_cast<size_t>(size)]} * n * 1000 / kFlashIntensityMax / 256;
        burn = scene.burnFrames(*body, stage, body->size, scene.runMode);
    }
    // An odd length loses a frame: 7 gives a half of 3 and 6 frames in the slot.
    const int32_t halfLength = burn / 2;
    // A star that burns for less than two frames gives no light (and no zero-length triangle).
    if (halfLength < 1) return;
    slot->colour = c;
    slot->intensity = static_cast<int32_t>(intensity);
    slot->halfLength = halfLength;
    slot->framesLeft = 2 * halfLength;
}

void SkyFlash::Reset(Palette& display) {
    for (Slot& s : slots_) s.framesLeft = 0;
    flashRgb_ = {};
    display[kSkyEntry] = {};
}

void SkyFlash::Update(int32_t skyLevel, const Palette& dark, const Palette& lit) {
    if (enabled_ == 0) return;
    int64_t sum[3] = {0, 0, 0};
    for (Slot& s : slots_) {
        // With a half length of 3, framesLeft runs 6, 5, 4, 3, 2, 1 and t runs 0, 1, 2, 3, 2, 1,
        // so the first update adds no light.
        const int32_t f = s.framesLeft;
        if (f <= 0) continue;
        // A triangle over the flash's life: rising to full light, then falling.
        const int64_t t = f <= s.halfLength ? f : 2 * int64_t{s.halfLength} - f;
        const Rgb colour = flashColours_[static_cast<size_t>(s.colour)];
        const int64_t channels[3] = {colour.r, colour.g, colour.b};
        for (int c = 0; c < 3; ++c) {
            sum[c] += channels[c] * t * s.intensity / s.halfLength / 1000;
        }
        s.framesLeft = f - 1;
    }
    const int32_t cap = FlashCap(skyLevel);
    int32_t rgb[3];
    // Overlapping flashes may sum far beyond a byte; the cap, at most 128, makes the casts below
    // fit.
    for (int c = 0; c < 3; ++c) rgb[c] = static_cast<int32_t>(std::min<int64_t>(sum[c], cap));
    dim_ = (rgb[0] < kDimLevel || rgb[1] < kDimLevel || rgb[2] < kDimLevel) ? 1 : 0;
    flashRgb_ = {static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]),
                 static_cast<uint8_t>(rgb[2])};

    const int32_t full = 3 * cap;
    // The factor 3/2 reaches the full blend at two thirds of the largest sum: with cap 60,
    // channels 60, 40 and 20 give 120 * 3 / 2 = 180.
    const int32_t s = std::min((rgb[0] + rgb[1] + rgb[2]) * 3 / 2, full);
    auto blend = [&](uint8_t d, uint8_t l) {
        return static_cast<uint8_t>(std::clamp(engine::CurveLerp(d, l, full, s), 0, 255));
    };
    for (const FlashRange& range : FlashRanges) {
        for (int32_t e = range.first; e < range.first + range.count; ++e) {
            const Rgb d = dark[static_cast<size_t>(e)];
            const Rgb l = lit[static_cast<size_t>(e)];
            blended_[static_cast<size_t>(e)] = {blend(d.r, l.r), blend(d.g, l.g), blend(d.b, l.b)};
        }
    }
}

void SkyFlash::ApplyPalette(Palette& display, bool animationEnabled,
                            int32_t backgroundIndex) const {
    if (!animationEnabled || enabled_ == 0) return;
    display[kSkyEntry] = flashRgb_;
    if (backgroundIndex < 6) return;
    for (const FlashRange& range : FlashRanges) {
        for (int32_t e = range.first; e < range.first + range.count; ++e) {
            display[static_cast<size_t>(e)] = blended_[static_cast<size_t>(e)];
        }
    }
}

void SkyFlash::SetEntries(Palette& display, int32_t first, int32_t n) const {
    // Entries outside 0 to 255 are cut off: first -2 with n 5 writes 0 to 2. The 64-bit sum cannot
    // overflow.
    const int32_t begin = std::max(first, 0);
    const int64_t end = std::min<int64_t>(int64_t{first} + n, 256);
    for (int64_t e = begin; e < end; ++e) display[static_cast<size_t>(e)] = flashRgb_;
}

}  // namespace simulation
