// The data disc's track titles as the programme workshop lists them and as the show's panel and key
// modes show them: both read one table, so every title has one spelling.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "engine/music/TrackTitles.hpp"
#include "model/programmes/ProgramTables.hpp"
#include "model/records/TrackTitles.hpp"

namespace {

// The panel's title without the blanks that place it in its field.
std::string PanelTitle(int32_t discKind, int32_t track) {
    const std::string shown = engine::TitledTrack(discKind, track);
    const size_t first = shown.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : shown.substr(first);
}

TEST(TrackTitlesTest, TheWorkshopAndTheShowNameEveryDataDiscTrackAlike) {
    for (int32_t track = 2; track <= 23; ++track) {
        const std::string_view title = records::DataDiscTrackTitle(track);
        ASSERT_FALSE(title.empty()) << track;
        EXPECT_EQ(PanelTitle(engine::kDiscGameData, track), title) << track;
    }
    for (size_t i = 0; i < model::DiscTrackTitles.size(); ++i) {
        const auto track = static_cast<int32_t>(i) + records::kDataDiscFirstTrack;
        EXPECT_EQ(model::DiscTrackTitles[i], PanelTitle(engine::kDiscGameData, track)) << track;
    }
    // The game mode's pieces 1 to 5 are tracks 2 to 6.
    for (size_t k = 1; k < model::GameMusicTitles.size(); ++k) {
        const auto track = static_cast<int32_t>(k) + 1;
        EXPECT_EQ(model::GameMusicTitles[k], PanelTitle(engine::kDiscGameData, track)) << k;
    }
    EXPECT_EQ(model::DiscTrackTitles[1], "VJQ Dance");
    EXPECT_TRUE(records::DataDiscTrackTitle(1).empty());
    EXPECT_TRUE(records::DataDiscTrackTitle(24).empty());
}

// Two titles that differ only in case are one title spelled two ways.
TEST(TrackTitlesTest, NoTitleIsSpelledTwoWaysOnEitherDisc) {
    std::vector<std::string> titles;
    for (int32_t track = 0; track <= 31; ++track) {
        for (const int32_t disc : {engine::kDiscGameData, engine::kDiscGameMusic}) {
            const std::string t = PanelTitle(disc, track);
            if (t != "なし") titles.push_back(t);
        }
    }
    titles.insert(titles.end(), model::DiscTrackTitles.begin(), model::DiscTrackTitles.end());
    for (const std::string& a : titles) {
        for (const std::string& b : titles) {
            if (QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) ==
                0) {
                EXPECT_EQ(a, b);
            }
        }
    }
}

}  // namespace
