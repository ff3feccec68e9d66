// The one way the model writes its files: a read-only target is reported and left alone, any
// other target is replaced whole through a temporary file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace model {

enum class WriteResult { Written, ReadOnly, Failed };

// A read-only target gets the message box path + "は読取専用ファイルです。" (caption
// "書き込みエラー") and nothing is written.
// True, after the message box above, when the target exists and is read-only; a writer that
// does more than write one file (a shell also writes its thumbnail) asks this first.
[[nodiscard]] bool RefuseReadOnly(const std::filesystem::path& target);

[[nodiscard]] WriteResult WriteModelFile(const std::filesystem::path& target,
                                         std::span<const uint8_t> bytes);

// The message box path + "は開けません" (an error box, OK only) for a file that could not be
// opened or written; the file on disk is still the one from before.
void ShowCannotOpen(const std::filesystem::path& path);

}  // namespace model
