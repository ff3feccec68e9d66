// The one way the model tells the player about files it could not read: a damaged file is kept
// for the player as a ".bak" beside it and a warning box says what happens instead; files a
// folder read had to leave out are named together in one box.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// How the damaged file is kept: moved aside (the game starts that file again) or copied (the file
// stays in place until the game next writes it).
enum class KeepDamaged { Move, Copy };

// Keeps `path` as path + ".bak" and shows the warning (caption "ファイル読込みエラー")
// path + "を読み込めませんでした。" + `instead`, and on a new line where the copy is, when it
// could be kept. False when the copy could not be kept; the warning then says `ifNotKept` in
// place of `instead` where one is given (a writer that gives up says so).
bool ReportDamagedFile(const std::filesystem::path& path, std::string_view instead,
                       KeepDamaged keep, std::string_view ifNotKept = {});

// A file of a folder that could not be taken in, and why.
struct WarehouseLoadFailure {
    std::filesystem::path path;
    std::string reason;
};

// One warning box (caption "ファイル読込みエラー") naming every file, one a line under
// "次のファイルは読み込めませんでした。"; none when there are none.
void ReportUnreadFiles(const std::vector<WarehouseLoadFailure>& failures);

}  // namespace model
