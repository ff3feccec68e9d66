/*
 * Exercises the sound device, its buffers and the one-shot memory player when nothing is audible.
 * The device is shared: it exists while a device pointer or a buffer holds it, so each test must
 * let go of its handles before the next one can start without a device.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.hpp"
#include "platform/media/Sound.hpp"
#include "tests/support/WavBuilder.hpp"

namespace sound = platform::sound;

namespace {

// 22050 mono frames of two bytes make 44100 bytes, which is exactly one second.
std::vector<uint8_t> OneSecond() {
    return testwav::Wav({1, 1, 22050, 16}, std::vector<uint8_t>(44100, 0x10));
}

}  // namespace

// Tests run on SDL's dummy driver: the device is silent but every call works.
TEST(SoundDevice, SilentDeviceAcceptsEveryCall) {
    const auto device = sound::Device::Acquire(sound::PrimaryFormatForQuality(0));
    ASSERT_TRUE(device);
    EXPECT_FALSE(device->audible());
    EXPECT_EQ(device->format(), (sound::OutputFormat{22050, 1}));
    // While the first device is held, asking for a different format hands back that same device.
    EXPECT_EQ(sound::Device::Acquire(sound::PrimaryFormatForQuality(2)), device);

    sound::Buffer buffer = device->CreateBuffer(OneSecond());
    ASSERT_TRUE(buffer.valid());
    EXPECT_EQ(buffer.SizeBytes(), 44100u);
    EXPECT_EQ(buffer.Frequency(), 22050u);
    sound::Buffer copy = buffer.Duplicate();
    ASSERT_TRUE(copy.valid());
    EXPECT_TRUE(buffer.SetPan(-5000));
    EXPECT_TRUE(buffer.SetVolume(-800));
    EXPECT_TRUE(buffer.SetFrequency(23000));
    // Volume is an attenuation, so anything above 0 is refused.
    EXPECT_FALSE(buffer.SetVolume(100));
    EXPECT_TRUE(buffer.Play(false));
    EXPECT_FALSE(buffer.IsPlaying());
    EXPECT_TRUE(buffer.SetPosition(1000));
    EXPECT_EQ(buffer.Position(), 1000u);
    EXPECT_TRUE(buffer.Stop());

    // Bad data still yields a buffer object, which is invalid and carries the decoder's error.
    const sound::Buffer bad = device->CreateBuffer(std::vector<uint8_t>{'R', 'I', 'F', 'F'});
    EXPECT_FALSE(bad.valid());
    EXPECT_EQ(bad.error(), sound::WaveError::NotRiff);
}

TEST(SoundDevice, ClosesWhenTheLastHolderLetsGo) {
    EXPECT_FALSE(sound::Device::Current());
    {
        auto device = sound::Device::Acquire({44100, 2});
        sound::Buffer buffer = device->CreateBuffer(OneSecond());
        device.reset();
        EXPECT_TRUE(sound::Device::Current());  // the buffer still holds it
    }
    EXPECT_FALSE(sound::Device::Current());
}

TEST(SoundDevice, PlaySoundFromMemoryReturnsAtOnceWhenSilentOrVirtual) {
    const uint32_t before = platform::clock::Milliseconds();
    EXPECT_TRUE(sound::PlaySoundFromMemory(OneSecond()));
    // The sound lasts a second, so finishing within 500 ms proves that the call did not wait for
    // it.
    EXPECT_LT(platform::clock::Milliseconds() - before, 500u);
    platform::clock::SetVirtual(true);
    EXPECT_TRUE(sound::PlaySoundFromMemory(OneSecond()));
    EXPECT_FALSE(sound::PlaySoundFromMemory(std::vector<uint8_t>(10, 0)));
    platform::clock::SetVirtual(false);
}
