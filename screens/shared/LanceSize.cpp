/*
 * Converts by exact comparison in both directions. The two tables must stay in step; the -9999 of
 * an unknown word turns into an empty name.
 */
#include "screens/shared/LanceSize.hpp"

namespace screens {

int16_t LanceSizeToNumber(std::string_view text) {
    if (text == "小") return 3;
    if (text == "中") return 10;
    if (text == "大") return 30;
    return -9999;
}

std::string LanceSizeName(int32_t size) {
    switch (size) {
        case 3:
            return "小";
        case 10:
            return "中";
        case 30:
            return "大";
        default:
            return {};
    }
}

}  // namespace screens
