// The palette lamps as the star drawing sees them.
#pragma once

#include "engine/palette/PaletteEffects.hpp"
#include "engine/sprites/LampSlotView.hpp"

namespace engine {

// Passes the star drawing's slot queries and rectangle updates on to PaletteEffects, keeping no
// slot data itself.
class PaletteLampSlots final : public LampSlotView {
  public:
    explicit PaletteLampSlots(PaletteEffects& effects) : effects_(effects) {}
    [[nodiscard]] int32_t SlotCount() const override { return effects_.SlotCount(); }
    [[nodiscard]] int32_t SlotState(int32_t slot) const override {
        // Callers see the bare number, so LampState's values must stay as they are.
        return static_cast<int32_t>(effects_.SlotState(slot));
    }
    void ExtendSlotRect(int32_t slot, int32_t left, int32_t top, int32_t right,
                        int32_t bottom) override {
        effects_.ExtendSlotRect(slot, left, top, right, bottom);
    }

  private:
    // Not owned; it must outlive this object.
    PaletteEffects& effects_;
};

}  // namespace engine
