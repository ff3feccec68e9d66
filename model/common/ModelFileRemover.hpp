// The one way the model removes a file that a player deletes: what cannot be removed is reported
// and stays, so a delete never looks done when the file would bring the entry back.
#pragma once

#include <filesystem>

namespace model {

// True when nothing is left at `path`: it was removed, or nothing was there. False, after an error
// box (caption "削除エラー"), when it stays: a read-only file gets path +
// "は読取専用ファイルです。", any other the system refuses to remove gets path +
// "は削除できません".
[[nodiscard]] bool RemoveModelFile(const std::filesystem::path& path);

// The error box path + "は削除できません" (caption "削除エラー") for what could not be removed.
void ShowCannotRemove(const std::filesystem::path& path);

}  // namespace model
