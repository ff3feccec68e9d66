/*
 * Answers three questions about a run mode by comparison alone, keeping no state: its show kind,
 * the mode to store, and whether sprites load at start.
 */
#include "engine/base/RunModes.hpp"

namespace engine {

// Given and stored modes can differ here: 9 yields the free show, its stored form 0 the request's
// kind.
int32_t ShowKindForRunMode(int32_t runMode, const ShowRequest* request) {
    if (runMode == run_mode::kShow) {
        return request != nullptr ? request->kind : show_kind::kFree;
    }
    if (IsSaverRunMode(runMode)) {
        // 17 (0x11) has bit 0 set and launches at random; 18 (0x12) plays the programme.
        return (runMode & run_mode::kSaverRandomBit) != 0 ? show_kind::kRandomLaunch
                                                          : show_kind::kProgramme;
    }
    if (runMode == run_mode::kKeyGames) return show_kind::kKeyLaunch;
    return show_kind::kFree;
}

int32_t StoredRunMode(int32_t givenRunMode) {
    if (givenRunMode == run_mode::kWindowOnly || givenRunMode == run_mode::kStoryMessage) {
        return run_mode::kBuiltinShows;
    }
    if (IsKeyGamesOverShow(givenRunMode)) return run_mode::kShow;
    return givenRunMode;
}

// Needs the given mode: 2 loads sprites, but its stored form 1 does not.
bool LoadsSpritesAtStart(int32_t givenRunMode) {
    switch (givenRunMode) {
        case run_mode::kShow:
        case run_mode::kWindowOnly:
        case run_mode::kStoryMessage:
        case run_mode::kKeyGames:
        case run_mode::kKeyGamesOverShow:
        case run_mode::kKeyGamesOverShowToo:
        case run_mode::kKeyGamesOverShowMusic:
        case run_mode::kKeyGamesOverShowMusicToo:
            return true;
        default:
            return IsSaverRunMode(givenRunMode);
    }
}

}  // namespace engine
