// The titles of the music tracks on the game's data disc, spelled once for every screen that names
// them: the programme workshop's music chooser and the show's control panel and key modes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace records {

// The disc's music starts at track 2.
inline constexpr int32_t kDataDiscFirstTrack = 2;

// Tracks 2 to 23 of the data disc, by track − kDataDiscFirstTrack.
inline constexpr std::array<std::string_view, 22> kDataDiscTrackTitles{
    "Beams",         "VJQ Dance",       "光景",           "Intellectual",
    "Exhibition",    "花道が行く",      "働くおやじ",     "江戸りんこ",
    "Unknown World", "You Win",         "Fanfare",        "ルミナシオン",
    "Opening",       "まち大会",        "地方大会",       "全国大会",
    "世界大会",      "Exhibition Long", "VJQ Dance Long", "桃タンゴ",
    "古城の彩り",    "竜宮城の一夜",
};

// The title of data-disc track `track`; empty outside tracks 2 to 23.
[[nodiscard]] constexpr std::string_view DataDiscTrackTitle(int32_t track) {
    const int32_t index = track - kDataDiscFirstTrack;
    if (index < 0 || index >= static_cast<int32_t>(kDataDiscTrackTitles.size())) return {};
    return kDataDiscTrackTitles[static_cast<size_t>(index)];
}

// The box that names a track that cannot be played: the song, its file on a line of its own (so
// that a long path never breaks the sentences around it), then what happens instead. The
// programme workshop's 再生 and the show say it alike.
inline constexpr std::string_view kPlaysOnWithoutMusic = "音楽なしで再生します。";
inline constexpr std::string_view kShowGoesOnWithoutMusic = "音楽なしで続けます。";

[[nodiscard]] inline std::string UnplayableTrackText(std::string_view song, std::string_view file,
                                                     std::string_view instead) {
    std::string text = "曲「";
    text.append(song).append("」を再生できません。\n次の音楽ファイルがないか、読み込めません。\n");
    text.append(file).append("\n").append(instead);
    return text;
}

}  // namespace records
