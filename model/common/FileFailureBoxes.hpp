// The boxes that tell the player a file could not be saved or deleted. Every save and every delete
// of the model and the screens reports through these two, so one failure reads the same wherever
// it happens: the full path of the file, why it failed, and a caption naming what failed.
#pragma once

#include <filesystem>

namespace model {

// Why a file could not be written or removed.
enum class FileFailure {
    ReadOnly,      // path + "は読取専用ファイルです。"
    CannotOpen,    // path + "は開けません。" (the file or its folder cannot be written)
    CannotRemove,  // path + "は削除できません。"
};

// A save that failed: caption "書き込みエラー", OK only. A read-only target gets the information
// icon, any other failure the error icon.
void ShowSaveFailure(const std::filesystem::path& path, FileFailure why);

// A delete that failed, whether the file was to be removed or rewritten without the deleted
// entry: caption "削除エラー", the error icon, OK only.
void ShowDeleteFailure(const std::filesystem::path& path, FileFailure why);

}  // namespace model
