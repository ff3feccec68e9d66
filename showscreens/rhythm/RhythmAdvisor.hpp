// The advisor of the key-mode manager running the rhythm screens (none in a screen on its own).
#pragma once

#include <cstdint>

#include "showscreens/keybase/CurrentAdvisor.hpp"

namespace showscreens {

inline void Advise(int32_t balloon, int32_t message) {
    if (Advisor* advisor = CurrentAdvisor()) {
        advisor->SetBalloon(balloon);
        advisor->SetMessage(message);
    }
}

}  // namespace showscreens
