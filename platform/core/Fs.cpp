// Folders of the program and the user, the current directory and names that become paths.
#include "platform/core/Fs.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace platform::fs {
namespace stdfs = std::filesystem;

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

stdfs::path UserHome() {
    // An empty HOME counts as unset; the user database is asked next and the current directory
    // comes last.
    if (std::string home = Env("HOME"); !home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return stdfs::current_path();
}

void EnsureFolder(const stdfs::path& folder) {
    std::error_code ec;
    stdfs::create_directories(folder, ec);
}

}  // namespace

stdfs::path HomeFolder() {
    stdfs::path home;
    if (std::string v = Env("LUMIVAR_HOME"); !v.empty()) {
        home = v;
    } else if (std::string xdg = Env("XDG_CONFIG_HOME"); !xdg.empty() && xdg.front() == '/') {
        home = stdfs::path(xdg) / "lumivar";  // a relative XDG path is invalid and ignored
    } else {
        home = UserHome() / ".config" / "lumivar";
    }
    // A failed creation is not reported: the path is returned all the same, and the caller notices
    // only on using the folder.
    EnsureFolder(home);
    return home;
}

stdfs::path ProgramFolder() {
    if (std::string v = Env("LUMIVAR_PROGRAM_DIR"); !v.empty()) return v;
    std::error_code ec;
    const stdfs::path exe = stdfs::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    return stdfs::current_path(ec);
}

stdfs::path TempFolder() {
    const stdfs::path folder = HomeFolder() / "tmp";
    std::error_code ec;
    stdfs::create_directories(folder, ec);
    // Set at every call, because create_directories is subject to the umask and leaves the mode of
    // an existing folder alone.
    stdfs::permissions(folder, stdfs::perms::owner_all, stdfs::perm_options::replace, ec);
    return folder;
}

bool IsNameUsableAsPath(std::string_view utf8Name) {
    if (utf8Name.empty() || utf8Name == "." || utf8Name == "..") return false;
    // The length 3 is spelled out because a plain C string would end at the NUL and leave it out
    // of the search.
    return utf8Name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

ScopedCurrentDirectory::ScopedCurrentDirectory(const stdfs::path& folder) {
    std::error_code ec;
    previous_ = stdfs::current_path(ec);
    if (ec) return;  // without a place to return to, do not move
    // The current directory belongs to the whole process, so relative paths in other threads move
    // too, and nested instances must end in reverse order.
    stdfs::current_path(folder, ec);
    ok_ = !ec;
}

ScopedCurrentDirectory::~ScopedCurrentDirectory() {
    if (!ok_) return;
    // With an error code, a failed return, say to a folder deleted meanwhile, does not throw out
    // of the destructor.
    std::error_code ec;
    stdfs::current_path(previous_, ec);
}

}  // namespace platform::fs
