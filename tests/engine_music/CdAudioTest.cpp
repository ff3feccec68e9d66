/*
 * Drives the engine's CdAudio over the short WAV disc that DiscTest writes: opening, asking
 * lengths, playing, closing. Time is the virtual clock, so a test moves it with Advance and calls
 * Poll before it reads the mode again. The platform drive is shared state, which is why a test can
 * open its own CdAudioDevice to see how Close left it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestDisc.hpp"
#include "engine/music/CdAudio.hpp"
#include "platform/core/Clock.hpp"
#include "platform/media/CdAudio.hpp"

namespace cd = platform::cdaudio;
namespace clk = platform::clock;
using engine::CdAudio;
using engine::CdStatusItem;
using platform::input::Hwnd;

namespace {

class CdAudioTest : public musictest::DiscTest {
  protected:
    [[nodiscard]] cd::Mode ModeOf(CdAudio& audio) {
        return static_cast<cd::Mode>(audio.Status(CdStatusItem::Mode));
    }
};

TEST_F(CdAudioTest, OpenKeepsTheWindowAndReadsTheDisc) {
    CdAudio audio;
    ASSERT_EQ(audio.Open(Hwnd{7}), 1);
    EXPECT_EQ(audio.NotifyWindow(), Hwnd{7});
    EXPECT_EQ(audio.ReadyFlag(), 1);
    // The count is the highest track number that has a file, though only four of the fifteen have
    // one.
    EXPECT_EQ(audio.TrackCount(), 15);
    EXPECT_EQ(audio.IsReady(), 1);
    EXPECT_EQ(audio.Status(CdStatusItem::NumberOfTracks), 15u);

    EXPECT_EQ(audio.TrackLength(2), 3);
    EXPECT_EQ(audio.LastLengthMsf(), cd::PackMsf(0, 3, 0));
    EXPECT_EQ(audio.TrackLength(5), 1);  // 1.5 s: whole seconds
    // A CD second has 75 frames, so the half second left over is 37.5, cut to 37.
    EXPECT_EQ(audio.LastLengthMsf(), cd::PackMsf(0, 1, 37));
    EXPECT_EQ(audio.TrackLength(0), 0);
    EXPECT_EQ(audio.LastLengthMsf(), 0u);
    EXPECT_EQ(audio.TrackLength(4), 0);   // no file: silence of no length
    EXPECT_EQ(audio.TrackLength(40), 0);  // not on the disc
}

// Each row: the track asked, the result, and whether the drive then plays.
struct PlayCase {
    int32_t track;
    // 1 means that the number is on the disc, not that anything sounds: track 4 gives 1 and the
    // drive stays idle.
    int32_t result;
    bool playing;
};

TEST_F(CdAudioTest, PlayTrackPlaysOnlyTracksOfTheDisc) {
    const PlayCase cases[] = {
        {2, 1, true},   {15, 1, true}, {4, 1, false},  // a track without a file is silence
        {16, 0, false}, {0, 0, false}, {-3, 0, false},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.track);
        CdAudio audio;
        ASSERT_EQ(audio.Open(Hwnd{1}), 1);
        EXPECT_EQ(audio.PlayTrack(c.track), c.result);
        // The number asked is kept even when it is refused, as 16 and -3 are.
        EXPECT_EQ(audio.LastTrackPlayed(), c.track);
        EXPECT_EQ(ModeOf(audio) == cd::Mode::Playing, c.playing);
        // Closing stops the drive, so the next row cannot see this row's track still playing.
        audio.Close();
    }
}

TEST_F(CdAudioTest, PlayRunsToTheLastWholeSecondOnTheClock) {
    CdAudio audio;
    ASSERT_EQ(audio.Open(Hwnd{1}), 1);
    ASSERT_EQ(audio.PlayTrack(5), 1);  // 1.5 s long, played to 0:01
    EXPECT_EQ(audio.Status(CdStatusItem::Length, true), cd::PackMsf(0, 1, 37));
    // One millisecond short of the whole second; the last 37 frames of the track are not played.
    clk::Advance(999);
    audio.Poll();
    EXPECT_EQ(ModeOf(audio), cd::Mode::Playing);
    EXPECT_EQ(cd::UnpackTmsf(audio.Status(CdStatusItem::Position)).track, 5u);
    clk::Advance(1);
    audio.Poll();
    EXPECT_EQ(ModeOf(audio), cd::Mode::Stopped);
    EXPECT_EQ(audio.Status(CdStatusItem::Position), cd::PackTmsf(5, 0, 1, 0));

    ASSERT_EQ(audio.PlayTrack(2), 1);
    audio.Stop();
    EXPECT_EQ(ModeOf(audio), cd::Mode::Stopped);
}

TEST_F(CdAudioTest, ADeviceThatIsNotOpenIsSilentAndCloseClearsEverything) {
    CdAudio audio;
    EXPECT_EQ(audio.PlayTrack(2), 0);
    EXPECT_EQ(audio.TrackLength(2), 0);
    EXPECT_EQ(audio.IsReady(), 0);
    EXPECT_EQ(audio.Status(CdStatusItem::NumberOfTracks), 0u);
    audio.Stop();  // harmless
    audio.Poll();

    ASSERT_EQ(audio.Open(Hwnd{1}), 1);
    ASSERT_EQ(audio.PlayTrack(2), 1);
    audio.Close();
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(audio.TrackCount(), 0);
    EXPECT_EQ(audio.ReadyFlag(), 0);
    EXPECT_EQ(audio.LastTrackPlayed(), 0);
    EXPECT_EQ(audio.LastLengthMsf(), 0u);
    EXPECT_EQ(audio.PlayTrack(2), 0);

    // The drive stopped with its last user.
    cd::CdAudioDevice drive;
    ASSERT_TRUE(drive.Open());
    EXPECT_EQ(drive.GetMode(), cd::Mode::Stopped);
}

TEST_F(CdAudioTest, AnEmptyDriveOpensButPlaysNothing) {
    // A missing disc folder is no failure of Open, which still gives 1; only the count and the
    // ready state are 0.
    std::filesystem::remove_all(disc_);
    CdAudio audio;
    ASSERT_EQ(audio.Open(Hwnd{1}), 1);
    EXPECT_EQ(audio.TrackCount(), 0);
    EXPECT_EQ(audio.IsReady(), 0);
    EXPECT_EQ(audio.PlayTrack(2), 0);
    EXPECT_EQ(audio.TrackLength(2), 0);
}

}  // namespace
