/*
 * Holds the shared screen number, which starts at the hub.
 */
#include "model/common/ScreenState.hpp"

namespace model {

uint8_t ScreenState = kScreenHub;

}  // namespace model
