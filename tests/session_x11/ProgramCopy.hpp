// A private program folder for one session: the game writes its players' data, its settings and
// its scratch files beside itself, so the session plays in a folder of its own and leaves the
// build's program folder as it was for every other test.
#pragma once

#include <filesystem>

namespace session {

// Makes `copy` anew from the program folder `shared`: links to its programs and libraries
// (never written), copies of its data folders, and no UserData/ (a first start).
void MakeProgramCopy(const std::filesystem::path& shared, const std::filesystem::path& copy);

}  // namespace session
