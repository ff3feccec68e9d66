// The one way the model tells the player about a file it could not read: the file is kept for
// the player as a ".bak" beside it, and a warning box says what happens instead.
#pragma once

#include <filesystem>
#include <string_view>

namespace model {

// How the damaged file is kept: moved aside (the game starts that file again) or copied (the file
// stays in place until the game next writes it).
enum class KeepDamaged { Move, Copy };

// Keeps `path` as path + ".bak" and shows the warning (caption "ファイル読込みエラー")
// path + "を読み込めませんでした。" + `instead`, and on a new line where the copy is, when it
// could be kept.
void ReportDamagedFile(const std::filesystem::path& path, std::string_view instead,
                       KeepDamaged keep);

}  // namespace model
