// The main program's float → integer rounding: to the nearest integer, halves to the even one.
#pragma once

#include <cstdint>

namespace platform {

// Values beyond the 32-bit range saturate; NaN gives 0.
[[nodiscard]] int32_t RoundHalfEven(double value);

}  // namespace platform
