// The palette effects of the show: up to 19 palette lamps, each animating six entries of the
// display palette, whose sprites live in the work surface and are erased strip by strip when the
// lamp ends; and one palette fade at a time between a palette and a flat level.
//
// Colours are written into `display`, the 256 colours the screen shows (the caller hands them to
// the display); the engine's own copy of the palette is never touched here.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/palette/PaletteMath.hpp"
#include "platform/media/Surface.hpp"

namespace engine {

inline constexpr int32_t kLampSlots = 19;
inline constexpr int32_t kLampEntries = 6;      // palette entries per slot
inline constexpr int32_t kFirstLampEntry = 10;  // slot s owns entries 10 + 6s to 15 + 6s
inline constexpr int32_t kNoLampSlot = 256;     // what AddLamp returns when no slot is free
inline constexpr int32_t kStarPalettes = 8;     // palette_kiku 0-3, then palette_saki 0-3
// An image rectangle with nothing drawn in it.
inline constexpr platform::display::Rect kEmptyLampRect{1024, 1024, 0, 0};

using StarPaletteSet = std::array<platform::display::Palette, kStarPalettes>;
using PaletteMask = std::array<uint8_t, 256>;

enum class LampState : int32_t { Free = 0, Running = 1, Erasing = 2, Delayed = 3 };

// Direction of a palette fade.
enum class FadeDirection : int32_t {
    LevelToPalette = 0,  // from the flat level towards the palette
    PaletteToLevel = 1,  // from the palette towards the flat level
};

// The palette entry of lamp slot `slot`, entry j (0-5).
[[nodiscard]] constexpr int32_t LampEntry(int32_t slot, int32_t j) {
    return kFirstLampEntry + kLampEntries * slot + j;
}

class PaletteEffects {
  public:
    PaletteEffects();

    // --- lamps ---

    // Takes the first free slot below the slot count and runs it from time 0. `palette` picks the
    // star palette (0-7), `brightness` the LampBrightness level; `life` is in frames from the
    // start to the erase; the colours cycle through `patternCount` patterns of 16 entries,
    // `framesPerPattern` frames each; they rise over `riseFrames` from the sky colour (from white
    // when `whiteStart` is non-zero) and fade back over the last `fadeOutFrames`.
    // Returns the slot, or kNoLampSlot when every slot is taken (then nothing changes).
    int32_t AddLamp(int32_t palette, int32_t brightness, int32_t life, int32_t patternCount,
                    int32_t framesPerPattern, int32_t riseFrames, int32_t fadeOutFrames,
                    int32_t whiteStart);
    // The same, but the slot waits `delay` frames before it runs.
    int32_t AddDelayedLamp(int32_t palette, int32_t brightness, int32_t life, int32_t patternCount,
                           int32_t framesPerPattern, int32_t riseFrames, int32_t fadeOutFrames,
                           int32_t whiteStart, int32_t delay);

    // Per frame: counts delays down and computes the colours of the running slots.
    // `skyColour` is the colour the sky shows (see SkyColour): lamps rise from it and fade to it.
    void Update(const StarPaletteSet& starPalettes, platform::display::Rgb skyColour);
    // The drawing pass draws the lamp images when a lamp ran in this frame's update.
    void LatchLampFlag() { drawLampImages_ = anyLampRan_; }

    // Writes the colours of the running slots into their entries and advances their time; a slot
    // that reaches its life starts erasing. Erasing slots show the sky colour. Nothing happens
    // while the palette animation is off.
    void ApplyLamps(platform::display::Palette& display, platform::display::Rgb skyColour,
                    bool animationEnabled);

    // When a lamp ran this frame: copies the union of the running slots' image rectangles from
    // the work surface to the same place of the back buffer, skipping index 0, and empties the
    // rectangles of slots that are neither running nor erasing.
    void DrawLampImages(const platform::display::Surface& work, platform::display::Surface& back);

    // Grows the slot's image rectangle by (left, top, right, bottom), cut to the 640 × 480 work
    // surface. Slots outside 0-18 are ignored.
    void ExtendSlotRect(int32_t slot, int32_t left, int32_t top, int32_t right, int32_t bottom);
    void ClearSlotRect(int32_t slot);

    // Starts erasing the slot's image: 1 to 8 strips, six frames per strip.
    void BeginErase(int32_t slot);
    // Erases one strip of at most n erasing slots, in slot order.
    void EraseStep(int32_t n, platform::display::Surface& work, platform::display::Surface& strip);

