// The folder clean-up of the workshops: the engine's set-piece files (".tmp" in the program's
// "data" folder) and the set-piece working copies (".sk~").
#pragma once

#include <filesystem>
#include <string_view>

namespace model {

// Deletes every regular file directly in `folder` whose name ends in `extension` (ASCII letters
// compared without case; "x.sk~" matches ".sk~", "x.sk~1" and "x.tmp.bak" do not), read-only ones
// too. Never recurses, never follows a symbolic link, never changes the current directory. Gives
// the number of files deleted; a missing folder deletes nothing.
int DeleteFilesByExt(const std::filesystem::path& folder, std::string_view extension);

}  // namespace model
