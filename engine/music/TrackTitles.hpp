// The titles of the music tracks the control panel and the key modes show, by disc kind, and the
// track lengths by which the game's music disc is recognised.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

// Kinds of disc in the drive, as the music player tells them.
inline constexpr int32_t kDiscNone = 0;
inline constexpr int32_t kDiscGameData = 1;   // the game's data disc: music from track 2
inline constexpr int32_t kDiscGameMusic = 8;  // the game's 30-track music disc
inline constexpr int32_t kDiscOtherAudio = 32;

// Shown for no track, or a track without a title.
inline constexpr const char* kNoTrackTitle = "     なし";
// Followed directly by the track number on discs without titles.
inline constexpr const char* kTrackLabelPrefix = "   トラック";

// The whole seconds of tracks 1 to 30 of the game's music disc, compared exactly.
inline constexpr std::array<int32_t, 30> kMusicDiscTrackSeconds = {
    212, 187, 243, 198, 226, 251, 204, 179, 233, 218, 195, 262, 207, 241, 189,
    229, 174, 247, 214, 201, 236, 193, 258, 222, 185, 244, 209, 231, 197, 266};

// The title of `track` on a disc of `discKind` 1 or 8, blanks in front included, so that it sits
// in its display field; the no-track title for a track outside the disc's table. UTF-8.
[[nodiscard]] std::string TitledTrack(int32_t discKind, int32_t track);

}  // namespace engine
