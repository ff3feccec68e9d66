/*
 * Holds the tables of titles and picture names and turns a picture index into a bitmap path. The
 * tables are filled during static initialization, so static initializers elsewhere must not rely
 * on them.
 */
#include "model/programmes/ProgramTables.hpp"

#include "model/records/TrackTitles.hpp"

namespace model {

namespace {
std::string DiscTitle(int32_t track) { return std::string(records::DataDiscTrackTitle(track)); }
}  // namespace

// The game mode's five pieces are the disc's tracks 2 to 6.
const std::array<std::string, kLastContestMusic + 1> GameMusicTitles = {
    "", DiscTitle(2), DiscTitle(3), DiscTitle(4), DiscTitle(5), DiscTitle(6)};

const std::array<std::string, kMusicChosenTrack + 1> ProgramPictureNames = {
    "no", "prog1", "prog2", "prog3", "prog4", "prog5", "original"};

// Tracks 2 to 20 of the disc.
const std::array<std::string, 19> DiscTrackTitles = [] {
    std::array<std::string, 19> titles;
    for (size_t i = 0; i < titles.size(); ++i) {
        // Index 0 takes the first track, 2, and index 18 takes track 20.
        titles[i] = DiscTitle(records::kDataDiscFirstTrack + static_cast<int32_t>(i));
    }
    return titles;
}();

std::string ProgramPictureFile(int32_t index) {
    // Corrected before the lookup: -1 and 7 both become 0, which gives "no.bmp".
    if (index < 0 || index >= static_cast<int32_t>(ProgramPictureNames.size())) index = kMusicNone;
    return "Data\\Bmp\\Program\\" + ProgramPictureNames[index] + ".bmp";
}

}  // namespace model
