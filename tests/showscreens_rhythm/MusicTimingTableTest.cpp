// The timing table of a rhythm track: how hits against a window's points become credit, the score
// over the table's points, and a timing file that is missing, empty of points or damaged.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/Fs.hpp"
#include "platform/media/CdTracks.hpp"
#include "showscreens/keywidgets/KeySelectors.hpp"
#include "showscreens/rhythm/MusicTimingTable.hpp"

namespace showscreens {
namespace {

std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

MusicTimingTable Read(std::string_view text) {
    MusicTimingTable t;
    t.LoadFrom(Bytes(text));
    return t;
}

// One window of 3 points; top score 30, so the score is the window's credit × 10.
TEST(MusicTimingTable, CreditPeaksWhenHitsMeetThePointsAndFallsForEveryHitTooMany) {
    struct Case {
        int32_t hits;
        int32_t score;
    };
    for (const Case c : {Case{0, 0}, {2, 20}, {3, 30}, {4, 20}, {5, 10}, {6, 0}, {9, 0}}) {
        MusicTimingTable t = Read("30 8 1\n1000 2000 3 S5K0PX012\n");
        t.AddHits(1500, c.hits);
        EXPECT_EQ(t.ComputeScore(), c.score) << c.hits << " hits";
    }
}

TEST(MusicTimingTable, HitsLandInTheWindowOfTheirTimeOnly) {
    MusicTimingTable t = Read("100 9 2\n1000 2000 3 a\n3000 4000 3 b\n");
    EXPECT_EQ(t.ShellCount(), 9);
    EXPECT_EQ(t.TotalPoints(), 6);
    t.AddHits(999, 3);   // before the first window
    t.AddHits(2000, 3);  // its end is outside it
    t.AddHits(2500, 3);  // between the windows
    t.AddHits(5000, 3);  // after the last
    EXPECT_EQ(t.Hits(0) + t.Hits(1), 0);
    t.AddHits(1000, 3);
    t.AddHits(3999, 2);
    t.AddHits(3100, 2);
    EXPECT_EQ(t.Hits(0), 3);
    EXPECT_EQ(t.Hits(1), 4);
    EXPECT_EQ(t.ComputeScore(), (3 + 2) * 100 / 6);
    t.ResetHits();
    EXPECT_EQ(t.Score(), 0);
    EXPECT_EQ(t.ComputeScore(), 0);

    EXPECT_FALSE(t.FindWindow(2500).found);
    EXPECT_EQ(t.FindWindow(2500).index, 1);  // the next window, not yet open
    EXPECT_TRUE(t.FindWindow(3000).found);
    EXPECT_EQ(t.FindWindow(4000).index, -1);
}

TEST(MusicTimingTable, EachBonusKeyStringIsTakenOnce) {
    MusicTimingTable t = Read("100 9 2\n1000 2000 3 I01S5\n3000 4000 3 S6K1\n");
    EXPECT_EQ(t.TakeKeyString(1), "S6K1");
    EXPECT_EQ(t.TakeKeyString(1), "");
    EXPECT_EQ(t.TakeKeyString(0), "I01S5");
    EXPECT_EQ(t.TakeKeyString(2), "");
    EXPECT_EQ(t.TakeKeyString(-1), "");
}

// Tables that hold no points score 0 rather than dividing by zero.
TEST(MusicTimingTable, TablesWithoutPointsScoreZero) {
    MusicTimingTable missing;
    missing.LoadMissing();
    EXPECT_FALSE(missing.FromFile());
    EXPECT_EQ(missing.WindowCount(), 1);
    EXPECT_EQ(missing.Window(0).keys, "");
    EXPECT_EQ(missing.ShellCount(), kUntimedShellCount);
    missing.AddHits(0, 5);
    EXPECT_EQ(missing.ComputeScore(), 0);

    for (const char* text : {"100 10 2\n0 5000 0 a\n5000 9000 0 b\n", "100 10 0\n"}) {
        MusicTimingTable t = Read(text);
        t.AddHits(100, 7);
        EXPECT_EQ(t.ComputeScore(), 0) << text;
    }
    // Negative points count as none.
    MusicTimingTable negative = Read("100 10 2\n0 5000 -4 a\n5000 9000 2 b\n");
    EXPECT_EQ(negative.TotalPoints(), 2);
    negative.AddHits(6000, 2);
    EXPECT_EQ(negative.ComputeScore(), 100);
}

TEST(MusicTimingTable, DamagedFilesReadOnlyWhatIsWhole) {
    // A header that does not read counts as a missing file.
    for (const char* text : {"", "100", "100 10", "100 ten 2\n0 1 1 a\n", "1e3 10 1\n0 1 1 a\n"}) {
        const MusicTimingTable t = Read(text);
        EXPECT_FALSE(t.FromFile()) << text;
        EXPECT_EQ(t.WindowCount(), 1) << text;
        EXPECT_EQ(t.ShellCount(), kUntimedShellCount) << text;
    }
    // A window count far beyond the windows given, or below 0.
    EXPECT_EQ(Read("100 10 99999999\n0 1000 1 a\n2000 3000 1 b\n").WindowCount(), 2);
    EXPECT_EQ(Read("100 10 -5\n0 1000 1 a\n").WindowCount(), 0);
    // A bad field ends the windows; those read whole stay.
    const MusicTimingTable cut = Read("100 10 3\n0 1000 2 a\n2000 x 1 b\n4000 5000 1 c\n");
    EXPECT_EQ(cut.WindowCount(), 1);
    EXPECT_EQ(cut.TotalPoints(), 2);
    // The count is held to 256 windows.
    std::string many = "100 10 300\n";
    for (int i = 0; i < 300; ++i)
        many += std::to_string(i * 10) + " " + std::to_string(i * 10 + 5) + " 1 k\n";
    EXPECT_EQ(Read(many).WindowCount(), kMaxTimingWindows);
    // A key string is cut to 255 bytes.
    const MusicTimingTable longKeys = Read("100 10 1\n0 1000 1 " + std::string(4000, 'S') + "\n");
    ASSERT_EQ(longKeys.WindowCount(), 1);
    EXPECT_EQ(longKeys.Window(0).keys.size(), kTimingKeyStringLength);
}

// Scores far past 32 bits stay in range (the screen then holds them to 100).
TEST(MusicTimingTable, HugeTopScoresAndHitsDoNotOverflow) {
    MusicTimingTable t = Read("2147483647 10 1\n0 1000 2147483647 a\n");
    t.AddHits(10, 2147483647);
    t.AddHits(10, 2147483647);
    EXPECT_GE(t.ComputeScore(), 0);
    EXPECT_EQ(t.FileName(3), "data\\mtt3.txt");
}

// The generated timing tables follow the generated music: every table has windows with points
// and a shell for each, its windows in order, and the last one closes before its track ends.
TEST(MusicTimingTable, TheProgramsTablesFitTheirTracks) {
    namespace tracks = platform::cdaudio::tracks;
    const std::filesystem::path folder = platform::fs::ProgramFolder();
    const std::vector<tracks::TrackFile> disc = tracks::ScanDiscFolder(folder / "disc");
    for (size_t p = 0; p < TrackList0.size(); ++p) {
        const auto track = static_cast<size_t>(TrackList0[p]);
        ASSERT_LE(track, disc.size());
        const tracks::TrackFile& music = disc[track - 1];
        ASSERT_EQ(music.kind, tracks::Kind::Ogg) << track;
        const auto musicMs =
            static_cast<int64_t>(music.sampleFrames * 1000 / static_cast<uint64_t>(music.rate));
        const auto bytes =
            platform::fs::ReadFile(folder / "data" / ("mtt" + std::to_string(p) + ".txt"));
        ASSERT_TRUE(bytes.has_value()) << p;
        MusicTimingTable t;
        t.LoadFrom(*bytes);
        ASSERT_TRUE(t.FromFile());
        ASSERT_GT(t.WindowCount(), 3) << p;
        EXPECT_GT(t.TotalPoints(), 0);
        EXPECT_GE(t.ShellCount(), t.WindowCount());
        for (int32_t i = 0; i < t.WindowCount(); ++i) {
            EXPECT_LT(t.Window(i).start, t.Window(i).end);
            if (i > 0) {
                EXPECT_LE(t.Window(i - 1).end, t.Window(i).start);
            }
        }
        EXPECT_LT(t.Window(t.WindowCount() - 1).end, musicMs) << "track " << track;
    }
}

}  // namespace
}  // namespace showscreens
