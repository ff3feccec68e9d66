// The sky flash: every burst lights the night. The light of up to 64 recent bursts is summed into
// one colour, written into palette entry 127 (the sky), and blends eight ranges of the
// background's palette between its dark and its lit palette.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "model/records/ShowRecords.hpp"
#include "platform/media/Surface.hpp"

namespace settings {
class EngineSettings;
}

namespace simulation {

inline constexpr int32_t kSkyFlashSlots = 64;
inline constexpr int32_t kFlashColours = 6;  // settings keys color_sora 0-5
inline constexpr int32_t kSkyEntry = 127;    // palette entry of the sky colour
inline constexpr int32_t kDimLevel = 36;     // a channel below this leaves the sky dim

// Burn time of a star box in frames (the star pool's StarBurnFrames).
using BurnFramesFn = int32_t (*)(const Hoshibako& box, const Kayaku* stages, int32_t sizeClass,
                                 int32_t runMode);

// Reads the colour table of a palette picture into the first entries (LoadPaletteFromBmp);
// returns the number of entries read, 0 when the picture does not load (entries unchanged).
using PaletteLoader =
    std::function<int32_t(platform::display::Palette& entries, std::string_view nameCp932)>;

// What a registration reads of the show.
struct FlashScene {
    int32_t skyLevel = 0;
    int32_t runMode = 0;
    BurnFramesFn burnFrames = nullptr;  // required
};

class SkyFlash {
  public:
    SkyFlash() = default;

    // Black flash; the six flash colours are the first entries of the palette pictures named by
    // color_sora 0-5 (black for a picture that does not load).
    void Init(const settings::EngineSettings& settings, const PaletteLoader& load);

    // Flashes register, update and reach the palette only while enabled (the background's
    // layers are loaded). Disabling also makes the sky dim.
    void Enable() { enabled_ = 1; }
    void Disable() {
        enabled_ = 0;
        dim_ = 1;
    }
    [[nodiscard]] int32_t IsEnabled() const { return enabled_; }

    // A burst of `body` whose light comes from `source` (for a shell its dominant star).
    // `colour` is used in run mode 1 only. A full table drops the flash.
    void Register(const Hoshibako* source, const Hoshibako* body, int32_t colour,
                  int32_t generation, const FlashScene& scene);

    // No flash, black sky (entry 127 of the display palette).
    void Reset(platform::display::Palette& display);

    // Per frame: sums the flashes, counts them down, and blends the background ranges between
    // the dark palette (no flash) and the lit palette (full flash).
    void Update(int32_t skyLevel, const platform::display::Palette& dark,
                const platform::display::Palette& lit);

    // Writes the sky colour into entry 127 and, from background 6 on, the blended ranges.
    void ApplyPalette(platform::display::Palette& display, bool animationEnabled,
                      int32_t backgroundIndex) const;

    // Writes the sky colour into the entries first to first + n − 1.
    void SetEntries(platform::display::Palette& display, int32_t first, int32_t n) const;

    [[nodiscard]] int32_t IsDim() const { return dim_; }
    [[nodiscard]] platform::display::Rgb FlashRgb() const { return flashRgb_; }
    [[nodiscard]] platform::display::Rgb FlashColour(int32_t i) const;

    struct Slot {
        int32_t framesLeft = 0;
        int32_t colour = 0;      // 0-5
        int32_t intensity = 0;   // per mille
        int32_t halfLength = 0;  // frames
    };
    [[nodiscard]] const Slot& FlashSlot(int32_t i) const { return slots_[static_cast<size_t>(i)]; }

  private:
    int32_t enabled_ = 0;
    std::array<platform::display::Rgb, kFlashColours> flashColours_{};
    std::array<Slot, kSkyFlashSlots> slots_{};
    int32_t dim_ = 1;
    platform::display::Rgb flashRgb_{};
    platform::display::Palette blended_{};
};

}  // namespace simulation
