// The disc that the build makes in the program folder: the game's data disc with music on
// tracks 2 to 23, played through the engine's music player.
#include <gtest/gtest.h>

#include "engine/clock/EngineClock.hpp"
#include "engine/music/BgmPlayer.hpp"
#include "engine/music/CdAudio.hpp"
#include "engine/settings/EngineSettings.hpp"
#include "platform/core/Clock.hpp"
#include "platform/media/CdAudio.hpp"

namespace cd = platform::cdaudio;
namespace clk = platform::clock;

TEST(BuiltDisc, IsTheGameDataDiscWithMusicOnEveryTitledTrack) {
    cd::SetDiscFolder(std::nullopt);
    clk::SetVirtual(true);
    EXPECT_TRUE(cd::DiscFileExists("\\SorbelDx.1"));

    settings::EngineSettings settings;
    settings.SetInt("bBGM", 1);
    const engine::EngineClock clock;
    engine::CdAudio audio;
    engine::BgmPlayer player(audio, settings, clock);
    player.SetDiscKind(0);
    player.OpenDevice(platform::input::Hwnd{1});
    ASSERT_EQ(player.DetectDisc(), engine::kDiscGameData);
    EXPECT_EQ(player.TrackCount(), 23);
    EXPECT_EQ(audio.TrackLength(1), 0);  // the data track
    for (int32_t track = 2; track <= 23; ++track) {
        const int32_t seconds = audio.TrackLength(track);
        EXPECT_GE(seconds, 120) << "track " << track;  // a programme's first chart, 2:00
        EXPECT_LE(seconds, 300) << "track " << track;
    }

    player.SelectTrack(12);
    player.QueueSelectedTrack();
    player.Tick();
    EXPECT_EQ(player.TrackLength(), audio.TrackLength(12));
    EXPECT_EQ(static_cast<cd::Mode>(audio.Status(engine::CdStatusItem::Mode)), cd::Mode::Playing);
    EXPECT_EQ(player.TrackTitle(), "    Fanfare");
    player.Stop();
    player.CloseDevice();
    clk::SetVirtual(false);
}
