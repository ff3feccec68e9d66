/*
 * Holds the eleven powders and decides what a click on a colour does to the one being carried.
 * carried_ and taken_ exclude each other: Carry and Take each clear the one and set the other, so
 * CarryingColour has a single answer. Pick tests its cases in a fixed order and the first match
 * ends it.
 */
#include "screens/starworkshop/PowderBox.hpp"

#include "model/stars/KayakuColor.hpp"
#include "model/stars/StarType.hpp"

namespace screens {

namespace {
constexpr int32_t kFlame = 0;
constexpr int32_t kSpark = 1;
}  // namespace

TPowderBox::TPowderBox() {
    for (int32_t colour = 0; colour < kColours; ++colour) {
        const bool spark = model::IsSparkColor(colour) || colour == kBlankSpark;
        table_[static_cast<size_t>(colour)] =
            model::TKayakuWork::Create(spark ? kSpark : kFlame, colour);
    }
}

model::TKayakuWork& TPowderBox::Entry(int32_t colour) {
    const bool inside = colour >= 0 && colour < kColours;
    // Colour 12 gives entry 10, so the index stays inside the table; a write through the reference
    // then changes the blank spark.
    return table_[static_cast<size_t>(inside ? colour : kBlankSpark)];
}

const model::TKayakuWork& TPowderBox::Entry(int32_t colour) const {
    return const_cast<TPowderBox*>(this)->Entry(colour);
}

std::optional<model::TKayakuWork> TPowderBox::CarryingPowder() const {
    const std::optional<int32_t> colour = CarryingColour();
    if (!colour) return std::nullopt;
    // Returns a copy, which later slider moves do not change.
    return Entry(*colour);
}

void TPowderBox::Carry(int32_t colour) {
    taken_.reset();
    carried_ = colour;
}

void TPowderBox::Take(int32_t colour) {
    carried_.reset();
    taken_ = colour;
}

void TPowderBox::Drop() {
    carried_.reset();
    taken_.reset();
}

bool LimitsSparkColours(int32_t starKind) {
    using model::TStarType;
    for (const TStarType kind : {TStarType::STAR_KAKEBOSHI, TStarType::STAR_SAKIWARI,
                                 TStarType::STAR_BUNPO, TStarType::STAR_LANCE}) {
        if (starKind == static_cast<int32_t>(kind)) return true;
    }
    return false;
}

TPowderBox::PickResult TPowderBox::Pick(int32_t colour, bool sparkPage, int32_t starKind,
                                        const std::array<int32_t, 2>& sparkSlots) {
    // Tested before any colour: whichever picture is clicked, a taken powder just goes back, and
    // picking up a new one needs another click.
    if (taken_) {
        taken_.reset();
        return PickResult::PutBackTaken;
    }
    if (carried_ && *carried_ == colour) {
        carried_.reset();
        return PickResult::PutBack;
    }
    const bool slotsFull = sparkSlots[0] != kBlankSpark && sparkSlots[1] != kBlankSpark;
    // With slots 6 and 8, colour 9 is refused while 6 and 8 still pass. One blank slot lets any
    // colour through.
    if (LimitsSparkColours(starKind) && sparkPage && slotsFull && colour != sparkSlots[0] &&
        colour != sparkSlots[1]) {
        // The powder carried before the refused exchange is no longer carried either.
        carried_.reset();
        return PickResult::Refused;
    }
    Carry(colour);
    return PickResult::PickedUp;
}

}  // namespace screens
