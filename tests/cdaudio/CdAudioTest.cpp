/*
 * Runs the CD player on folders of small generated tracks that act as the disc, mostly under a
 * virtual clock so that positions and end times are exact. Disc folder, clock mode and registry
 * value are shared by the whole process, so each test must undo what it sets; the fixture does
 * this for the tests that use the three-track disc. Positions are packed as track, minute, second
 * and frame, with 75 frames to a second. The last test goes below the player and compares decoded
 * samples with the generated ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "TrackWriter.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Registry.hpp"
#include "platform/media/CdAudio.hpp"
#include "platform/media/CdTracks.hpp"

namespace cd = platform::cdaudio;
namespace clk = platform::clock;
namespace stdfs = std::filesystem;

namespace {

// A disc of three tracks: 1 s of 22050 Hz mono WAV, 3 s of 44100 Hz stereo Ogg Vorbis and
// 2.5 s of 44100 Hz stereo WAV, plus the game's marker file. Made once for all tests.
class DiscTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = new stdfs::path(platform::fs::TempFolder() / "cd_disc");
        // Clears what an interrupted run may have left, since a stray track would change the track
        // count.
        stdfs::remove_all(*folder_);
        stdfs::create_directories(*folder_);
        testtracks::WriteWav(*folder_ / "Track01.wav", 1, 22050,
                             testtracks::Sine(1, 22050, 22050, 440));
        testtracks::WriteOgg(*folder_ / "Track02.ogg", 2, 44100,
                             testtracks::Sine(2, 44100, 3 * 44100, 330));
        // The different letter case is deliberate: the scan has to count this file as track 3 all
        // the same.
        testtracks::WriteWav(*folder_ / "track03.WAV", 2, 44100,
                             testtracks::Sine(2, 44100, 44100 * 5 / 2, 220));
        // The temporary stream closes at the end of the statement, so the marker is on disk before
        // any test looks for it.
        std::ofstream(*folder_ / "SorbelDx.1") << "disc";
    }
    static void TearDownTestSuite() {
        stdfs::remove_all(*folder_);
        delete folder_;
    }
    void SetUp() override {
        // Set before the test body creates its devices, so that they see this disc from the start.
        cd::SetDiscFolder(*folder_);
        clk::SetVirtual(true);
    }
    void TearDown() override {
        // Dropping the folder lets the registry value or the default decide again, which later
        // tests rely on.
        cd::SetDiscFolder(std::nullopt);
        clk::SetVirtual(false);
    }

    // A pointer, because the path is created in SetUpTestSuite and freed in TearDownTestSuite, not
    // during static initialisation.
    static stdfs::path* folder_;
};
stdfs::path* DiscTest::folder_ = nullptr;

}  // namespace

TEST(Tmsf, PacksAsTheMediaInterfaceDid) {
    // The track sits in the lowest byte and the frame in the highest.
    EXPECT_EQ(cd::PackTmsf(2, 3, 4, 5), 0x05040302u);
    EXPECT_EQ(cd::UnpackTmsf(0x05040302u), (cd::Tmsf{2, 3, 4, 5}));
    // 75 * 61 + 74 frames are 61 seconds and 74 frames, so the seconds carry into one minute and
    // one second.
    EXPECT_EQ(cd::MsfFromFrames(75 * 61 + 74), cd::PackMsf(1, 1, 74));
}

TEST_F(DiscTest, ReportsTracksAndLengths) {
    cd::CdAudioDevice device;
    EXPECT_EQ(device.GetMode(), cd::Mode::NotOpen);
    EXPECT_FALSE(device.IsReady());
    ASSERT_TRUE(device.Open());
    EXPECT_TRUE(device.IsReady());
    EXPECT_EQ(device.TrackCount(), 3);
    EXPECT_EQ(device.TrackLengthFrames(1), 75u);
    EXPECT_EQ(device.TrackLengthFrames(2), 225u);
    EXPECT_EQ(device.TrackLengthMsf(2), cd::PackMsf(0, 3, 0));
    // The half frame is dropped, not rounded up: 187 frames are 2 seconds and 37 frames.
    EXPECT_EQ(device.TrackLengthMsf(3), cd::PackMsf(0, 2, 37));  // 2.5 s = 187.5 frames
    // A track number beyond the disc gives length 0 instead of an error.
    EXPECT_EQ(device.TrackLengthFrames(4), 0u);
    EXPECT_EQ(device.GetMode(), cd::Mode::Stopped);
    EXPECT_EQ(device.Position(), cd::PackTmsf(1, 0, 0, 0));
}

TEST_F(DiscTest, PlaysTrackTwoToAGivenSecondOnTheClock) {
    cd::CdAudioDevice device;
    ASSERT_TRUE(device.Open());
    ASSERT_TRUE(device.Play(cd::PackTmsf(2, 0, 0, 0), cd::PackTmsf(2, 0, 2, 0)));
    EXPECT_EQ(device.GetMode(), cd::Mode::Playing);
    clk::Advance(1000);
    EXPECT_EQ(device.GetMode(), cd::Mode::Playing);
    EXPECT_EQ(device.Position(), cd::PackTmsf(2, 0, 1, 0));
    // One millisecond before the end it still plays, so the end is not reported early through
    // rounding to frames.
    clk::Advance(999);
    EXPECT_EQ(device.GetMode(), cd::Mode::Playing);
    clk::Advance(1);
    EXPECT_EQ(device.GetMode(), cd::Mode::Stopped);
    EXPECT_EQ(device.Position(), cd::PackTmsf(2, 0, 2, 0));
    clk::Advance(5000);
    // The position stays at the requested end however long the clock runs on.
    EXPECT_EQ(device.Position(), cd::PackTmsf(2, 0, 2, 0));
}

TEST_F(DiscTest, PlayRangesWithinOneTrack) {
    cd::CdAudioDevice device;
    ASSERT_TRUE(device.Open());
    // An end in the next track is the end of this one (3 s).
    ASSERT_TRUE(device.Play(cd::PackTmsf(2, 0, 1, 0), cd::PackTmsf(3, 0, 0, 0)));
    // Play began at second 1 of a 3-second track, so 2000 ms remain: after 1990 it still plays,
    // and 10 more end it.
    clk::Advance(1990);
    EXPECT_EQ(device.GetMode(), cd::Mode::Playing);
    clk::Advance(10);
    EXPECT_EQ(device.GetMode(), cd::Mode::Stopped);
    // Without an end: to the end of the track; stop keeps the place and play resumes there.
    ASSERT_TRUE(device.Play(cd::PackTmsf(1, 0, 0, 0)));
    clk::Advance(400);
    ASSERT_TRUE(device.Stop());
    // 400 ms at 75 frames a second are exactly 30 frames.
    EXPECT_EQ(device.Position(), cd::PackTmsf(1, 0, 0, 30));
    // Time passing while stopped must not count. Of the 1000 ms track 600 are left, which the
    // steps of 599 and 1 below use up.
    clk::Advance(1000);
    ASSERT_TRUE(device.Play());
    clk::Advance(599);
    EXPECT_EQ(device.GetMode(), cd::Mode::Playing);
    clk::Advance(1);
    EXPECT_EQ(device.GetMode(), cd::Mode::Stopped);
    EXPECT_EQ(device.Position(), cd::PackTmsf(1, 0, 1, 0));
    // Refused: unknown tracks, reversed ranges, starts past the end, an end in an earlier track.
    EXPECT_FALSE(device.Play(cd::PackTmsf(4, 0, 0, 0)));
    EXPECT_FALSE(device.Play(cd::PackTmsf(0, 0, 0, 0)));
    EXPECT_FALSE(device.Play(cd::PackTmsf(2, 0, 2, 0), cd::PackTmsf(2, 0, 1, 0)));
    EXPECT_FALSE(device.Play(cd::PackTmsf(1, 0, 2, 0)));
    EXPECT_FALSE(device.Play(cd::PackTmsf(3, 0, 0, 0), cd::PackTmsf(2, 0, 0, 0)));
    // The refused calls changed nothing, so none of them started playback.
    EXPECT_EQ(device.GetMode(), cd::Mode::Stopped);
    // Seek moves without playing.
    ASSERT_TRUE(device.Seek(cd::PackTmsf(3, 0, 1, 10)));
    EXPECT_EQ(device.Position(), cd::PackTmsf(3, 0, 1, 10));
    EXPECT_EQ(device.GetMode(), cd::Mode::Stopped);
}

TEST_F(DiscTest, TheDriveIsSharedBetweenOpenDevices) {
    cd::CdAudioDevice first;
    cd::CdAudioDevice second;
    ASSERT_TRUE(first.Open());
    ASSERT_TRUE(second.Open());
    ASSERT_TRUE(first.Play(cd::PackTmsf(3, 0, 0, 0)));
    // Playback belongs to the drive and not to the device that started it, so the other open
    // device sees it too.
    EXPECT_EQ(second.GetMode(), cd::Mode::Playing);
    first.Close();
    // Closing one device leaves the music running as long as another is open.
    EXPECT_EQ(second.GetMode(), cd::Mode::Playing);
    EXPECT_FALSE(first.Play(cd::PackTmsf(3, 0, 0, 0)));  // closed
    second.Close();
    ASSERT_TRUE(first.Open());
    EXPECT_EQ(first.GetMode(), cd::Mode::Stopped);  // the last close stopped it
}

TEST_F(DiscTest, MarkerFilesAreFoundInTheDiscRoot) {
    EXPECT_TRUE(cd::DiscFileExists("\\SorbelDx.1"));
    // Names match without regard to letter case, and the leading backslash means the disc root.
    EXPECT_TRUE(cd::DiscFileExists("\\SORBELDX.1"));
    EXPECT_FALSE(cd::DiscFileExists("\\SorbelDx.2"));
    // This path would lead back to the existing marker, so the refusal comes from the parent step
    // and not from an absent file.
    EXPECT_FALSE(cd::DiscFileExists("\\..\\cd_disc\\SorbelDx.1"));
    EXPECT_FALSE(cd::DiscFileExists("\\"));
}

TEST(CdAudioNoDisc, MissingFolderIsNotReady) {
    cd::SetDiscFolder(platform::fs::TempFolder() / "no_such_disc");
    cd::CdAudioDevice device;
    // Opening succeeds without a disc; readiness is reported separately.
    ASSERT_TRUE(device.Open());
    EXPECT_FALSE(device.IsReady());
    EXPECT_EQ(device.GetMode(), cd::Mode::NotReady);
    EXPECT_EQ(device.TrackCount(), 0);
    EXPECT_EQ(device.TrackLengthMsf(1), 0u);
    EXPECT_FALSE(device.Play(cd::PackTmsf(1, 0, 0, 0)));
    EXPECT_FALSE(cd::DiscFileExists("\\SorbelDx.1"));
    cd::SetDiscFolder(std::nullopt);
}

TEST(CdAudioNoDisc, MissingAndBrokenTracksAreSilence) {
    clk::SetVirtual(true);
    const auto folder = platform::fs::TempFolder() / "cd_gaps";
    stdfs::create_directories(folder);
    testtracks::WriteWav(folder / "Track01.wav", 1, 8000, testtracks::Sine(1, 8000, 8000, 100));
    // Track 2 exists but cannot be decoded, and track 3 is left out altogether. Both must count as
    // length 0.
    std::ofstream(folder / "Track02.ogg") << "not vorbis";
    testtracks::WriteWav(folder / "Track04.wav", 1, 8000, testtracks::Sine(1, 8000, 4000, 100));
    cd::SetDiscFolder(folder);
    cd::CdAudioDevice device;
    ASSERT_TRUE(device.Open());
    // The count follows the highest track number, not the number of files, so the gap at 3 does
    // not renumber track 4.
    EXPECT_EQ(device.TrackCount(), 4);
    EXPECT_EQ(device.TrackLengthFrames(2), 0u);
    EXPECT_EQ(device.TrackLengthFrames(3), 0u);
    // 4000 samples at 8000 Hz are 0.5 s or 37.5 frames, cut to 37.
    EXPECT_EQ(device.TrackLengthFrames(4), 37u);
    // A silent track is accepted, unlike an unknown one, but with length 0 it has ended by the
    // time the mode is read.
    EXPECT_TRUE(device.Play(cd::PackTmsf(3, 0, 0, 0)));
    EXPECT_EQ(device.GetMode(), cd::Mode::Stopped);
    device.Close();
    cd::SetDiscFolder(std::nullopt);
    stdfs::remove_all(folder);
    clk::SetVirtual(false);
}

TEST(CdAudioNoDisc, RegistryValueNamesTheDiscFolder) {
    const auto folder = platform::fs::TempFolder() / "registry_disc";
    ASSERT_TRUE(platform::registry::SetString("Software\\TESSAVANT\\Zentora Series\u3000Lumivar",
                                              "Disc Dir", folder.string()));
    EXPECT_EQ(cd::DiscFolder(), folder);
    platform::registry::DeleteValue("Software\\TESSAVANT\\Zentora Series\u3000Lumivar", "Disc Dir");
    // With the value gone, the lookup falls back to the disc folder beside the program.
    EXPECT_EQ(cd::DiscFolder(), platform::fs::ProgramFolder() / "disc");
}

// The folder is remembered between the per-frame mode checks, yet every change of the value is
// seen at once, also one that rewrites the store with a value of the same length.
TEST(CdAudioNoDisc, EveryChangeOfTheRegistryValueIsSeen) {
    const std::string key = "Software\\TESSAVANT\\Zentora Series\u3000Lumivar";
    const auto a = platform::fs::TempFolder() / "disc_a";
    const auto b = platform::fs::TempFolder() / "disc_b";
    // Only the first folder is created, so the mode shows which one the device sees: Stopped for
    // a, NotReady for b.
    stdfs::create_directories(a);
    cd::CdAudioDevice device;
    // The device stays open throughout, so it has to follow folder changes without being reopened.
    ASSERT_TRUE(device.Open());
    // Repeating the pair also tests the switch back from b to a, where a remembered folder could
    // linger.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(platform::registry::SetString(key, "Disc Dir", a.string()));
        EXPECT_EQ(cd::DiscFolder(), a);
        EXPECT_EQ(device.GetMode(), cd::Mode::Stopped);
        ASSERT_TRUE(platform::registry::SetString(key, "Disc Dir", b.string()));
        EXPECT_EQ(cd::DiscFolder(), b);
        EXPECT_EQ(device.GetMode(), cd::Mode::NotReady);
    }
    // The named folder appearing makes the disc ready.
    stdfs::create_directories(b);
    // The registry value has not changed since the last check; only the folder on disk is new.
    EXPECT_EQ(device.GetMode(), cd::Mode::Stopped);
    device.Close();
    platform::registry::DeleteValue(key, "Disc Dir");
    EXPECT_EQ(cd::DiscFolder(), platform::fs::ProgramFolder() / "disc");
    stdfs::remove_all(a);
    stdfs::remove_all(b);
}

// The track streams decode what was written, from any starting frame.
TEST_F(DiscTest, TrackStreamsDecodeFromAnyFrame) {
    const auto tracks = cd::tracks::ScanDiscFolder(*folder_);
    ASSERT_EQ(tracks.size(), 3u);
    // The list counts from 0, so entry 1 is track 2.
    EXPECT_EQ(tracks[1].kind, cd::tracks::Kind::Ogg);
    EXPECT_EQ(tracks[1].sampleFrames, 3u * 44100);
    EXPECT_EQ(tracks[2].kind, cd::tracks::Kind::Wav);

    const auto wavExpected = testtracks::Sine(2, 44100, 44100 * 5 / 2, 220);
    auto wav = cd::tracks::OpenTrackStream(tracks[2], 1000, 500);
    ASSERT_TRUE(wav);
    std::vector<int16_t> out(2 * 600);
    // The stream was opened for 500 sample frames from frame 1000, so asking for 600 must yield
    // only 500.
    EXPECT_EQ(wav->Read(out.data(), 600), 500u);
    // With two channels, 500 frames are 1000 samples, and frame 1000 begins at sample 2000.
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 1000, wavExpected.begin() + 2000));

    const auto oggExpected = testtracks::Sine(2, 44100, 3 * 44100, 330);
    auto ogg = cd::tracks::OpenTrackStream(tracks[1], 44100, 44100);
    ASSERT_TRUE(ogg);
    // Room for more than the 44100 frames requested, so a stream running past its range would show
    // in the count. Reads may return less than asked, hence the loop until 0.
    std::vector<int16_t> decoded(2 * 50000);
    size_t got = 0;
    while (size_t n = ogg->Read(decoded.data() + 2 * got, 50000 - got)) got += n;
    EXPECT_EQ(got, 44100u);
    double error = 0;
    // Decoding started one second in, so the comparison skips the first 2 * 44100 expected
    // samples.
    for (size_t i = 0; i < 2 * got; ++i) error += std::abs(decoded[i] - oggExpected[2 * 44100 + i]);
    EXPECT_LT(error / (2.0 * got), 300.0);  // lossy, but the same sine in the same place
}
