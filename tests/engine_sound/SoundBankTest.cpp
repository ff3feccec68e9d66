// Sound banks: loading a clip into its copies, the missing-resource message, playing the copies
// in turn, and releasing the device.
#include <gtest/gtest.h>

#include "engine/sound/EngineWaveResources.hpp"
#include "engine/sound/SoundBanks.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/media/Wave.hpp"
#include "tests/engine_sound/SoundTestSupport.hpp"

namespace {

using engine::SoundBank;
namespace dialog = platform::dialog;

// Each test gets an empty set of banks and an in-memory module with two entries: PARA, a decodable
// stereo clip, and JUNK, a twelve-byte RIFF image of another form than WAVE. A bank loads nothing
// until the device exists, so a test first calls CreateDirectSound, then loads banks from the
// module and reads back copy counts, frequencies and the buffers that Play returns. Message boxes
// are recorded outside the fixture, so SetUp empties that record, and the tests use it to tell a
// reported failure from a silent one.
class BankTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog::ClearRecordedForTest();
        module.waves["PARA"] = soundtest::Wav(44100, 2);
        module.waves["JUNK"] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '};
    }

    soundtest::MemoryModule module;
    engine::SoundBanks banks;
};

TEST_F(BankTest, LoadKeepsAtMostEightCopiesOfTheClip) {
    ASSERT_TRUE(banks.CreateDirectSound(2));
    SoundBank& bank = banks[5];
    // Sixteen copies are asked for and eight are kept: the request is capped, not refused.
    ASSERT_TRUE(bank.Load(&module, "PARA", 16));
    EXPECT_EQ(bank.copyCount(), 8);
    EXPECT_EQ(bank.baseFrequency(), 44100);
    // No offset has been set, so the playing frequency still equals the clip's own rate.
    EXPECT_EQ(bank.frequency(), 44100);
    for (int32_t i = 0; i < 8; ++i) EXPECT_TRUE(bank.copy(i).valid()) << i;
    // A bank that holds a clip keeps it.
    EXPECT_FALSE(bank.Load(&module, "PARA", 2));
    EXPECT_EQ(bank.copyCount(), 8);
    EXPECT_TRUE(dialog::RecordedForTest().empty());
}

TEST_F(BankTest, NothingLoadsWithoutTheDevice) {
    EXPECT_FALSE(banks[1].Load(&module, "PARA", 8));
    // The absent name fails as quietly as the present one, because a bank without a device does
    // not report a missing resource.
    EXPECT_FALSE(banks[1].Load(&module, "MISSING", 8));
    EXPECT_EQ(banks[1].copyCount(), 0);
    EXPECT_EQ(banks[1].Play(), nullptr);
    EXPECT_TRUE(dialog::RecordedForTest().empty());  // silent, no message
}

TEST_F(BankTest, MissingResourceIsReportedAndUnusableOneIsNot) {
    ASSERT_TRUE(banks.CreateDirectSound(0));
    EXPECT_FALSE(banks[0].Load(&module, "FUE", 8));
    EXPECT_FALSE(banks[1].Load(nullptr, "OVER", 8));  // a library that did not load
    const auto boxes = dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "WAVEリソース FUE がみつかりません");
    EXPECT_EQ(boxes[0].icon, dialog::Icon::Error);
    EXPECT_EQ(boxes[1].text, "WAVEリソース OVER がみつかりません");

    // Two boxes are on record by now; clearing them lets the next check see only what JUNK
    // produces.
    dialog::ClearRecordedForTest();
    EXPECT_FALSE(banks[2].Load(&module, "JUNK", 8));
    EXPECT_TRUE(dialog::RecordedForTest().empty());
    for (int32_t b : {0, 1, 2}) {
        EXPECT_EQ(banks[b].copyCount(), 0);
        EXPECT_EQ(banks[b].Play(), nullptr);
    }
}

TEST_F(BankTest, PlaysTakeTheCopiesInTurnWithTheBankSettings) {
    ASSERT_TRUE(banks.CreateDirectSound(2));
    SoundBank& bank = banks[5];
    ASSERT_TRUE(bank.Load(&module, "PARA", 8));
    bank.SetPan(-2500);
    bank.SetVolume(-1200);
    bank.SetFrequencyOffset(-1500);
    const platform::sound::Buffer* first = bank.Play();
    ASSERT_EQ(first, &bank.copy(0));
    EXPECT_EQ(first->Pan(), -2500);
    EXPECT_EQ(first->Volume(), -1200);
    // The offset is added to the clip's rate: 44100 − 1500 = 42600.
    EXPECT_EQ(first->Frequency(), 42600u);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(bank.Play(), &bank.copy(i));
    // The ninth overlapping play takes the oldest copy again.
    EXPECT_EQ(bank.Play(), &bank.copy(0));
    EXPECT_EQ(bank.playCount(), 9u);

    // Values beyond what a buffer takes are held at its limits.
    bank.SetVolume(-20000);
    bank.SetPan(30000);
    // 44100 − 50000 would be −5900, so the buffer ends up at its lowest frequency, 100.
    bank.SetFrequencyOffset(-50000);
    const platform::sound::Buffer* held = bank.Play();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Volume(), -10000);
    EXPECT_EQ(held->Pan(), 10000);
    EXPECT_EQ(held->Frequency(), 100u);
}

TEST_F(BankTest, ReleasingTheDeviceEmptiesEveryBank) {
    ASSERT_TRUE(banks.CreateDirectSound(1));
    ASSERT_TRUE(banks[5].Load(&module, "PARA", 8));
    // The copies belong to the device, so a bank must not hand out a buffer once it is released.
    banks.ReleaseDirectSound();
    EXPECT_FALSE(banks.hasDirectSound());
    EXPECT_EQ(banks[5].copyCount(), 0);
    EXPECT_EQ(banks[5].Play(), nullptr);
}

TEST(EngineWaveResourcesTest, ClicksAreWavesOfTheirSizes) {
    const engine::EngineWaveResources resources;
    const auto click = resources.FindWave("CLICK");
    const auto click5 = resources.FindWave("CLICK5");
    ASSERT_TRUE(click && click5);
    EXPECT_EQ(click->size(), engine::EngineWaveResources::kClickBytes);
    EXPECT_EQ(click5->size(), engine::EngineWaveResources::kClick5Bytes);
    // The pointers refer to the images inside the optionals, so neither is copied and both go
    // through the same checks.
    for (const auto* image : {&*click, &*click5}) {
        const platform::sound::WaveResult wave = platform::sound::DecodeWave(*image);
        ASSERT_TRUE(wave.ok());
        EXPECT_EQ(wave.clip.rate, 22050);
        EXPECT_EQ(wave.clip.channels, 1);
    }
    EXPECT_FALSE(resources.FindWave("FUE"));
}

}  // namespace