    // Frees every slot below the slot count, blackens their entries and clears the work and strip
    // surfaces (either may be null while no display exists).
    void Reset(platform::display::Palette& display, platform::display::Surface* work,
               platform::display::Surface* strip);
    // Frees every slot below the slot count and nothing else.
    void ClearSlots();

    // 1 when a slot below the slot count is running or delayed.
    [[nodiscard]] int32_t HasActiveLamps() const;
    // Slots in use: 19 at load; held to 0-19.
    void SetSlotCount(int32_t count);
    [[nodiscard]] int32_t SlotCount() const { return slotCount_; }

    // State of a slot; Free for any number outside 0-18 (kNoLampSlot included).
    [[nodiscard]] LampState SlotState(int32_t slot) const;
    [[nodiscard]] int32_t SlotTime(int32_t slot) const;
    [[nodiscard]] int32_t SlotEraseStrips(int32_t slot) const;
    [[nodiscard]] platform::display::Rect SlotRect(int32_t slot) const;
    // The colours Update computed for the slot this frame.
    [[nodiscard]] std::array<platform::display::Rgb, kLampEntries> SlotColours(int32_t slot) const;
    [[nodiscard]] int32_t AnyLampRan() const { return anyLampRan_; }

    // --- palette fade ---

    // Fades the entries lo to hi − 1 (lo in the low 16 bits of packedRange, hi in the high 16
    // bits) between `palette` and the flat channel value `level` over `steps` steps.
    void StartRangeFade(FadeDirection direction, int32_t level, uint32_t packedRange, int32_t steps,
                        const platform::display::Palette& palette);
    // The same for the entries marked non-zero in `mask`.
    void StartMaskedFade(FadeDirection direction, int32_t level, const PaletteMask& mask,
                         int32_t steps, const platform::display::Palette& palette);
    // Computes the next colours of a running fade.
    void FadeStep();
    // Writes them into the marked entries; the fade ends after its last step.
    void ApplyFade(platform::display::Palette& display);
    // Ends the fade at once.
    void StopFade();
    [[nodiscard]] int32_t IsFading() const { return fadeActive_; }

    // Every marked entry of the display palette becomes black.
    static void BlackenEntries(const PaletteMask& mask, platform::display::Palette& display);

    [[nodiscard]] static int32_t CurveLerp(int32_t a, int32_t b, int32_t n, int32_t i) {
        return engine::CurveLerp(a, b, n, i);
    }

  private:
    struct LampSlot {
        LampState state = LampState::Free;
        int32_t time = 0;  // running: frames since start; delayed: frames to wait; erasing: left
        int32_t eraseStrips = 0;
        int32_t palette = 0;
        int32_t brightness = 0;
        int32_t riseFrames = 0;
        int32_t fadeOutFrames = 0;
        int32_t life = 0;
        int32_t patternCount = 0;
        int32_t framesPerPattern = 0;
        int32_t whiteStart = 0;
        std::array<platform::display::Rgb, kLampEntries> colours{};
        platform::display::Rect rect = kEmptyLampRect;
    };

    int32_t StartSlot(LampState state, int32_t time, int32_t palette, int32_t brightness,
                      int32_t life, int32_t patternCount, int32_t framesPerPattern,
                      int32_t riseFrames, int32_t fadeOutFrames, int32_t whiteStart);
    void ComputeColours(LampSlot& slot, const StarPaletteSet& starPalettes,
                        platform::display::Rgb sky) const;
    void EraseOneStrip(int32_t index, LampSlot& slot, platform::display::Surface& work,
                       platform::display::Surface& strip);
    void ComputeFade();
    [[nodiscard]] static bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kLampSlots; }

    int32_t slotCount_ = kLampSlots;
    int32_t anyLampRan_ = 0;
    std::array<LampSlot, kLampSlots> slots_{};
    int32_t drawLampImages_ = 0;

    int32_t fadeActive_ = 0;
    FadeDirection fadeDirection_ = FadeDirection::LevelToPalette;
    int32_t fadeLevel_ = 0;
    PaletteMask fadeMask_{};
    int32_t fadeSteps_ = 1;
    int32_t fadeCounter_ = 1;
    platform::display::Palette fadeSource_{};
    platform::display::Palette fadeResult_{};
};

// Entry j of a slot fades with divisor (value + 1): entry 1 first, entry 0 last.
inline constexpr std::array<int32_t, kLampEntries> kLampFadeDivisors{5, 0, 1, 2, 3, 4};

}  // namespace engine
