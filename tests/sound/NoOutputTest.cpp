// A system without sound output: the first device finds that out and says so in one line; the
// devices after it do not look again, and everything plays on silently. Its own executable,
// because the missing output is remembered for the rest of the process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/media/Sound.hpp"
#include "tests/support/WavBuilder.hpp"

namespace sound = platform::sound;

TEST(SoundWithoutOutput, TheMissingDeviceIsFoundOnceAndToldOnce) {
    setenv("LUMIVAR_HEADLESS", "0", 1);
    setenv("SDL_AUDIODRIVER", "lumivar-no-such-driver", 1);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i) {
        // Each round lets go of the device, as the interface sounds do between two clicks.
        const auto device = sound::Device::Acquire(sound::PrimaryFormatForQuality(1));
        EXPECT_FALSE(device->audible());
        sound::Buffer buffer = device->CreateBuffer(
            testwav::Wav({1, 1, 22050, 16}, testwav::Samples16(std::vector<int16_t>(100, 1000))));
        ASSERT_TRUE(buffer.valid());
        EXPECT_TRUE(buffer.Play(false));  // accepted, and silent
        EXPECT_TRUE(sound::PlaySoundFromMemory(
            testwav::Wav({1, 1, 22050, 16}, testwav::Samples16(std::vector<int16_t>(100, 1000)))));
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("no sound device"), std::string::npos) << said;
}
