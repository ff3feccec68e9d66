/*
 * Rebuilds a private program folder from the shared one, leaving out UserData, linking executables
 * and libraries and copying the rest.
 */
#include "tests/session_x11/ProgramCopy.hpp"

namespace session {

namespace fs = std::filesystem;

void MakeProgramCopy(const fs::path& shared, const fs::path& copy) {
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const fs::directory_entry& entry : fs::directory_iterator(shared)) {
        const fs::path name = entry.path().filename();
        if (name == "UserData") continue;
        const fs::path to = copy / name;
        if (entry.is_directory()) {
            fs::copy(entry.path(), to, fs::copy_options::recursive);
        } else if (entry.path().extension() == ".so" ||
                   (fs::status(entry.path()).permissions() & fs::perms::owner_exec) !=
                       fs::perms::none) {
            // The link stores its target as text, and a relative path would be resolved from
            // inside copy, so the absolute one is used.
            fs::create_symlink(fs::canonical(entry.path()), to);
        } else {
            fs::copy_file(entry.path(), to);
        }
    }
}

}  // namespace session
