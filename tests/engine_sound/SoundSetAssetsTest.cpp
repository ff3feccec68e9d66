// The generated sound sets of the program folder load through the engine's sound banks, in the
// sample format of each quality, and each clip is a real sound (audible, not clipped flat).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/sound/SoundManager.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/media/Wave.hpp"

namespace {

namespace bank = engine::sound_bank;

// For each quality the test loads a set through the manager and checks the banks, then opens the
// same library itself and decodes each clip to inspect its samples. The second pass is needed
// because the checks on channels, length and peak use the decoded clip, not the bank. Quality,
// library name and expected format must agree in each row, since the manager is given only the
// quality and the direct load only the name.
struct SetCase {
    int32_t quality;
    const char* library;
    int32_t rate;
    int32_t channels;
};

TEST(SoundSetAssetsTest, EverySetLoadsInItsFormat) {
    platform::dialog::ClearRecordedForTest();
    for (const SetCase c :
         {SetCase{0, "tidebank1.dll", 22050, 1}, SetCase{1, "tidebank2.dll", 44100, 1},
          SetCase{2, "tidebank3.dll", 44100, 2}}) {
        SCOPED_TRACE(c.library);
        engine::SoundBanks banks;
        engine::SoundManager manager(banks);
        ASSERT_TRUE(manager.InitDirectSound(c.quality));
        manager.LoadSoundSet(c.quality);
        const auto library = engine::ResourceFolder::Load(c.library);
        ASSERT_TRUE(library.has_value());
        for (int32_t b : {bank::kFue, bank::kOver, bank::kLarge, bank::kDon, bank::kPan,
                          bank::kPara, bank::kFukiage, bank::kRai}) {
            const char* name = engine::kSoundBankTable[static_cast<size_t>(b)].resource;
            SCOPED_TRACE(name);
            EXPECT_EQ(banks[b].copyCount(), 8);
            EXPECT_EQ(banks[b].baseFrequency(), c.rate);

            const auto image = library->FindWave(name);
            ASSERT_TRUE(image.has_value());
            const platform::sound::WaveResult wave = platform::sound::DecodeWave(*image);
            ASSERT_TRUE(wave.ok());
            EXPECT_EQ(wave.clip.channels, c.channels);
            // Decoded samples are 16-bit values here in any case, so the depth is read from the
            // source format.
            EXPECT_EQ(wave.clip.source.bitsPerSample, 16);
            // Frames count once for all channels, so a stereo clip is not measured as twice its
            // length: 44100 frames at 22050 last 2 seconds.
            const double seconds = static_cast<double>(wave.clip.frames()) / wave.clip.rate;
            EXPECT_GT(seconds, 0.3);
            EXPECT_LT(seconds, 4.0);
            int32_t peak = 0;
            size_t railed = 0;
            for (const int16_t s : wave.clip.samples) {
                // The peak is kept in 32 bits because the magnitude of −32768 is 32768, one more
                // than a 16-bit sample can hold.
                peak = std::max(peak, std::abs(static_cast<int32_t>(s)));
                // A sample at either end of the range is taken as a sign of clipping, so a single
                // one fails the clip.
                if (s == 32767 || s == -32768) ++railed;
            }
            EXPECT_GT(peak, 12000);
            EXPECT_EQ(railed, 0u);
        }
    }
    // The record was cleared once at the start, so this covers all three sets: no sound was
    // reported missing.
    EXPECT_TRUE(platform::dialog::RecordedForTest().empty());
}

}  // namespace
