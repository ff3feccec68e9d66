/*
 * Walks one folder and counts only the removals that succeeded; a file that cannot be deleted is
 * passed over and the walk goes on.
 */
#include "model/common/DeleteFilesByExt.hpp"

#include <system_error>

#include "platform/core/Text.hpp"

namespace model {

int DeleteFilesByExt(const std::filesystem::path& folder, std::string_view extension) {
    namespace fs = std::filesystem;
    // Every name ends in an empty text, so without this test the whole folder would match.
    if (extension.empty()) return 0;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0;
    int deleted = 0;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        // This keeps the substr start from wrapping below zero, and spares a file named just
        // ".tmp".
        if (name.size() <= extension.size()) continue;
        if (!platform::text::EqualsNoCaseUtf8(
                std::string_view(name).substr(name.size() - extension.size()), extension)) {
            continue;
        }
        std::error_code typeError;
        // Links drop out here, before the permission change below, which would otherwise reach
        // through to their targets.
        if (!fs::is_regular_file(fs::symlink_status(path, typeError))) continue;
        std::error_code removeError;
        // Read-only files go too, as the clean-up deletes files of any attribute.
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, removeError);
        if (fs::remove(path, removeError)) ++deleted;
    }
    return deleted;
}

}  // namespace model
