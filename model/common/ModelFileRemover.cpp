#include "model/common/ModelFileRemover.hpp"

#include <string>
#include <system_error>

#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"

namespace model {
namespace stdfs = std::filesystem;

namespace {

void ShowRemoveError(const std::string& text) {
    platform::dialog::MessageBox(text, "削除エラー", platform::dialog::Buttons::Ok,
                                 platform::dialog::Icon::Error);
}

}  // namespace

void ShowCannotRemove(const stdfs::path& path) {
    ShowRemoveError(path.string() + "は削除できません");
}

bool RemoveModelFile(const stdfs::path& path) {
    std::error_code ec;
    if (path.empty() || !stdfs::exists(stdfs::symlink_status(path, ec))) return true;
    // The owner-write bit is what marks a file the player protected, for root as well.
    if (platform::fs::IsReadOnly(path)) {
        ShowRemoveError(path.string() + "は読取専用ファイルです。");
        return false;
    }
    (void)stdfs::remove(path, ec);
    if (!ec) return true;
    ShowCannotRemove(path);
    return false;
}

}  // namespace model
