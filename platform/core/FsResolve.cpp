// Windows-style paths of the game to OS paths, matched case-insensitively against the disk.
#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Fs.hpp"
#include "platform/core/Text.hpp"

namespace platform::fs {
namespace stdfs = std::filesystem;

namespace {

bool Exists(const stdfs::path& p) {
    std::error_code ec;
    return stdfs::symlink_status(p, ec).type() != stdfs::file_type::not_found && !ec;
}

// The name of the entry of `folder` that equals `name` ignoring ASCII case; the exact spelling
// wins, then the first in byte order, so the choice is the same on every run.
std::optional<std::string> FindEntry(const stdfs::path& folder, const std::string& name) {
    if (Exists(folder / name)) return name;
    std::error_code ec;
    stdfs::directory_iterator it(folder.empty() ? stdfs::path(".") : folder, ec);
    if (ec) return std::nullopt;
    std::optional<std::string> best;
    for (const stdfs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::string entry = it->path().filename().string();
        if (!text::EqualsNoCaseUtf8(entry, name)) continue;
        if (!best || entry < *best) best = std::move(entry);
    }
    return best;
}

}  // namespace

stdfs::path Resolve(std::string_view windowsPathCp932, const stdfs::path& base) {
    std::string path = text::ToUtf8(windowsPathCp932);
    std::replace(path.begin(), path.end(), '\\', '/');

    const bool absolute = !path.empty() && path.front() == '/';
    const bool trailingSlash = !path.empty() && path.back() == '/';
    stdfs::path result = absolute ? stdfs::path("/") : base;
    bool onDisk = true;  // false once a component was not found: nothing below it exists

    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string component = path.substr(start, end - start);
        start = end + 1;
        if (component.empty()) continue;  // repeated or leading separators
        if (component == "." || component == ".." || !onDisk) {
            result /= component;
            continue;
        }
        if (std::optional<std::string> found = FindEntry(result, component)) {
            result /= *found;
        } else {
            result /= component;
            onDisk = false;
        }
    }
    if (trailingSlash && !result.empty() && result.has_filename()) result /= "";
    return result;
}

stdfs::path Resolve(std::string_view windowsPathCp932) {
    return Resolve(windowsPathCp932, stdfs::path());
}

}  // namespace platform::fs
