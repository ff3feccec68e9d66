// The CD media player over a disc folder of generated tracks, on the virtual clock: positions,
// start and end positions, stop, and the notification at the end of a play.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/core/Fs.hpp"
#include "platform/forms/MediaPlayer.hpp"
#include "platform/media/CdAudio.hpp"
#include "platform/media/Wave.hpp"

namespace {

namespace cd = platform::cdaudio;
namespace clk = platform::clock;
namespace fs = std::filesystem;
using platform::forms::MediaPlayer;
using Mode = MediaPlayer::Mode;

// Generates a two-track disc of WAV files and drives the player over it. The fixture writes the
// tracks, points the CD layer at their folder and makes the clock virtual, so playing time passes
// only through clk::Advance and positions can be compared exactly. After advancing, a test calls
// Poll, or runs the event loop for the player's own timer, and then reads position, mode and the
// notified count. Disc folder and clock mode are set through free functions, so TearDown puts both
// back.
void WriteTrack(const fs::path& path, int seconds) {
    constexpr uint32_t kRate = 8000;
    std::vector<int16_t> samples(kRate * static_cast<uint32_t>(seconds));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(8000 * std::sin(static_cast<double>(i) * 0.1));
    }
    const std::vector<uint8_t> bytes = platform::sound::EncodeWave16(1, kRate, samples);
    // The temporary stream closes at the end of this statement, so the track is complete on disk
    // before the folder is handed to the CD layer.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

class MediaPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        disc = platform::fs::TempFolder() / "forms_disc";
        fs::remove_all(disc);
        fs::create_directories(disc);
        WriteTrack(disc / "Track01.wav", 1);
        WriteTrack(disc / "Track02.wav", 3);
        cd::SetDiscFolder(disc);
        clk::SetVirtual(true);
        player.OnNotify = [this] { ++notified; };
    }
    void TearDown() override {
        // The player is closed while the disc folder is still set and its files still exist.
        player.Close();
        cd::SetDiscFolder(std::nullopt);
        clk::SetVirtual(false);
        fs::remove_all(disc);
    }

    fs::path disc;
    MediaPlayer player;
    int notified = 0;
};

TEST_F(MediaPlayerTest, PlaysFromStartToEndPositionAndNotifiesOnce) {
    EXPECT_EQ(player.GetMode(), Mode::NotReady);
    ASSERT_TRUE(player.Open());
    EXPECT_EQ(player.Tracks(), 2);
    EXPECT_EQ(player.TrackLength(2), cd::PackMsf(0, 3, 0));
    EXPECT_EQ(player.GetMode(), Mode::Stopped);

    // From the start of track 2 to the start of the next track (no such track: its end).
    player.SetStartPos(cd::PackTmsf(2, 0, 0, 0));
    player.SetEndPos(cd::PackTmsf(3, 0, 0, 0));
    ASSERT_TRUE(player.Play());
    EXPECT_EQ(player.GetMode(), Mode::Playing);
    clk::Advance(1000);
    player.Poll();
    EXPECT_EQ(player.Position(), cd::PackTmsf(2, 0, 1, 0));
    EXPECT_EQ(notified, 0);
    // 1000 + 2000 ms is the full 3 seconds of track 2, so this poll meets the end; the second poll
    // shows that the end is not reported again.
    clk::Advance(2000);
    player.Poll();
    player.Poll();
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(player.GetMode(), Mode::Stopped);
    EXPECT_EQ(player.Position(), cd::PackTmsf(2, 0, 3, 0));
}

TEST_F(MediaPlayerTest, StopIsNoEndAndTheNextPlayResumesWhereItStopped) {
    ASSERT_TRUE(player.Open());
    player.SetStartPos(cd::PackTmsf(1, 0, 0, 0));
    ASSERT_TRUE(player.Play());
    clk::Advance(400);
    player.Stop();
    // A CD second has 75 frames, so 400 ms is 0.4 * 75 = 30 frames.
    EXPECT_EQ(player.Position(), cd::PackTmsf(1, 0, 0, 30));
    // 400 + 2000 ms would be well past the 1-second track, so a play that Stop had left running
    // would notify here.
    clk::Advance(2000);
    player.Poll();
    EXPECT_EQ(notified, 0);

    // The start position was used up: this play goes on from 0:00:30 to the end of track 1.
    ASSERT_TRUE(player.Play());
    clk::Advance(600);
    EXPECT_TRUE(QTest::qWaitFor([this] { return notified == 1; }, 5000));  // the player's timer
    EXPECT_EQ(player.Position(), cd::PackTmsf(1, 0, 1, 0));
}

TEST_F(MediaPlayerTest, WithoutADiscOpenFailsAndNothingPlays) {
    // SetUp never creates this subfolder, so the path names no existing folder.
    cd::SetDiscFolder(disc / "no_disc");
    EXPECT_FALSE(player.Open());
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(player.GetMode(), Mode::NotReady);
    EXPECT_EQ(player.Tracks(), 0);
    player.SetStartPos(cd::PackTmsf(1, 0, 0, 0));
    EXPECT_FALSE(player.Play());
    player.Poll();
    EXPECT_EQ(notified, 0);
}

}  // namespace
