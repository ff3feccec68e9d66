// The screen saver's settings: the key beside the product's key (its path followed directly by
// "ScreenSaver") in the settings store, read only.
#pragma once

#include <cstdint>
#include <string>

namespace showscreens {

// "Software\TESSAVANT\Zentora Series　LumivarScreenSaver".
[[nodiscard]] std::string SaverKey();

// The message of run modes 18 and 19: two lines and the seconds from one start of the message to
// the next. Values that cannot be read keep their defaults.
struct SaverSettings {
    SaverSettings();

    std::string line1 = "VELMARA";  // Shift-JIS
    std::string line2 = "SORBEL";
    int32_t pauseSeconds = 10;
};

}  // namespace showscreens
