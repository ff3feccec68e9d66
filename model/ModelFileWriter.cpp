/*
 * Writes a whole model file through one call and returns how it went: a read-only target brings up
 * a message box and is left alone, while a failed write only returns Failed, without a message.
 */
#include "model/ModelFileWriter.hpp"

#include <string>

#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"

namespace model {

WriteResult WriteModelFile(const std::filesystem::path& target, std::span<const uint8_t> bytes) {
    if (platform::fs::IsReadOnly(target)) {
        platform::dialog::MessageBox(target.string() + "は読取専用ファイルです。", "書き込みエラー",
                                     platform::dialog::Buttons::Ok,
                                     platform::dialog::Icon::Information);
        return WriteResult::ReadOnly;
    }
    return platform::fs::WriteFileAtomic(target, bytes) ? WriteResult::Written
                                                        : WriteResult::Failed;
}

}  // namespace model
