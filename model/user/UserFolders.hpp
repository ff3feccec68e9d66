// The places of the user's data: the users' folders and the free-mode
// warehouses, the mode byte and the programme format flag. Every folder is an absolute OS path;
// names become path components only after IsUsableName accepts them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/common/ProgramFolder.hpp"

namespace model {

// The main program's mode byte.
enum class TGameMode : uint8_t {
    Unloaded = 0,  // at load and at exit
    ApprenticeTest = 1,
    Game = 2,  // story mode
    Free = 3,
};

// Process-wide: the current user's name (UTF-8) and the folders built from it.
extern std::string UserName;
extern std::filesystem::path UserDataFolder;
extern std::filesystem::path GameUsersFolder;
extern std::filesystem::path FreeWarehouseRoot;
extern std::filesystem::path FreeProgramRoot;
extern std::filesystem::path FreeStarRoot;
extern std::filesystem::path UserFolder;
extern std::filesystem::path UserDataPath;
extern std::filesystem::path GameWarehouseFolder;
extern std::filesystem::path MarketFolder;
extern std::filesystem::path GameProgramFolder;
extern std::filesystem::path GameStarFolder;
extern std::filesystem::path StarSokoPath;
extern std::filesystem::path StarShopPath;
extern std::filesystem::path GameStarPictureFolder;
extern std::filesystem::path FreeWarehouseFolder;
extern std::filesystem::path FreeProgramFolder;
extern std::filesystem::path FreeStarPath;
extern std::filesystem::path FreeStarPictureFolder;
extern TGameMode GameMode;
// 1 for the current programme format, 0 while an older programme file is read.
extern uint8_t FileFormatFlag;

// The unit's initial state: every path and the user name empty, FileFormatFlag 1, GameMode 0.
void ResetUserFolders();

void SetGameMode(TGameMode mode);

// The folders of the current mode: the game-mode ones in GameMode 2, the free-mode ones otherwise.
[[nodiscard]] const std::filesystem::path& ModeWarehouseFolder();
[[nodiscard]] const std::filesystem::path& ModeProgramFolder();
[[nodiscard]] const std::filesystem::path& ModeStarPath();
[[nodiscard]] const std::filesystem::path& ModeStarPictureFolder();

// Star files and their picture folders: a free-mode user's star file "<user>の星倉庫.str" keeps
// its pictures in "<user>_BMP" beside it; any other star file (a game-mode stock, "StarSoko.str")
// in "GameStar" beside it.
inline constexpr std::string_view kGameStarPictureFolderName = "GameStar";
[[nodiscard]] std::string FreeStarFileName(std::string_view user);
[[nodiscard]] std::string FreeStarPictureFolderName(std::string_view user);
// The picture folder of the stars in `starFile`, by the rule above.
[[nodiscard]] std::filesystem::path StarPictureFolderOf(const std::filesystem::path& starFile);

// True when a name (user, star, shell, programme) may become one file or folder name: not empty,
// not "." or "..", no path separator or NUL after conversion to UTF-8.
[[nodiscard]] bool IsUsableName(std::string_view utf8Name);

// Every folder the program keeps its own files in (the user's folders, the warehouses, the
// temporary folder, the program's "data" folder, the settings folder), each once; unset ones are
// left out.
[[nodiscard]] std::vector<std::filesystem::path> OwnFileFolders();

// A folder a dialog chose, as the disk names it: absolute, "." and ".." and symbolic links
// resolved, ending with a separator like the folder globals. Empty stays empty.
[[nodiscard]] std::filesystem::path RealFolder(const std::filesystem::path& folder);

// The program folder and the common folders below it ("UserData" with "Game", "Sorbel",
// "Program" and "Star"), each created when missing. False when a folder cannot be made.
// The first overload takes the program folder from the platform.
[[nodiscard]] bool SetupDataFolders();
[[nodiscard]] bool SetupDataFolders(const std::filesystem::path& programFolder);

// The folders of UserName. A user without a folder is asked whether to add the name; Cancel
// creates nothing and gives false. An unusable name gives false without a question. A folder
// that cannot be made is reported by its path; false.
[[nodiscard]] bool SetupUserFolders();

// Deletes a folder and everything in it; symbolic links are removed, never followed.
bool DeleteFolderTree(const std::filesystem::path& folder);

// Deletes the folder of the user `name`, which must be a direct child of GameUsersFolder: the
// user record "UserData.dat" first, and only once it is gone the rest of the folder. The current
// directory is never changed. False when the name is unusable or nothing was deleted, and, after
// the player was told (RemoveModelFile, ShowDeleteFailure), when the record or the folder stays.
bool DeleteUser(std::string_view name);

// True when the users' folder holds a folder (not a link) of that name.
[[nodiscard]] bool UserFolderExists(std::string_view name);

}  // namespace model
