/*
 * Checks how BgmPlayer::DetectDisc sorts the disc in the drive into game data, game music, other
 * audio or none, and how the titles follow that answer. Each test shapes the disc folder, opens
 * the device and asks; a test that changes the disc asks again, since the kind and the titles come
 * from the last detection.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestDisc.hpp"
#include "engine/clock/EngineClock.hpp"
#include "engine/music/BgmPlayer.hpp"
#include "engine/music/CdAudio.hpp"
#include "engine/music/TrackTitles.hpp"
#include "engine/settings/EngineSettings.hpp"

namespace {

class DetectDiscTest : public musictest::DiscTest {
  protected:
    // Replaces the disc's tracks by 30 tracks of the music disc's lengths, one of them `skew`
    // seconds longer.
    void MakeMusicDisc(int32_t skew = 0) const {
        for (const auto& entry : std::filesystem::directory_iterator(disc_))
            std::filesystem::remove_all(entry.path());
        for (size_t i = 0; i < engine::kMusicDiscTrackSeconds.size(); ++i) {
            // Padding to two digits gives Track01 to Track30; a number of three digits would make
            // the unsigned count 2 - size wrap.
            const std::string number = std::to_string(i + 1);
            const std::string name =
                "Track" + std::string(2 - number.size(), '0') + number + ".wav";
            // Index 17 is track 18.
            const int32_t extra = i == 17 ? skew : 0;
            musictest::WriteLongTrack(
                disc_ / name, static_cast<uint32_t>(engine::kMusicDiscTrackSeconds[i] + extra));
        }
    }

    settings::EngineSettings settings_;
    engine::EngineClock clock_{0};
    engine::CdAudio audio_;
    // Built from the three members above, so it must be declared after them.
    engine::BgmPlayer player_{audio_, settings_, clock_};
};

TEST_F(DetectDiscTest, TheGameDataDiscIsKnownByItsKeyFile) {
    AddDataDiscFile();
    player_.OpenDevice(platform::input::Hwnd{1});
    EXPECT_EQ(player_.DetectDisc(), engine::kDiscGameData);
    EXPECT_EQ(player_.DiscKind(), engine::kDiscGameData);
    EXPECT_EQ(player_.TrackCount(), 15);

    // The key modes ask without the device as well.
    player_.CloseDevice();
    // The key file is found with the device closed, unlike an audio disc, which needs it open.
    EXPECT_EQ(player_.DetectDisc(), engine::kDiscGameData);
}

TEST_F(DetectDiscTest, AnyOtherDiscIsAnAudioCdAndNoDiscIsNone) {
    // A kind set beforehand must give way to the detected one.
    player_.SetDiscKind(1);
    player_.OpenDevice(platform::input::Hwnd{1});
    EXPECT_EQ(player_.DetectDisc(), engine::kDiscOtherAudio);

    std::filesystem::remove_all(disc_);
    EXPECT_EQ(player_.DetectDisc(), engine::kDiscNone);
    player_.SelectTrack(5);
    EXPECT_EQ(player_.TrackTitle(), "     なし");
    EXPECT_EQ(player_.TrackCount(), 0);

    player_.CloseDevice();
    std::filesystem::create_directories(disc_);
    EXPECT_EQ(player_.DetectDisc(), engine::kDiscNone);  // without the device nothing is ready
}

TEST_F(DetectDiscTest, TheMusicDiscIsKnownByItsTrackLengths) {
    MakeMusicDisc();
    player_.OpenDevice(platform::input::Hwnd{1});
    ASSERT_EQ(player_.DetectDisc(), engine::kDiscGameMusic);
    player_.SelectTrack(1);
    EXPECT_EQ(player_.TrackTitle(), "       桜");
    player_.SelectTrack(30);
    // Track 30 is the last, so the selection stays there and does not wrap to 1.
    player_.NextTrack();
    EXPECT_EQ(player_.SelectedTrack(), 30);
    player_.CloseDevice();

    // One second more on a single track is enough to lose the match, and the titles fall back to
    // plain numbers.
    MakeMusicDisc(1);
    player_.OpenDevice(platform::input::Hwnd{1});
    EXPECT_EQ(player_.DetectDisc(), engine::kDiscOtherAudio);
    EXPECT_EQ(player_.TrackTitle(), "   トラック30");
}

}  // namespace
