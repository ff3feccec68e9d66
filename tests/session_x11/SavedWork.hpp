// What the session finds in the files the game wrote: read back with the game's own readers, so
// a check names stars and counts as the player saw them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace session {

// Star name → how many of it.
using StarCounts = std::map<std::string, int32_t>;

// The file in `folder` named `stem` with `extension` in any case ("myshow.PRG" for
// ("myshow", ".prg")), or nullopt.
[[nodiscard]] std::optional<std::filesystem::path> FileIn(const std::filesystem::path& folder,
                                                          const std::string& stem,
                                                          const std::string& extension);

struct StockStar {
    std::string name;
    std::vector<int32_t> layerColours;  // outermost first
};
// The stars of a star stock file (.str); empty when it cannot be read.
[[nodiscard]] std::vector<StockStar> StockStars(const std::filesystem::path& file);

// The stars of a shell file (.srb); `read` false when it cannot be read.
[[nodiscard]] StarCounts ShellStars(const std::filesystem::path& file, bool& read);

struct SetPieceFile {
    bool read = false;
    StarCounts stars;
    int32_t vertices = 0;
    int32_t fuses = 0;
};
[[nodiscard]] SetPieceFile ReadSetPiece(const std::filesystem::path& file);

struct ProgrammeFile {
    bool read = false;
    std::string error;
    int32_t cdTrack = 0;
    std::vector<std::string> shells;  // the launches' shell names, in file order
};
[[nodiscard]] ProgrammeFile ReadProgramme(const std::filesystem::path& file);

}  // namespace session
