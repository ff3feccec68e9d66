// The advisor of the key-mode manager of this load, for the key-mode screens that let him
// comment; null while no manager exists. The manager (keymodes/) provides it.
#pragma once

#include "showscreens/keybase/Advisor.hpp"

namespace showscreens {

[[nodiscard]] Advisor* CurrentAdvisor();

}  // namespace showscreens
