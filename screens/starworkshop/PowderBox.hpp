// The powders of the gunpowder box: one per gunpowder colour with the values its sliders set
// (PowderTable), and what the player carries with the mouse: a powder picked up from the box
// (CarriedPowder) or one taken back out of a star layer (TakenPowder). What is carried is held as
// a colour, never as a pointer into the table, so nothing outlives the box that owns the table.
// No widgets: the gunpowder box form shows it and plays the sounds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/stars/KayakuWork.hpp"

namespace screens {

class TPowderBox {
  public:
    static constexpr int kColours = 11;  // TKayakuColor 0-10
    static constexpr int32_t kBlankSpark = 10;

    // Entries 0-5 flames of colours 0-5, 6-9 sparks of colours 6-9, 10 the blank spark; each with
    // brightness 5, blink 0, burn 5. Nothing is carried.
    TPowderBox();

    // The entry of a colour (0-10); colours outside take the blank spark.
    [[nodiscard]] model::TKayakuWork& Entry(int32_t colour);
    [[nodiscard]] const model::TKayakuWork& Entry(int32_t colour) const;

    // The colour picked up from the box, or taken out of a layer; at most one of them is set.
    [[nodiscard]] std::optional<int32_t> CarriedColour() const { return carried_; }
    [[nodiscard]] std::optional<int32_t> TakenColour() const { return taken_; }
    [[nodiscard]] bool IsCarrying() const { return carried_.has_value() || taken_.has_value(); }
    // The colour of whatever is carried.
    [[nodiscard]] std::optional<int32_t> CarryingColour() const {
        return carried_ ? carried_ : taken_;
    }
    // The powder a put copies: the carried entry with the box's current slider values.
    [[nodiscard]] std::optional<model::TKayakuWork> CarryingPowder() const;

    void Carry(int32_t colour);
    void Take(int32_t colour);
    // Nothing carried any more.
    void Drop();
    void DropTaken() { taken_.reset(); }

    // A click on the colour picture `colour` (Algorithm of picking up).
    enum class PickResult {
        PutBackTaken,  // the powder taken out of a layer went back into the box
        PutBack,       // the carried powder was this colour and went back
        Refused,       // a third spark colour: nothing is carried any more
        PickedUp,      // the colour is carried now
    };
    // `sparkPage`: the box shows its 火の粉 page; `starKind` and `sparkSlots` describe the star in
    // progress (kind 0 without one).
    PickResult Pick(int32_t colour, bool sparkPage, int32_t starKind,
                    const std::array<int32_t, 2>& sparkSlots);

  private:
    std::array<model::TKayakuWork, kColours> table_{};
    std::optional<int32_t> carried_;
    std::optional<int32_t> taken_;
};

// Whether a star kind's layers may hold at most two spark colours (掛星, 先割, 分砲, ランス).
[[nodiscard]] bool LimitsSparkColours(int32_t starKind);

}  // namespace screens
