#include "platform/core/Rounding.hpp"

#include <cfenv>
#include <cmath>
#include <limits>

namespace platform {

int32_t RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    // nearbyint follows the current rounding mode; the default mode is to-nearest-even, but we
    // do not rely on what a caller left behind.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(saved);
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

}  // namespace platform
