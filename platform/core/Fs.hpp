// Paths, files and folders. Every path the game writes Windows-style goes through Resolve.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform::fs {

// Where the user's writable state lives: $LUMIVAR_HOME, else $XDG_CONFIG_HOME/lumivar, else
// ~/.config/lumivar. Created if missing.
[[nodiscard]] std::filesystem::path HomeFolder();

// The program folder: $LUMIVAR_PROGRAM_DIR, else the folder of the running executable.
[[nodiscard]] std::filesystem::path ProgramFolder();

// A private per-user temporary folder (mode 0700), created if missing. Clean-ups that delete
// every file of a kind there touch only our own files.
[[nodiscard]] std::filesystem::path TempFolder();

// Turns a Windows-style path in Shift-JIS ("DATA\\BMP\\a.BMP") into an OS path: UTF-8, '/'
// separators, each component matched case-insensitively (ASCII letters) against what exists on
// disk. Components that do not exist keep the given spelling. A leading '\\' or '/' makes the
// path absolute; otherwise it is relative to `base` (the first overload: the current directory,
// returning a relative path). "." and ".." are kept as they are.
[[nodiscard]] std::filesystem::path Resolve(std::string_view windowsPathCp932);
[[nodiscard]] std::filesystem::path Resolve(std::string_view windowsPathCp932,
                                            const std::filesystem::path& base);

// One version of a file or folder: its identity, size and change times. A rewrite, a replacement
// (also by an atomic write) or a removal gives another stamp; a missing path has the all-zero
// stamp. For caches of what a file says.
struct FileStamp {
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modifiedNs = 0, changedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
[[nodiscard]] FileStamp StampOf(const std::filesystem::path& path);

// The whole file, or nullopt when it cannot be opened or read.
[[nodiscard]] std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path);

// Writes a temporary file beside `target`, flushes it to disk and renames it over the target.
// On any failure the temporary file is removed, the target stays as it was and false returns.
[[nodiscard]] bool WriteFileAtomic(const std::filesystem::path& target,
                                   std::span<const uint8_t> bytes);

// Removes from `folder` (not below it) the temporary files that WriteFileAtomic leaves when its
// process is killed half-way; a temporary of another process still running stays. Nothing else
// is touched. This process's own temporaries go too, so call it at start-up, before it writes.
// Returns how many were removed.
int RemoveUnfinishedWrites(const std::filesystem::path& folder);

// True when the file exists and may not be written: no owner-write permission bit (checked on
// the bits so that it holds for root too), or access(W_OK) refuses.
[[nodiscard]] bool IsReadOnly(const std::filesystem::path& path);

// False when a name cannot safely become one path component: empty, "." or "..", or holding
// '/', '\\' or a NUL.
[[nodiscard]] bool IsNameUsableAsPath(std::string_view utf8Name);

// Changes the current directory for its lifetime and always restores the previous one.
class ScopedCurrentDirectory {
  public:
    explicit ScopedCurrentDirectory(const std::filesystem::path& folder);
    ~ScopedCurrentDirectory();
    ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
    ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

    // True when the change succeeded (otherwise the current directory was left unchanged).
    [[nodiscard]] bool ok() const { return ok_; }

  private:
    std::filesystem::path previous_;
    bool ok_ = false;
};

}  // namespace platform::fs
