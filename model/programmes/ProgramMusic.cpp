/*
 * Turns a music index and a CD track into the title and picture index to show, taking contest
 * titles from a table and chosen tracks' titles from CdTrackTitle.
 */
#include "model/programmes/ProgramMusic.hpp"

#include "model/programmes/ProgramTables.hpp"
#include "model/records/TrackTitles.hpp"

namespace model {

std::string CdTrackTitle(int32_t track, bool gameDisc) {
    if (gameDisc) return std::string(records::DataDiscTrackTitle(track));
    return "トラック" + std::to_string(track);
}

ProgramMusicLook LookOfMusic(int32_t musicIndex, int32_t cdTrack, bool gameDisc) {
    if (musicIndex >= kFirstContestMusic && musicIndex <= kLastContestMusic) {
        // Picture numbers equal music indexes, so index 3 gives picture 3.
        return {GameMusicTitles[static_cast<size_t>(musicIndex)], musicIndex};
    }
    if (musicIndex == kMusicChosenTrack) {
        return {cdTrack >= 1 ? CdTrackTitle(cdTrack, gameDisc) : std::string(), kMusicChosenTrack};
    }
    return {std::string(), kMusicNone};
}

}  // namespace model
