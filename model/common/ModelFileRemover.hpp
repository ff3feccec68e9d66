// The one way the model removes a file that a player deletes: what cannot be removed is reported
// and stays, so a delete never looks done when the file would bring the entry back.
#pragma once

#include <filesystem>

#include "model/common/FileFailureBoxes.hpp"

namespace model {

// True when nothing is left at `path`: it was removed, or nothing was there. False, after the
// delete-failure box (ShowDeleteFailure), when it stays: FileFailure::ReadOnly for a read-only
// file, FileFailure::CannotRemove for any other the system refuses to remove.
[[nodiscard]] bool RemoveModelFile(const std::filesystem::path& path);

}  // namespace model
