// CD music through a real SDL audio driver (SDL's "disk" driver, writing the mixed output to a
// file at playing speed), so the Ogg Vorbis decoding on the audio thread is exercised. Its own
// executable: the headless setting of the other tests pins SDL to its silent driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "TrackWriter.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/CdAudio.hpp"
#include "platform/media/Sound.hpp"

namespace cd = platform::cdaudio;

TEST(CdDiskDriver, OggTrackIsMixedOnTheSoundDevice) {
    const auto folder = platform::fs::TempFolder() / "disk_disc";
    const auto raw = platform::fs::TempFolder() / "disk_cd.raw";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(raw);
    testtracks::WriteOgg(folder / "Track01.ogg", 2, 44100, testtracks::Sine(2, 44100, 44100, 440));
    setenv("LUMIVAR_HEADLESS", "0", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    cd::SetDiscFolder(folder);
    {
        // Hold the device open so the output file covers the whole play.
        const auto device = platform::sound::Device::Acquire({44100, 2});
        if (!device->audible()) GTEST_SKIP() << "SDL has no disk audio driver";
        cd::CdAudioDevice player;
        ASSERT_TRUE(player.Open());
        ASSERT_TRUE(player.Play(cd::PackTmsf(1, 0, 0, 0), cd::PackTmsf(1, 0, 0, 30)));  // 0.4 s
        const uint32_t start = platform::clock::Milliseconds();
        while (player.GetMode() == cd::Mode::Playing &&
               platform::clock::Milliseconds() - start < 5000)
            platform::clock::Sleep(10);
        EXPECT_EQ(player.GetMode(), cd::Mode::Stopped);
        platform::clock::Sleep(100);
    }
    const auto bytes = platform::fs::ReadFile(raw);
    ASSERT_TRUE(bytes);
    int peak = 0;
    for (size_t i = 0; i + 1 < bytes->size(); i += 2)
        peak = std::max(peak, std::abs(static_cast<int16_t>((*bytes)[i] | ((*bytes)[i + 1] << 8))));
    EXPECT_GT(peak, 10000);  // the sine (amplitude 12000) was heard
    EXPECT_LT(peak, 14000);
    cd::SetDiscFolder(std::nullopt);
    std::filesystem::remove_all(folder);
    std::filesystem::remove(raw);
}
