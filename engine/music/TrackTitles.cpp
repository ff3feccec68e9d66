/*
 * Builds the display text of a track from its title and a number of leading blanks. Data disc
 * titles come from the shared records table and only their blanks are kept here, while the music
 * disc's table holds both. In either case the track number less the disc's first track is the
 * index, so the order of the entries is what ties a title to its track.
 */
#include "engine/music/TrackTitles.hpp"

#include <array>
#include <span>
#include <string_view>

#include "model/records/TrackTitles.hpp"

namespace engine {
namespace {

// A title and the blanks before it.
struct Title {
    // Must not be negative, as it is cast to size_t for the string's length.
    int32_t blanks;
    std::string_view text;
};

// The blanks before each title of the data disc's tracks 2 to 23, whose titles are the ones the
// programme workshop lists too.
constexpr std::array<int32_t, records::kDataDiscTrackTitles.size()> kDataDiscBlanks{
    5, 3, 6, 2, 3, 3, 3, 3, 1, 4, 4, 0, 4, 4, 4, 4, 4, 0, 1, 4, 3, 2};

// Tracks 1 to 30 of the game's music disc.
constexpr Title kMusicDiscTitles[] = {
    {7, "桜"},
    {4, "桃タンゴ"},
    {6, "宝船"},
    {6, "予感"},
    {2, "そよ風の行方"},
    {3, "太平洋紀行"},
    {1, "納涼大花火音頭"},
    {0, "ガムランDEクワッ！"},
    {2, "浜辺のラムネ"},
    {2, "Heat Up Jam"},
    {0, "Wasteland Drive"},
    {0, "倭人たちのサンバ"},
    {0, "Rhythm the Mass"},
    {3, "Romantica"},
    {1, "炎の大応援合戦"},
    {4, "朱色通り"},
    {7, "風"},
    {3, "古城の彩り"},
    {5, "雪の花"},
    {3, "White Monks"},
    {1, "夜霧のカヤーニ"},
    {3, "Warmhearted"},
    {4, "Night Air"},
    {5, "花物語"},
    {1, "水面（みなも）"},
    {2, "うらしま２号"},
    {2, "竜宮城の一夜"},
    {1, "Halebopper '97"},
    {3, "Waxy Star"},
    {6, "幻影"},
};
constexpr int32_t kMusicDiscFirstTrack = 1;

std::string Lookup(std::span<const Title> titles, int32_t firstTrack, int32_t track) {
    const int32_t index = track - firstTrack;
    // The index is signed so that track 0 gives −1 and is caught here; track 2 gives index 1, four
    // blanks and its title.
    if (index < 0 || index >= static_cast<int32_t>(titles.size())) return kNoTrackTitle;
    const Title& t = titles[static_cast<size_t>(index)];
    return std::string(static_cast<size_t>(t.blanks), ' ') + std::string(t.text);
}

}  // namespace

std::string TitledTrack(int32_t discKind, int32_t track) {
    if (discKind == kDiscGameData) {
        const std::string_view title = records::DataDiscTrackTitle(track);
        // Has to come before the index is used: an empty title is the only sign that the track
        // lies outside the table.
        if (title.empty()) return kNoTrackTitle;
        const auto index = static_cast<size_t>(track - records::kDataDiscFirstTrack);
        return std::string(static_cast<size_t>(kDataDiscBlanks[index]), ' ') + std::string(title);
    }
    if (discKind == kDiscGameMusic) return Lookup(kMusicDiscTitles, kMusicDiscFirstTrack, track);
    return kNoTrackTitle;
}

}  // namespace engine
