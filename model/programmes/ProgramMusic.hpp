// What a programme's music shows the player: its title and its picture, from the music index and
// CD track the programme keeps. One rule for the programme file, the programme warehouse, the
// timeline editor's music choice and the picture kept on saving.
#pragma once

#include <cstdint>
#include <string>

namespace model {

// Music indexes: none, the contest pieces of the game mode, and a track of the player's choice.
inline constexpr int32_t kMusicNone = 0;
inline constexpr int32_t kFirstContestMusic = 1;
inline constexpr int32_t kLastContestMusic = 5;
inline constexpr int32_t kMusicChosenTrack = 6;

struct ProgramMusicLook {
    std::string title;
    int32_t picture = kMusicNone;  // index of ProgramPictureNames
};

// The title of CD track `track`: its own title on the game disc (`gameDisc`), else "トラック" and
// the number.
[[nodiscard]] std::string CdTrackTitle(int32_t track, bool gameDisc);

// A contest piece: its title (GameMusicTitles) and picture; a chosen track: the track's title
// (none without a track) and the picture "original"; any other index: no title and the picture
// "no". `gameDisc` says the track was chosen from the game disc's titles.
[[nodiscard]] ProgramMusicLook LookOfMusic(int32_t musicIndex, int32_t cdTrack,
                                           bool gameDisc = false);

}  // namespace model
