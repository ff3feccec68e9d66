// The default names the workshops propose, checked against what the player has now: the shells of
// the asset's warehouse, in game mode the market's shells, and the programmes of the programme
// warehouse with the files of the mode's programme folder.
#pragma once

#include <cstdint>
#include <string>

namespace model {

// base + n for a shell of `type` (0-3, 5), n counting up from the warehouse's count of that type
// + 1, skipping names the warehouse (and in GameMode 2 the market) holds.
[[nodiscard]] std::string NewTamaName(int32_t type);
// "プログラム" + n above the programme warehouse's count, skipping names in use and names whose
// programme file lies in the mode's programme folder.
[[nodiscard]] std::string NewProgramName();

}  // namespace model
