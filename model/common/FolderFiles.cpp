/*
 * Sorts matching entries into readable files and dead links in one pass, then orders both lists by
 * name, since directory iteration promises no order.
 */
#include "model/common/FolderFiles.hpp"

#include <algorithm>
#include <system_error>

#include "platform/core/Text.hpp"

namespace model {

namespace stdfs = std::filesystem;

std::vector<stdfs::path> FolderFiles(const stdfs::path& folder, std::string_view extension,
                                     std::vector<WarehouseLoadFailure>& failures) {
    std::vector<stdfs::path> files;
    std::vector<stdfs::path> broken;
    std::error_code ec;
    // A folder that cannot be opened gives an empty result and adds no failure; an error part-way
    // keeps what was found so far.
    for (stdfs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const stdfs::path& path = it->path();
        if (!platform::text::EqualsNoCaseUtf8(path.extension().string(), extension)) continue;
        std::error_code fileError;
        // This test follows links, so a link to a regular file is listed like the file itself.
        if (it->is_regular_file(fileError)) {
            files.push_back(path);
            continue;
        }
        std::error_code linkError;
        std::error_code targetError;
        // exists follows the link and is false for a missing target or a loop; a link to a folder
        // exists and is left out of both lists.
        if (it->is_symlink(linkError) && !stdfs::exists(path, targetError)) {
            broken.push_back(path);
        }
    }
    std::sort(files.begin(), files.end());
    std::sort(broken.begin(), broken.end());
    for (const stdfs::path& path : broken) {
        failures.push_back({path, "a link that leads to no file", UnreadReason::BrokenLink, {}});
    }
    return files;
}

}  // namespace model
