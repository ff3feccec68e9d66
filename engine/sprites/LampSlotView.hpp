// What the star drawing needs of the palette lamps: how many slots exist, whether a slot is
// running, and growing the area of the work surface a slot's sprites cover.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr int32_t kLampSlotRunning = 1;

class LampSlotView {
  public:
    virtual ~LampSlotView() = default;
    [[nodiscard]] virtual int32_t SlotCount() const = 0;
    // 0 free, 1 running, 2 erasing, 3 delayed; slots outside the table read as free.
    [[nodiscard]] virtual int32_t SlotState(int32_t slot) const = 0;
    virtual void ExtendSlotRect(int32_t slot, int32_t left, int32_t top, int32_t right,
                                int32_t bottom) = 0;
};

}  // namespace engine
