/*
 * Reads the program's registry values and applies them to paths held as code page 932 bytes. The
 * constructor treats its three values as a unit: if one cannot be read, Reset leaves no CD
 * directory and ApplyCdDir changes nothing. The default background is separate from that state and
 * is read afresh on each call.
 */
#include "engine/settings/DataPaths.hpp"

#include <filesystem>
#include <system_error>

#include "engine/base/NightScenes.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/Text.hpp"

namespace settings {

namespace {
namespace reg = platform::registry;

// Path buffers hold 256 bytes with the terminating NUL.
constexpr size_t kPathBuffer = 256;

std::string Clip(std::string s, size_t maxBytes) {
    return platform::text::TruncateCp932(s, maxBytes);
}
}  // namespace

DataPaths::DataPaths() {
    std::error_code ec;
    startDirectory_ =
        Clip(platform::text::ToCp932(std::filesystem::current_path(ec).string()), kPathBuffer - 2);

    uint32_t loadMode = 0;
    std::string install;
    std::string cd;
    if (reg::QueryDword(kProductKey, "LoadMode", loadMode) != reg::Status::Ok ||
        reg::QueryString(kProductKey, "Install Dir", install, kPathBuffer) != reg::Status::Ok ||
        reg::QueryString(kProductKey, "CD Dir", cd, kPathBuffer) != reg::Status::Ok) {
        Reset();
        return;
    }
    // LoadMode is stored inverted: a set bit there turns the CD directory off for its category, so
    // 0x1 gives the mask 0xFFFFFFFE.
    categoryMask_ = ~loadMode;
    cdDirectory_ = platform::text::ToCp932(cd);
}

void DataPaths::Reset() {
    categoryMask_ = 0xFFFFFFFFu;
    cdDirectory_.clear();
}

void DataPaths::ApplyCdDir(std::string& path, uint32_t categories) const {
    if ((categoryMask_ & categories) == 0 || cdDirectory_.empty()) return;
    // No separator is added between the two parts, and the result is cut to 255 bytes.
    path = Clip(cdDirectory_ + path, kPathBuffer - 1);
}

DefaultBackground ReadDefaultBackground() {
    DefaultBackground result;
    uint32_t value = 0;
    if (reg::QueryDword(kProductKey, "DefaultBG", value) == reg::Status::Ok) {
        // 0x00010006 splits into sky level 1 and background 6.
        result.skyLevel = static_cast<int32_t>(value >> 16);
        result.backgroundIndex = static_cast<int32_t>(value & 0xFFFF);
    }
    if (result.skyLevel < 0 || result.skyLevel > 2) result.skyLevel = 1;
    if (engine::FindNightScene(result.backgroundIndex) == nullptr) {
        result.backgroundIndex = engine::kDefaultBackground;
    }
    return result;
}

// The mask keeps a negative background out of the sky level's half: -1 is stored as 0xFFFF, which
// the reader replaces with the default.
void WriteDefaultBackground(int32_t backgroundIndex, int32_t skyLevel) {
    const uint32_t value =
        (static_cast<uint32_t>(backgroundIndex) & 0xFFFF) | (static_cast<uint32_t>(skyLevel) << 16);
    (void)reg::SetDword(kProductKey, "DefaultBG", value);
}

}  // namespace settings
