/*
 * These are thin wrappers that put the model's fixed answers and Japanese messages on top of the
 * platform's file and dialog calls.
 */
#include "model/common/CommonUtilities.hpp"

#include <string>

#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"

namespace model {

int32_t ScreenBitsPerPixel() { return 8; }

// Joining an empty path only adds the closing separator, so callers can append a file name as
// plain text.
std::filesystem::path GetTempDir() { return platform::fs::TempFolder() / ""; }

std::optional<std::vector<uint8_t>> OpenFileStream(const std::filesystem::path& path) {
    auto bytes = platform::fs::ReadFile(path);
    if (!bytes) {
        platform::dialog::MessageBox(path.string() + "は開けません。", "",
                                     platform::dialog::Buttons::Ok, platform::dialog::Icon::Error);
    }
    return bytes;
}

void ShowInvalidFileMessage() {
    platform::dialog::MessageBox("このファイルは、有効な｢ルミナーレ｣ファイルではありません。",
                                 "ファイル読込みエラー", platform::dialog::Buttons::Ok,
                                 platform::dialog::Icon::None);
}

}  // namespace model
