// The palettes' date texts from the model's date-time values (days since 1899-12-30 local time,
// the time of day as the fraction).
#pragma once

#include <string>

namespace screens {

// "yy/mm/dd hh:nn", e.g. "24/01/09 07:05".
[[nodiscard]] std::string FormatShellDate(double dateTime);
// "h:nn am/pm yy/m/d", e.g. "7:05 pm 24/1/9" (12-hour clock: 0:30 is "12:30 am").
[[nodiscard]] std::string FormatProgramDate(double dateTime);

}  // namespace screens
