// Which portrait the result screen shows beside a programme: one of the five contest
// craftsmen, the rival, or the player's own.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace showscreens {

// The programme authors of the game's contests (UTF-8), portraits 0-4.
inline constexpr std::array<std::string_view, 5> kContestAuthors{"星野竜造", "月島はな", "火村剛",
                                                                 "風間清", "雷堂鉄斎"};
// The rival's name, portrait 5; every other author gets portrait 6.
inline constexpr std::string_view kRivalAuthor = "Mr.ZELKA";
inline constexpr int32_t kRivalPortrait = 5;
inline constexpr int32_t kPlayerPortrait = 6;

// The portrait of an author given in Shift-JIS (exact match).
[[nodiscard]] int32_t PortraitIndex(std::string_view authorCp932);

}  // namespace showscreens
