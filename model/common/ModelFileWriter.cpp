/*
 * Funnels model file writes through one read-only test and one atomic replacement. WriteModelFile
 * shows a box only for a read-only target; when it returns Failed the caller still has to tell the
 * player, for example through ShowCannotSave.
 */
#include "model/common/ModelFileWriter.hpp"

#include <string>

#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"

namespace model {

bool RefuseReadOnly(const std::filesystem::path& target) {
    if (!platform::fs::IsReadOnly(target)) return false;
    ShowSaveFailure(target, FileFailure::ReadOnly);
    return true;
}

void ShowCannotSave(const std::filesystem::path& path) {
    ShowSaveFailure(path, FileFailure::CannotOpen);
}

void ShowCannotOpen(const std::filesystem::path& path) {
    platform::dialog::MessageBox(path.string() + "は開けません。", "",
                                 platform::dialog::Buttons::Ok, platform::dialog::Icon::Error);
}

WriteResult WriteModelFile(const std::filesystem::path& target, std::span<const uint8_t> bytes) {
    // The test comes first because replacing a file through a temporary one need not respect the
    // old file's read-only mark.
    if (RefuseReadOnly(target)) return WriteResult::ReadOnly;
    return platform::fs::WriteFileAtomic(target, bytes) ? WriteResult::Written
                                                        : WriteResult::Failed;
}

}  // namespace model
