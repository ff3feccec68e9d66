// The whole device path on a real SDL audio driver: SDL's "disk" driver, which writes the mixed
// output to a file at playing speed. Its own executable, because the headless setting of the
// other tests pins SDL to its silent driver for the rest of the process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Clock.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/Sound.hpp"
#include "tests/support/WavBuilder.hpp"

namespace sound = platform::sound;

TEST(SoundDiskDriver, MixedOutputReachesTheDevice) {
    const auto raw = platform::fs::TempFolder() / "disk_audio.raw";
    std::filesystem::remove(raw);
    setenv("LUMIVAR_HEADLESS", "0", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    {
        const auto device = sound::Device::Acquire(sound::PrimaryFormatForQuality(0));
        if (!device->audible()) GTEST_SKIP() << "SDL has no disk audio driver";
        // 0.15 s of a constant level, played at -6.02 dB (half amplitude).
        sound::Buffer buffer = device->CreateBuffer(
            testwav::Wav({1, 1, 22050, 16}, testwav::Samples16(std::vector<int16_t>(3307, 8000))));
        ASSERT_TRUE(buffer.valid());
        ASSERT_TRUE(buffer.SetVolume(-602));
        ASSERT_TRUE(buffer.Play(false));
        EXPECT_TRUE(buffer.IsPlaying());
        const uint32_t start = platform::clock::Milliseconds();
        while (buffer.IsPlaying() && platform::clock::Milliseconds() - start < 5000)
            platform::clock::Sleep(5);
        EXPECT_FALSE(buffer.IsPlaying());
        EXPECT_EQ(buffer.Position(), 0u);  // back at the start after the end

        // The blocking form returns only after its sound (0.1 s) has played.
        const uint32_t before = platform::clock::Milliseconds();
        EXPECT_TRUE(sound::PlaySoundFromMemory(
            testwav::Wav({1, 1, 22050, 16}, testwav::Samples16(std::vector<int16_t>(2205, 100)))));
        EXPECT_GE(platform::clock::Milliseconds() - before, 90u);
    }
    const auto bytes = platform::fs::ReadFile(raw);
    ASSERT_TRUE(bytes);
    size_t level = 0;
    for (size_t i = 0; i + 1 < bytes->size(); i += 2) {
        const auto s = static_cast<int16_t>((*bytes)[i] | ((*bytes)[i + 1] << 8));
        if (s >= 3999 && s <= 4001) ++level;
    }
    EXPECT_GE(level, 3300u);  // every sample of the clip, at half amplitude
    std::filesystem::remove(raw);
}
