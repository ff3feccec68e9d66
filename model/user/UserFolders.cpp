/*
 * Keeps the current user's name, the game mode and the folder paths as process-wide state, and
 * creates and deletes the folders behind them. SetupDataFolders must succeed first, since
 * SetupUserFolders builds on the roots it sets; UserName has to be filled in between. The Mode
 * functions then choose between the game and free-mode paths by GameMode. An empty path means that
 * a folder is not set up, and the functions that depend on it check for that.
 */
#include "model/user/UserFolders.hpp"

#include <algorithm>
#include <system_error>

#include "model/common/ModelFileRemover.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"

namespace model {
namespace stdfs = std::filesystem;

namespace {
// What a free-mode star file's name holds after the user's name.
constexpr std::string_view kFreeStarFileMark = "の星倉庫";
constexpr std::string_view kFreeStarPictureSuffix = "_BMP";
}  // namespace

std::string UserName;
stdfs::path UserDataFolder;
stdfs::path GameUsersFolder;
stdfs::path FreeWarehouseRoot;
stdfs::path FreeProgramRoot;
stdfs::path FreeStarRoot;
stdfs::path UserFolder;
stdfs::path UserDataPath;
stdfs::path GameWarehouseFolder;
stdfs::path MarketFolder;
stdfs::path GameProgramFolder;
stdfs::path GameStarFolder;
stdfs::path StarSokoPath;
stdfs::path StarShopPath;
stdfs::path GameStarPictureFolder;
stdfs::path FreeWarehouseFolder;
stdfs::path FreeProgramFolder;
stdfs::path FreeStarPath;
stdfs::path FreeStarPictureFolder;
TGameMode GameMode = TGameMode::Unloaded;
uint8_t FileFormatFlag = 1;

void ResetUserFolders() {
    UserName.clear();
    // ExeFolder is cleared too because SetupDataFolders sets it. A new path global has to join
    // this list, or it would outlive the reset.
    for (stdfs::path* p :
         {&ExeFolder, &UserDataFolder, &GameUsersFolder, &FreeWarehouseRoot, &FreeProgramRoot,
          &FreeStarRoot, &UserFolder, &UserDataPath, &GameWarehouseFolder, &MarketFolder,
          &GameProgramFolder, &GameStarFolder, &StarSokoPath, &StarShopPath, &GameStarPictureFolder,
          &FreeWarehouseFolder, &FreeProgramFolder, &FreeStarPath, &FreeStarPictureFolder}) {
        p->clear();
    }
    FileFormatFlag = 1;
    GameMode = TGameMode::Unloaded;
}

void SetGameMode(TGameMode mode) { GameMode = mode; }

// The Mode functions return references to the globals themselves. A reference kept across
// SetGameMode still names the former mode's folder, and its content changes when the folders are
// set up again.
const stdfs::path& ModeWarehouseFolder() {
    return GameMode == TGameMode::Game ? GameWarehouseFolder : FreeWarehouseFolder;
}
const stdfs::path& ModeProgramFolder() {
    return GameMode == TGameMode::Game ? GameProgramFolder : FreeProgramFolder;
}
const stdfs::path& ModeStarPath() {
    return GameMode == TGameMode::Game ? StarSokoPath : FreeStarPath;
}
const stdfs::path& ModeStarPictureFolder() {
    return GameMode == TGameMode::Game ? GameStarPictureFolder : FreeStarPictureFolder;
}

bool IsUsableName(std::string_view utf8Name) { return platform::fs::IsNameUsableAsPath(utf8Name); }

std::vector<stdfs::path> OwnFileFolders() {
    std::vector<stdfs::path> folders;
    auto add = [&folders](const stdfs::path& folder) {
        if (folder.empty()) return;
        // Adding an empty component gives each path a closing separator, so "/a/b" and "/a/b/"
        // become equal before the search for duplicates. The comparison is by text only; links are
        // not resolved.
        const stdfs::path normal = (folder / "").lexically_normal();
        if (std::find(folders.begin(), folders.end(), normal) == folders.end()) {
            folders.push_back(normal);
        }
    };
    for (const stdfs::path* folder :
         {&UserDataFolder, &FreeWarehouseRoot, &FreeProgramRoot, &FreeStarRoot, &UserFolder,
          &GameWarehouseFolder, &MarketFolder, &GameProgramFolder, &GameStarFolder,
          &GameStarPictureFolder, &FreeWarehouseFolder, &FreeProgramFolder,
          &FreeStarPictureFolder}) {
        add(*folder);
    }
    // FreeStarPath names a file, so its parent folder is added; when that is FreeStarRoot, the
    // duplicate check drops it.
    if (!FreeStarPath.empty()) add(FreeStarPath.parent_path());
    if (!ExeFolder.empty()) add(ProgramFilePath("data"));
    add(platform::fs::TempFolder());
    add(platform::fs::HomeFolder());
    return folders;
}

stdfs::path RealFolder(const stdfs::path& folder) {
    if (folder.empty()) return {};
    std::error_code ec;
    // The path is made absolute first because weakly_canonical may leave a relative path relative
    // when its first part does not exist. Missing parts at the end are accepted.
    stdfs::path real = stdfs::weakly_canonical(stdfs::absolute(folder, ec), ec);
    // When links cannot be resolved, the path is only tidied as text, so links may remain in the
    // result.
    if (ec) real = stdfs::absolute(folder, ec).lexically_normal();
    return real / "";
}

namespace {

// The folder `name` in `parent` (matched case-insensitively), created when missing; empty on
// failure. The result ends with a separator like the Windows folder globals did.
stdfs::path MakeFolder(const stdfs::path& parent, std::string_view name) {
    stdfs::path folder = PathIn(parent, name);
    std::error_code ec;
    if (!stdfs::is_directory(folder, ec)) {
        // create_directory makes a single level, so the parent has to exist already. Its return
        // value is not used, since it is also false for a folder that someone else made in the
        // meantime; the second look at the disk decides.
        stdfs::create_directory(folder, ec);
        if (ec || !stdfs::is_directory(folder, ec)) return {};
    }
    return folder / "";
}

void ShowCannotMakeFolder(const stdfs::path& folder) {
    platform::dialog::MessageBox(folder.string() + "を作成できません。", "フォルダ作成エラー",
                                 platform::dialog::Buttons::Ok, platform::dialog::Icon::Error);
}

}  // namespace

bool SetupDataFolders() { return SetupDataFolders(platform::fs::ProgramFolder()); }

bool SetupDataFolders(const stdfs::path& programFolder) {
    std::error_code ec;
    // An absolute path keeps all folders built from it valid when the current directory changes
    // later.
    const stdfs::path absolute = stdfs::absolute(programFolder, ec);
    if (ec) return false;
    ExeFolder = absolute.lexically_normal();
    // "/opt/app" ends in a file name and becomes "/opt/app/"; a path that already ends with a
    // separator stays as it is.
    if (ExeFolder.has_filename()) ExeFolder /= "";
    UserDataFolder = MakeFolder(ExeFolder, "UserData");
    if (UserDataFolder.empty()) return false;
    GameUsersFolder = MakeFolder(UserDataFolder, "Game");
    FreeWarehouseRoot = MakeFolder(UserDataFolder, "Sorbel");
    FreeProgramRoot = MakeFolder(UserDataFolder, "Program");
    FreeStarRoot = MakeFolder(UserDataFolder, "Star");
    // All four folders are tried before the result is formed, so after a failure the others may
    // exist and their globals be set.
    return !GameUsersFolder.empty() && !FreeWarehouseRoot.empty() && !FreeProgramRoot.empty() &&
           !FreeStarRoot.empty();
}

bool SetupUserFolders() {
    if (!IsUsableName(UserName) || GameUsersFolder.empty()) return false;
    std::error_code ec;
    const stdfs::path user = PathIn(GameUsersFolder, UserName);
    // The question comes before anything is created or assigned, so Cancel leaves both the disk
    // and the globals as they were.
    if (!stdfs::is_directory(user, ec)) {
        const auto answer = platform::dialog::MessageBox(
            "新たにユーザー名を追加しますか？", "ユーザー名の追加",
            platform::dialog::Buttons::OkCancel, platform::dialog::Icon::Question);
        if (answer != platform::dialog::Result::Ok) return false;
    }
    // Assigns the global even on failure, when it becomes empty, and tells the user which path
    // could not be made.
    const auto make = [](stdfs::path& folder, const stdfs::path& parent, std::string_view name) {
        folder = MakeFolder(parent, name);
        if (folder.empty()) ShowCannotMakeFolder(PathIn(parent, name));
        return !folder.empty();
    };
    // The order matters, as each parent must exist before its children. The chain stops at the
    // first failure: folders made up to then stay on the disk, and the globals further down keep
    // their former values.
    const bool made =
        make(UserFolder, GameUsersFolder, UserName) &&
        make(GameWarehouseFolder, UserFolder, "Sorbel") &&
        make(MarketFolder, GameWarehouseFolder, "itiba") &&
        make(GameProgramFolder, UserFolder, "Program") &&
        make(GameStarFolder, UserFolder, "Star") &&
        make(GameStarPictureFolder, GameStarFolder, kGameStarPictureFolderName) &&
        make(FreeWarehouseFolder, FreeWarehouseRoot, UserName + "の花火倉庫") &&
        make(FreeProgramFolder, FreeProgramRoot, UserName + "のプログラム倉庫") &&
        make(FreeStarPictureFolder, FreeStarRoot, FreeStarPictureFolderName(UserName));
    if (!made) return false;
    // These are paths of files, which are not created here. They are set only once all folders
    // exist.
    UserDataPath = PathIn(UserFolder, "UserData.dat");
    StarSokoPath = PathIn(GameStarFolder, "StarSoko.str");
    StarShopPath = PathIn(GameStarFolder, "StarShop.str");
    FreeStarPath = PathIn(FreeStarRoot, FreeStarFileName(UserName));
    return true;
}

std::string FreeStarFileName(std::string_view user) {
    return std::string(user).append(kFreeStarFileMark).append(".str");
}

std::string FreeStarPictureFolderName(std::string_view user) {
    return std::string(user).append(kFreeStarPictureSuffix);
}

stdfs::path StarPictureFolderOf(const stdfs::path& starFile) {
    const std::string fileName = starFile.filename().string();
    // The mark may stand anywhere in the file name and what follows it is ignored: "abcの星倉庫2.str"
    // leads to "abc_BMP" just as "abcの星倉庫.str" does. The disk is not consulted, so the folder need
    // not exist.
    const size_t mark = fileName.find(kFreeStarFileMark);
    return starFile.parent_path() / (mark != std::string::npos
                                         ? FreeStarPictureFolderName(fileName.substr(0, mark))
                                         : std::string(kGameStarPictureFolderName));
}

bool DeleteFolderTree(const stdfs::path& folder) {
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link to a folder is refused here instead of
    // being taken for the folder.
    const auto status = stdfs::symlink_status(folder, ec);
    if (ec || status.type() != stdfs::file_type::directory) return false;
    // On an error remove_all returns the largest unsigned value, which is also above 0, so ec has
    // to be checked as well.
    return stdfs::remove_all(folder, ec) > 0 && !ec;
}

bool DeleteUser(std::string_view name) {
    if (!IsUsableName(name) || GameUsersFolder.empty()) return false;
    const stdfs::path target = PathIn(GameUsersFolder, name);
    // Only a direct child of the users' folder, whatever the name spells.
    const stdfs::path users = GameUsersFolder.lexically_normal().parent_path();
    // GameUsersFolder ends with a separator, so its parent_path is the folder itself: "/u/Game/"
    // gives "/u/Game", the same as the parent of "/u/Game/abc".
    if (target.lexically_normal().parent_path() != users) return false;
    std::error_code ec;
    // A missing folder or a link ends here, before the user record is touched.
    if (stdfs::symlink_status(target, ec).type() != stdfs::file_type::directory) return false;
    // The user record goes first: while it stays the user is still there, so the rest of the
    // folder stays with it.
    if (!RemoveModelFile(PathIn(target, "UserData.dat"))) return false;
    if (DeleteFolderTree(target)) return true;
    // The record is already gone at this point, so what remains is a folder without
    // "UserData.dat", possibly with part of its content deleted.
    ShowDeleteFailure(target, FileFailure::CannotRemove);
    return false;
}

bool UserFolderExists(std::string_view name) {
    if (!IsUsableName(name) || GameUsersFolder.empty()) return false;
    std::error_code ec;
    // A missing entry or a failed look at the disk has another file type and gives false. A link
    // to a folder gives false too, although is_directory in SetupUserFolders follows it.
    return stdfs::symlink_status(PathIn(GameUsersFolder, name), ec).type() ==
           stdfs::file_type::directory;
}

}  // namespace model
