// The ring scroll bar of the round-shell workshop's single-layer view. Its position p runs from 0
// (the equator ring) to the layer's number of ring pairs; position p > 0 stands for the p-th ring
// pair, of which the shown hemisphere's ring is the current one. A marker under the ring picture
// follows the position.
#pragma once

#include <cstdint>
#include <string>

namespace screens {

struct TRingScroll {
    // The marker's left edge in its group at position 0, and how far it travels over the whole
    // range, pixels.
    static constexpr int32_t kMarkerStart = 22;
    static constexpr int32_t kMarkerTravel = 40;

    // position × 40 div (max - min) + 22; 22 when the range is empty.
    [[nodiscard]] static int32_t MarkerLeft(int32_t position, int32_t minimum, int32_t maximum);
    // Ring 0 for position 0; else 2 × position on the near side (view side 1), 2 × position - 1
    // on the far side.
    [[nodiscard]] static int32_t RingAt(int32_t position, int32_t viewSide);
    // The position that shows a ring: (ring + 1) div 2.
    [[nodiscard]] static int32_t PositionOf(int32_t ring);
    // The current-ring label: position + 1.
    [[nodiscard]] static std::string CurrentCaption(int32_t position);
    // The total label for a layer of `pairs` ring pairs: "/    " followed by pairs + 1 and "段".
    [[nodiscard]] static std::string TotalCaption(int32_t pairs);
};

}  // namespace screens
