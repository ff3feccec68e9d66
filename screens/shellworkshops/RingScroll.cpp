/*
 * Converts scroll positions to rings, marker places and label texts, without any state.
 */
#include "screens/shellworkshops/RingScroll.hpp"

namespace screens {

int32_t TRingScroll::MarkerLeft(int32_t position, int32_t minimum, int32_t maximum) {
    if (maximum == minimum) return kMarkerStart;
    // Multiplies before the integer division: position 3 in 0 to 4 gives 120 / 4 + 22 = 52.
    return position * kMarkerTravel / (maximum - minimum) + kMarkerStart;
}

int32_t TRingScroll::RingAt(int32_t position, int32_t viewSide) {
    if (position <= 0) return 0;
    return viewSide == 1 ? 2 * position : 2 * position - 1;
}

// Both rings of a pair share a position: 3 and 4 give 2.
int32_t TRingScroll::PositionOf(int32_t ring) { return (ring + 1) / 2; }

std::string TRingScroll::CurrentCaption(int32_t position) { return std::to_string(position + 1); }

std::string TRingScroll::TotalCaption(int32_t pairs) {
    return "/    " + std::to_string(pairs + 1) + "段";
}

}  // namespace screens
