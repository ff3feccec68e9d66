// The programmes' tables: music titles of the game mode, music pictures, the game disc's track
// titles, and the signature that starts a current programme file and a set-piece file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/programmes/ProgramMusic.hpp"

namespace model {

// The contest pieces' titles by music index (entry 0 empty).
extern const std::array<std::string, kLastContestMusic + 1> GameMusicTitles;
// By music index; the picture is "Data\Bmp\Program\" + name + ".bmp".
extern const std::array<std::string, kMusicChosenTrack + 1> ProgramPictureNames;
// The game disc's tracks 2 to 20 as the programme workshop lists them, index 0 to 18, spelled as
// records::kDataDiscTrackTitles spells them for the show.
extern const std::array<std::string, 19> DiscTrackTitles;

inline constexpr std::array<uint8_t, 16> FileSignature = {
    0x01, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x01, 0x02, 0x05, 0x06, 0xFF, 0x08, 0x02, 0x03, 0x06, 0x37};

// "Data\Bmp\Program\" + ProgramPictureNames[index] + ".bmp"; an index outside the table is taken
// as kMusicNone.
[[nodiscard]] std::string ProgramPictureFile(int32_t index);

}  // namespace model
