// The road from the main program to a show: each launch operation builds the show's record tree,
// loads the engine library "Sorb_Dll.dll" afresh, hands it the tree, runs the show modally, unloads
// the engine, removes the set pieces' graph files it wrote for the show and frees the tree. The
// callers hide and restore their own windows and delete the ".tmp" files of the program's "data"
// folder afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "model/records/ShowRecords.hpp"

namespace platform::library {
class Library;
}

namespace model {
class TSorbelTama;
class TProgram;
}  // namespace model

namespace model::bridge {

class ShowTree;

// What became of a launch operation.
enum class ShowOutcome {
    NothingToShow,  // no record could be built (a shell without stars, a programme without entries)
    EngineMissing,  // the engine could not be loaded or lacks an export: no show, no message
    SetPieceFailed,  // a set-piece file could not be converted: the operation ended before the show
    Shown,
};

// The user's fireworks and sound quality (0 high, 1 medium, 2 low) handed to every show. The
// owner of the user record keeps them current.
struct ShowQualities {
    int32_t fireworks = 0;
    int32_t sound = 1;
};
void SetShowQualities(ShowQualities qualities);
[[nodiscard]] ShowQualities GetShowQualities();

// Writes the fuse graph of the set-piece file `source` to `destination` (the engine's
// "data\shikake" N ".tmp"). False when the source cannot be opened; the writer reports that itself.
using SetPieceConverter = std::function<bool(const std::filesystem::path& source,
                                             const std::filesystem::path& destination)>;
// The set-piece model registers its converter; without one a set piece cannot be shown: the
// conversion reports it in a message box and fails.
void SetSetPieceConverter(SetPieceConverter converter);
bool ConvertSetPieceFile(const std::filesystem::path& source,
                         const std::filesystem::path& destination);
// The engine's graph file of the set piece numbered n: "data\shikake" n ".tmp" in the program
// folder, where the engine reads it.
[[nodiscard]] std::filesystem::path EngineGraphFilePath(int32_t n);
// Deletes what showing set pieces leaves behind: the engine's graph files ("*.tmp" in the
// program's data folder) and, with `workingCopies`, the set pieces' working copies ("*.sk~" in
// the temporary folder).
void DeleteShowScratch(bool workingCopies = true);

// Called after the show and before the engine is unloaded (tests look at the engine's state).
using AfterShowHook =
    std::function<void(const ShowRequest& request, const platform::library::Library& engine)>;
void SetAfterShowHookForTest(AfterShowHook hook);

// Burst delay in ms of a shell with this fuse charge and size in 号, asked of "Gradex.dll"
// (loaded for this call alone); 0 when the library or its export is missing.
[[nodiscard]] int32_t GetBurstDelay(int32_t doukasen, int32_t size);

// Loads the engine, SetConfiguration(qualities, game disc), SetProgram(request), SorbelMain(0),
// unloads it. The program folder is the current directory during the call.
ShowOutcome RunEngine(ShowRequest* request);

// The opening: loads the engine, SorbelMain(1), unloads it. False when the engine or its export
// is missing (the opening is then skipped without a message).
bool RunOpening();

// One shell or set piece; kind 7 (shell workshops), 9 (warehouse, set-piece workshop) or 5.
ShowOutcome LaunchShell(TSorbelTama* shell, ShowKind kind);
// Key launch (kind 12) of 16 slots and random launch (kind 11) of 40 slots; null slots are empty.
ShowOutcome LaunchKeyShells(std::span<TSorbelTama* const, 16> shellSlots);
ShowOutcome LaunchRandomShells(std::span<TSorbelTama* const, 40> shellSlots);
// The appraisal comment 1-18 of the shell from "Gradex.dll" (0 when it is missing or the shell
// has no stars), then the show of kind 5.
int32_t CommentAndLaunchShell(TSorbelTama* shell);

// --- programmes

// One programme entry as the bridge reads it.
struct ProgramLaunch {
    TSorbelTama* shell = nullptr;
    int32_t x = 0;     // -500..499
    int32_t time = 0;  // ticks of 0.2 s
};

// A programme as the bridge reads it.
struct ProgramShow {
    std::string name;  // UTF-8
    int32_t cdTrack = 0;
    std::span<const ProgramLaunch> entries;
};

// Launch i of the tree from programme entry i: the shell record, x, and the time in 1/100 s at
// which the shell must leave the mortar so that it bursts on the programme time (打出物 and set
// pieces at the programme time itself). Set pieces are numbered 1, 2, ... and their working copies
// (temporary folder + name + ".sk~") converted into "data\shikake" N ".tmp". False when a set-piece
// file could not be converted.
bool BuildProgramLaunches(ShowTree& tree, std::span<const ProgramLaunch> entries);

// A programme; kind 8 (programme workshop) or 10 (programme warehouse).
ShowOutcome LaunchProgram(const ProgramShow& programme, ShowKind kind);
ShowOutcome LaunchProgram(const TProgram& programme, ShowKind kind);

}  // namespace model::bridge
