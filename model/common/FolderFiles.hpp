// The files of a warehouse folder that a warehouse reads: every regular file with one extension,
// and the links among them that lead nowhere, which are named rather than passed over.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "model/common/DamagedFile.hpp"

namespace model {

// The regular files (or links to one) of `folder` whose extension is `extension` (".prg", any
// case), in name order. A symbolic link of that extension that leads to no file (its target is
// gone, or it loops) is appended to `failures` as UnreadReason::BrokenLink; anything else
// (folders, devices) is left alone.
[[nodiscard]] std::vector<std::filesystem::path> FolderFiles(
    const std::filesystem::path& folder, std::string_view extension,
    std::vector<WarehouseLoadFailure>& failures);

}  // namespace model
