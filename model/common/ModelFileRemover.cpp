#include "model/common/ModelFileRemover.hpp"

#include <system_error>

#include "platform/core/Fs.hpp"

namespace model {
namespace stdfs = std::filesystem;

bool RemoveModelFile(const stdfs::path& path) {
    std::error_code ec;
    if (path.empty() || !stdfs::exists(stdfs::symlink_status(path, ec))) return true;
    // The owner-write bit is what marks a file the player protected, for root as well.
    if (platform::fs::IsReadOnly(path)) {
        ShowDeleteFailure(path, FileFailure::ReadOnly);
        return false;
    }
    (void)stdfs::remove(path, ec);
    if (!ec) return true;
    ShowDeleteFailure(path, FileFailure::CannotRemove);
    return false;
}

}  // namespace model
