#include "model/bridge/EngineBridge.hpp"

#include <string>
#include <system_error>
#include <utility>

#include "model/bridge/ShowTree.hpp"
#include "model/common/CommonUtilities.hpp"
#include "model/common/DeleteFilesByExt.hpp"
#include "model/common/ModelFileWriter.hpp"
#include "model/records/RecordCodes.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Library.hpp"

namespace model::bridge {

namespace {

using platform::library::Library;

// The engine's exports and the evaluation library's two that the bridge calls.
using SorbelMainFn = int32_t (*)(int32_t runMode);
using SetConfigurationFn = int32_t (*)(int32_t fireworks, int32_t sound, int32_t gameDisc);
using SetProgramFn = int32_t (*)(ShowRequest* request);
using GetExplosionTimeFn = int32_t (*)(int32_t doukasen, int32_t sizeCode);
using GetCommentNumberFn = int32_t (*)(const ShowRequest* request);

ShowQualities g_qualities;
SetPieceConverter g_converter;
AfterShowHook g_afterShow;

[[nodiscard]] bool IsSetPiece(const TSorbelTama& shell) { return shell.type == TTamaType::Shikake; }

// The set piece's file for a single launch: its working copy when there is one, else its file in
// the warehouse folder it lies in.
[[nodiscard]] std::filesystem::path SingleSetPieceSource(const TSorbelTama& piece) {
    const std::filesystem::path working = GetTempDir() / (piece.name + ".sk~");
    std::error_code error;
    if (std::filesystem::exists(working, error)) return working;
    return PathIn(piece.FilesFolder(), piece.name + ".sks");
}

// A set piece whose name can be no file name has no file to burn: the launch says so, as for
// any set-piece file that cannot be opened, and ends.
[[nodiscard]] bool SetPieceNameUsable(const TSorbelTama& piece) {
    if (IsUsableName(piece.name)) return true;
    ShowCannotOpen(piece.name + ".sks");
    return false;
}

// The engine's graph files of the request's set pieces, which only its show reads.
void RemoveGraphFiles(const ShowRequest& request) {
    for (int32_t e = 0; e < request.numberEntry && request.pEntry != nullptr; ++e) {
        const ShowEntry& entry = request.pEntry[e];
        for (int32_t i = 0; i < entry.numberLaunch && entry.pLaunch != nullptr; ++i) {
            if (entry.pLaunch[i].shikakeNo == 0) continue;
            std::error_code ignored;
            std::filesystem::remove(EngineGraphFilePath(entry.pLaunch[i].shikakeNo), ignored);
        }
    }
}

// Entry fields every operation shares: the user as author.
void FillCommon(ShowTree& tree) { tree.SetAuthor(UserName); }

// Slot i of the caller's array becomes launch i, at x 0 and time 0.
ShowOutcome LaunchSlots(std::span<TSorbelTama* const> shellSlots, ShowKind kind, bool titled) {
    ShowTree tree(kind, shellSlots.size());
    FillCommon(tree);
    if (titled) tree.SetTitle(UserName);
    for (size_t i = 0; i < shellSlots.size(); ++i) (void)tree.SetShell(i, shellSlots[i]);
    return RunEngine(tree.Request());
}

// The single launch of a shell: false (nothing to show) without a record; a set piece's graph
// file is written as set piece 1.
[[nodiscard]] ShowOutcome BuildSingleLaunch(ShowTree& tree, TSorbelTama* shell) {
    if (!tree.SetShell(0, shell)) return ShowOutcome::NothingToShow;
    if (IsSetPiece(*shell)) {
        tree.Launch(0).shikakeNo = 1;
        if (!SetPieceNameUsable(*shell)) return ShowOutcome::SetPieceFailed;
        if (!ConvertSetPieceFile(SingleSetPieceSource(*shell), EngineGraphFilePath(1))) {
            return ShowOutcome::SetPieceFailed;
        }
    }
    return ShowOutcome::Shown;
}

}  // namespace

void SetShowQualities(ShowQualities qualities) { g_qualities = qualities; }
ShowQualities GetShowQualities() { return g_qualities; }

void SetSetPieceConverter(SetPieceConverter converter) { g_converter = std::move(converter); }

bool ConvertSetPieceFile(const std::filesystem::path& source,
                         const std::filesystem::path& destination) {
    if (!g_converter) {
        // Without the set-piece model no graph can be written, and a show without its set piece
        // would only look like success.
        platform::dialog::MessageBox("仕掛花火を準備できません。", "打ち上げエラー",
                                     platform::dialog::Buttons::Ok, platform::dialog::Icon::Error);
        return false;
    }
    return g_converter(source, destination);
}

void DeleteShowScratch(bool workingCopies) {
    (void)DeleteFilesByExt(ProgramFilePath("data"), ".tmp");
    if (workingCopies) (void)DeleteFilesByExt(GetTempDir(), ".sk~");
}

std::filesystem::path EngineGraphFilePath(int32_t n) {
    return PathIn(platform::fs::ProgramFolder(), "data\\shikake" + std::to_string(n) + ".tmp");
}

void SetAfterShowHookForTest(AfterShowHook hook) { g_afterShow = std::move(hook); }

int32_t GetBurstDelay(int32_t doukasen, int32_t size) {
    const Library gradex = Library::Load("Gradex.dll");
    if (!gradex.loaded()) return 0;
    const auto getExplosionTime =
        reinterpret_cast<GetExplosionTimeFn>(gradex.Symbol("GetExplosionTime"));
    if (getExplosionTime == nullptr) return 0;
    return getExplosionTime(doukasen, records::SizeCode(size));
}

ShowOutcome RunEngine(ShowRequest* request) {
    // The engine opens its files by paths relative to the program folder.
    const platform::fs::ScopedCurrentDirectory inProgram(platform::fs::ProgramFolder());
    Library engine = Library::Load("Sorb_Dll.dll");
    if (!engine.loaded()) return ShowOutcome::EngineMissing;
    const auto sorbelMain = reinterpret_cast<SorbelMainFn>(engine.Symbol("SorbelMain"));
    const auto setProgram = reinterpret_cast<SetProgramFn>(engine.Symbol("SetProgram"));
    const auto setConfiguration =
        reinterpret_cast<SetConfigurationFn>(engine.Symbol("SetConfiguration"));
    if (sorbelMain == nullptr || setProgram == nullptr || setConfiguration == nullptr) {
        return ShowOutcome::EngineMissing;  // the library unloads with `engine`
    }
    (void)setConfiguration(g_qualities.fireworks, g_qualities.sound, IsGameDiscPresent() ? 1 : 0);
    (void)setProgram(request);
    (void)sorbelMain(0);
    if (g_afterShow) g_afterShow(*request, engine);
    engine.Unload();
    RemoveGraphFiles(*request);
    return ShowOutcome::Shown;
}

bool RunOpening() {
    const platform::fs::ScopedCurrentDirectory inProgram(platform::fs::ProgramFolder());
    Library engine = Library::Load("Sorb_Dll.dll");
    if (!engine.loaded()) return false;
    const auto sorbelMain = reinterpret_cast<SorbelMainFn>(engine.Symbol("SorbelMain"));
    if (sorbelMain == nullptr) return false;  // the library unloads with `engine`
    (void)sorbelMain(1);
    return true;
}

ShowOutcome LaunchShell(TSorbelTama* shell, ShowKind kind) {
    ShowTree tree(kind, 1);
    FillCommon(tree);
    if (shell != nullptr) tree.SetTitle(shell->name);
    const ShowOutcome built = BuildSingleLaunch(tree, shell);
    if (built != ShowOutcome::Shown) return built;
    return RunEngine(tree.Request());
}

ShowOutcome LaunchKeyShells(std::span<TSorbelTama* const, 16> shellSlots) {
    return LaunchSlots(shellSlots, ShowKind::KeyLaunch, true);
}

ShowOutcome LaunchRandomShells(std::span<TSorbelTama* const, 40> shellSlots) {
    return LaunchSlots(shellSlots, ShowKind::RandomLaunch, false);
}

int32_t CommentAndLaunchShell(TSorbelTama* shell) {
    ShowTree tree(ShowKind::Scored5, 1);
    FillCommon(tree);
    if (shell != nullptr) tree.SetTitle(shell->name);
    if (BuildSingleLaunch(tree, shell) != ShowOutcome::Shown) return 0;
    int32_t comment = 0;
    {
        // Asked before the engine is loaded, so the comment never depends on the show.
        const Library gradex = Library::Load("Gradex.dll");
        const auto getCommentNumber =
            gradex.loaded()
                ? reinterpret_cast<GetCommentNumberFn>(gradex.Symbol("GetCommentNumber"))
                : nullptr;
        if (getCommentNumber != nullptr) comment = getCommentNumber(tree.Request());
    }
    (void)RunEngine(tree.Request());
    return comment;
}

bool BuildProgramLaunches(ShowTree& tree, std::span<const ProgramLaunch> entries) {
    int32_t setPieces = 0;
    for (size_t i = 0; i < entries.size() && i < tree.LaunchCount(); ++i) {
        const ProgramLaunch& entry = entries[i];
        tagSorbel& launch = tree.Launch(i);
        (void)tree.SetShell(i, entry.shell);
        launch.x = entry.x;
        launch.y = 0;
        launch.z = 0;
        const int32_t at = entry.time * 100 / 5;  // ticks of 0.2 s → 1/100 s
        TSorbelTama* shell = entry.shell;
        if (shell == nullptr || shell->type == TTamaType::Uchidashi || IsSetPiece(*shell)) {
            launch.time = at;
        } else {
            // Launched early by the burst delay, so the burst falls on the programme time.
            launch.time = at - GetBurstDelay(shell->doukasen, shell->size) / 10;
        }
        if (shell != nullptr && IsSetPiece(*shell)) {
            launch.shikakeNo = ++setPieces;
            if (!SetPieceNameUsable(*shell)) return false;
            // The programme keeps a working copy of each of its set pieces.
            if (!ConvertSetPieceFile(GetTempDir() / (shell->name + ".sk~"),
                                     EngineGraphFilePath(setPieces))) {
                return false;
            }
        }
    }
    return true;
}

ShowOutcome LaunchProgram(const ProgramShow& programme, ShowKind kind) {
    if (programme.entries.empty()) return ShowOutcome::NothingToShow;
    ShowTree tree(kind, programme.entries.size());
    FillCommon(tree);
    tree.SetTitle(programme.name);
    tree.SetMusic(programme.cdTrack);
    if (!BuildProgramLaunches(tree, programme.entries)) return ShowOutcome::SetPieceFailed;
    return RunEngine(tree.Request());
}

}  // namespace model::bridge
