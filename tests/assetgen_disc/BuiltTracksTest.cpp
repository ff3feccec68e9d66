// The music tracks of the disc folder the build makes, read by the game's CD audio device, and
// the rhythm game's timing files, read by the game's timing table, against the tracks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Fs.hpp"
#include "platform/media/CdAudio.hpp"
#include "showscreens/keywidgets/TrackLists.hpp"
#include "showscreens/rhythm/MusicTimingTable.hpp"
#include "tests/assetgen_disc/TrackAudio.hpp"
#include "tools/assetgen/DiscTrackPlan.hpp"

namespace cd = platform::cdaudio;
namespace disc = assetgen::disc;

namespace {

constexpr double kProgrammeChartSeconds = 120;  // a programme's first chart: 2:00
constexpr double kShortestNormal = 150;
constexpr double kLongestNormal = 210;
constexpr double kShortestLong = 240;

// The long versions and the tracks they lengthen ("Exhibition Long", "VJQ dance Long").
const std::map<int, int> kLongVersions{{19, 6}, {20, 3}};

constexpr int kFirstScoredTrack = 2;
constexpr int kLastScoredTrack = 6;

// The loudness (root mean square) of `seconds` from `from`.
double Loudness(const assetgen_disc_test::TrackAudio& audio, double from, double seconds) {
    const std::vector<float>& samples = audio.samples;
    const auto first = static_cast<size_t>(std::max(0.0, from) * audio.rate);
    const size_t last = std::min(samples.size(), first + static_cast<size_t>(seconds * audio.rate));
    double energy = 0;
    for (size_t i = first; i < last; ++i) energy += static_cast<double>(samples[i]) * samples[i];
    return last > first ? std::sqrt(energy / static_cast<double>(last - first)) : 0;
}

// The event scenes' tracks and how long the scenes run at the shipped 15 frames a second: the
// story (615 ticks of 1/15 s), the ending followed by the demo (301 ticks, then about 611
// frames) and the staff roll (1485 frames).
struct SceneTrack {
    const char* scene;
    int track;
    double seconds;
};
constexpr SceneTrack kSceneTracks[] = {
    {"story", 10, 41},
    {"ending and demo", 12, 61},
    {"staff roll", 13, 99},
};

class BuiltTracks : public ::testing::Test {
  protected:
    void SetUp() override {
        cd::SetDiscFolder(std::nullopt);
        ASSERT_TRUE(device.Open());
        ASSERT_TRUE(device.IsReady());
        for (int track = disc::kFirstTrack; track <= disc::kLastTrack; ++track)
            seconds[track] = device.TrackLengthFrames(track) / double{cd::kFramesPerSecond};
    }

    cd::CdAudioDevice device;
    std::map<int, double> seconds;
};

}  // namespace

TEST_F(BuiltTracks, EveryTrackOutlastsAChartAndTheLongVersionsOutlastTheirTracks) {
    for (const auto& [track, length] : seconds) {
        EXPECT_GE(length, kProgrammeChartSeconds) << "track " << track;
        // The file holds the music its plan lays out.
        EXPECT_NEAR(length, disc::PlanOfTrack(track).Seconds(), 0.1) << "track " << track;
        if (kLongVersions.contains(track)) {
            EXPECT_GE(length, kShortestLong) << "track " << track;
            EXPECT_GT(length, seconds[kLongVersions.at(track)]) << "track " << track;
        } else {
            EXPECT_GE(length, kShortestNormal) << "track " << track;
            EXPECT_LE(length, kLongestNormal) << "track " << track;
        }
    }
    for (const SceneTrack& s : kSceneTracks)
        EXPECT_GE(seconds[s.track], s.seconds) << s.scene << " on track " << s.track;
}

TEST_F(BuiltTracks, TimingWindowsHoldABeatAndEndInsideTheirTrack) {
    for (size_t position = 0; position < showscreens::TrackList0.size(); ++position) {
        const int track = showscreens::TrackList0[position];
        const auto bytes = platform::fs::ReadFile(platform::fs::ProgramFolder() / "data" /
                                                  ("mtt" + std::to_string(position) + ".txt"));
        ASSERT_TRUE(bytes) << "position " << position;
        showscreens::MusicTimingTable table;
        table.LoadFrom(*bytes);
        ASSERT_TRUE(table.FromFile()) << "position " << position;
        EXPECT_GT(table.WindowCount(), 40) << "position " << position;

        const disc::TrackPlan plan = disc::PlanOfTrack(track);
        const double beatMs = plan.beatSeconds * 1000;
        const double firstBeatMs = plan.startSeconds * 1000;
        const double trackMs = seconds[track] * 1000;
        for (int32_t i = 0; i < table.WindowCount(); ++i) {
            const showscreens::TimingWindow& w = table.Window(i);
            const double firstBeatInside = std::ceil((w.start - firstBeatMs) / beatMs);
            const double beat = firstBeatMs + firstBeatInside * beatMs;
            EXPECT_GE(w.start, 0) << "position " << position << " window " << i;
            EXPECT_LE(beat, w.end) << "position " << position << " window " << i;
            EXPECT_LE(w.end, trackMs) << "position " << position << " window " << i;
        }
        // The last window lies in the music's last bars, not far before its end.
        EXPECT_GT(table.Window(table.WindowCount() - 1).end, trackMs - 4 * plan.BarSeconds() * 1000)
            << "position " << position;
    }
}

// What the player hears marks the accents the scoring listens for: the 80 ms from each accent of
// tracks 2-6 sound clearly louder than the 80 ms a fifth of a second before it.
TEST_F(BuiltTracks, TheScoredTracksSoundTheirAccents) {
    for (int track = kFirstScoredTrack; track <= kLastScoredTrack; ++track) {
        const assetgen_disc_test::TrackAudio audio = assetgen_disc_test::DecodeTrack(track);
        ASSERT_FALSE(audio.samples.empty()) << "track " << track;
        const disc::TrackPlan plan = disc::PlanOfTrack(track);
        double onAccents = 0;
        double before = 0;
        for (const disc::Accent& a : plan.accents) {
            onAccents += Loudness(audio, a.seconds, 0.08);
            before += Loudness(audio, a.seconds - 0.2, 0.08);
        }
        EXPECT_GT(onAccents, 2 * before) << "track " << track;
    }
}
