// The one way the model tells the player about files it could not read: a damaged file is kept
// for the player as a ".bak" beside it and a warning box says what happens instead; files a
// folder read had to leave out are named together in one box, each with its reason.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// How the damaged file is kept: moved aside (the game starts that file again) or copied (the file
// stays in place until the game next writes it).
enum class KeepDamaged { Move, Copy };

// Where a damaged `path` is kept: path + ".bak", or when an earlier copy is already there
// path + ".bak2", ".bak3" ..., the first name that holds no earlier copy (a regular file); a
// name taken by anything else is returned as it is, and keeping the copy there then fails.
[[nodiscard]] std::filesystem::path AsideName(const std::filesystem::path& path);

// Keeps `path` under AsideName(path), earlier copies staying as they are, and shows the warning
// (caption "ファイル読込みエラー") path + "を読み込めませんでした。" + `instead`, and on a new
// line where the copy is, when it could be kept. False when the copy could not be kept; the
// warning then says `ifNotKept` in place of `instead` where one is given (a writer that gives up
// says so).
bool ReportDamagedFile(const std::filesystem::path& path, std::string_view instead,
                       KeepDamaged keep, std::string_view ifNotKept = {});

// Why a file of a folder was not taken into a warehouse.
enum class UnreadReason {
    Unreadable,  // it cannot be opened, or what it holds is damaged
    CutShort,    // it ends before what it announces
    BrokenLink,  // a symbolic link that leads to no file (gone, or a loop)
    WrongKind,   // a shell of a kind that does not belong in that list
    SameName,    // it reads whole, but the programme name is listed from another file
};

// A file of a folder that could not be taken in, and why: `reason` in the reader's own words,
// `kind` for the player, and for SameName the file that is listed under that name.
struct WarehouseLoadFailure {
    std::filesystem::path path;
    std::string reason;
    UnreadReason kind = UnreadReason::Unreadable;
    std::filesystem::path sameAs;
};

// A file whose reader failed with `error`: CutShort when the reader ran out of bytes, else
// Unreadable.
[[nodiscard]] WarehouseLoadFailure ReadFailure(const std::filesystem::path& path,
                                               std::string error);

// The box text: "次のファイルは一覧に入れませんでした。", then one line a file, its name and
// its reason; when a file gave a listed programme's name, a last line says which of them is
// listed. Empty when there are none.
[[nodiscard]] std::string UnreadFilesText(const std::vector<WarehouseLoadFailure>& failures);

// One warning box (caption "ファイル読込みエラー") of UnreadFilesText; none when there are none.
void ReportUnreadFiles(const std::vector<WarehouseLoadFailure>& failures);

}  // namespace model
