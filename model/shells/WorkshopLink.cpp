/*
 * Defines two workshop variables: a size that starts empty and a screen state that starts at 0.
 */
#include "model/shells/WorkshopLink.hpp"

namespace model {

std::optional<int32_t> WorkTamaSize;
int32_t ScreenState = 0;

}  // namespace model
