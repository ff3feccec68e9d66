// The one way the model writes its files: a read-only target is reported and left alone, any
// other target is replaced whole through a temporary file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "model/common/FileFailureBoxes.hpp"

namespace model {

// Written; ReadOnly: refused, the player told (RefuseReadOnly); Failed: not written, nobody told
// yet; Refused: not written, the player already told why in a box of its own.
enum class WriteResult { Written, ReadOnly, Failed, Refused };

// A read-only target gets the save-failure box (ShowSaveFailure, FileFailure::ReadOnly) and
// nothing is written.
// True, after that box, when the target exists and is read-only; a writer that
// does more than write one file (a shell also writes its thumbnail) asks this first.
[[nodiscard]] bool RefuseReadOnly(const std::filesystem::path& target);

[[nodiscard]] WriteResult WriteModelFile(const std::filesystem::path& target,
                                         std::span<const uint8_t> bytes);

// The save-failure box for a file that could not be written (ShowSaveFailure,
// FileFailure::CannotOpen); the file on disk is still the one from before.
void ShowCannotSave(const std::filesystem::path& path);

// The message box path + "は開けません。" (an error box, OK only, no caption) for a file that
// could not be opened to be read.
void ShowCannotOpen(const std::filesystem::path& path);

}  // namespace model
