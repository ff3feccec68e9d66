/*
 * TextOf builds the message from the path and the reason, and the two public functions add only
 * the caption and icon, so a save and a delete that fail for the same reason show the same
 * sentence.
 */
#include "model/common/FileFailureBoxes.hpp"

#include <string>

#include "platform/core/Dialog.hpp"

namespace model {

namespace {

std::string TextOf(const std::filesystem::path& path, FileFailure why) {
    switch (why) {
        case FileFailure::ReadOnly:
            return path.string() + "は読取専用ファイルです。";
        case FileFailure::CannotOpen:
            return path.string() + "は開けません。";
        case FileFailure::CannotRemove:
            return path.string() + "は削除できません。";
    }
    // Reached only for a value outside the enum; the box then still names the file.
    return path.string();
}

}  // namespace

void ShowSaveFailure(const std::filesystem::path& path, FileFailure why) {
    const auto icon = why == FileFailure::ReadOnly ? platform::dialog::Icon::Information
                                                   : platform::dialog::Icon::Error;
    platform::dialog::MessageBox(TextOf(path, why), "書き込みエラー", platform::dialog::Buttons::Ok,
                                 icon);
}

// Unlike in a save, a read-only file gets the error icon here too.
void ShowDeleteFailure(const std::filesystem::path& path, FileFailure why) {
    platform::dialog::MessageBox(TextOf(path, why), "削除エラー", platform::dialog::Buttons::Ok,
                                 platform::dialog::Icon::Error);
}

}  // namespace model
