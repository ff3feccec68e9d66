/*
 * Fills the two message lines and the pause from the registry when the object is constructed; each
 * value is read on its own, so one failed read leaves only that field at its default.
 */
#include "showscreens/saver/SaverSettings.hpp"

#include "engine/settings/DataPaths.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/Text.hpp"

namespace showscreens {

namespace {
namespace reg = platform::registry;
constexpr size_t kLineBuffer = 256;  // bytes, with the terminating NUL
}  // namespace

std::string SaverKey() { return std::string(settings::kProductKey) + "ScreenSaver"; }

SaverSettings::SaverSettings() {
    const std::string key = SaverKey();
    std::string text;
    // One string serves both lines, so line1 is converted before the second read reuses it.
    if (reg::QueryString(key, "S_Line1", text, kLineBuffer) == reg::Status::Ok) {
        line1 = platform::text::ToCp932(text);
    }
    if (reg::QueryString(key, "S_Line2", text, kLineBuffer) == reg::Status::Ok) {
        line2 = platform::text::ToCp932(text);
    }
    uint32_t seconds = 0;
    if (reg::QueryDword(key, "BtweenTime", seconds) == reg::Status::Ok) {
        pauseSeconds = static_cast<int32_t>(seconds);
    }
}

}  // namespace showscreens
