/*
 * Checks the WAV decoder on images built in memory: good ones must give the expected 16-bit
 * samples, and damaged ones the matching error. The damaged images come from odd format fields or
 * from single bytes patched in a good image. Those patches rely on the layout that Wav writes,
 * with "fmt " at byte 12 and "data" at byte 36.
 */
#include <gtest/gtest.h>

#include "platform/media/Wave.hpp"
#include "tests/support/WavBuilder.hpp"

namespace sound = platform::sound;
using testwav::Format;
using testwav::Wav;

TEST(Wave, DecodesEightAndSixteenBitPcm) {
    const auto eight = sound::DecodeWave(Wav({1, 1, 11025, 8}, {0, 128, 255}));
    ASSERT_TRUE(eight.ok());
    // Eight-bit samples are unsigned around 128 and widen as (b - 128) * 256, so 255 becomes 127 *
    // 256 = 32512.
    EXPECT_EQ(eight.clip.samples, (std::vector<int16_t>{-32768, 0, 32512}));
    EXPECT_EQ(eight.clip.rate, 11025);

    const auto stereo =
        sound::DecodeWave(Wav({1, 2, 44100, 16}, testwav::Samples16({1, -2, 300, -32768})));
    ASSERT_TRUE(stereo.ok());
    EXPECT_EQ(stereo.clip.channels, 2);
    EXPECT_EQ(stereo.clip.frames(), 2u);
    EXPECT_EQ(stereo.clip.samples, (std::vector<int16_t>{1, -2, 300, -32768}));
}

TEST(Wave, SkipsUnknownChunksAndIgnoresTrailingHalfFrames) {
    auto image = Wav({1, 2, 22050, 16}, {1, 0, 2, 0, 3, 0, 4, 0, 9, 9});  // 2.5 frames
    // Insert a "LIST" chunk of odd size (padded) before "fmt ".
    const std::vector<uint8_t> list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Byte 12 is the first chunk, just after the RIFF tag, the size and "WAVE". The chunk declares
    // 3 bytes but occupies 4, so a reader that misses the pad byte loses its place before "fmt ".
    image.insert(image.begin() + 12, list.begin(), list.end());
    // The RIFF size leaves out its own 8-byte header and has to grow with the 12 inserted bytes;
    // it is stored low byte first.
    const uint32_t riff = static_cast<uint32_t>(image.size() - 8);
    for (int i = 0; i < 4; ++i) image[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
    const auto r = sound::DecodeWave(image);
    ASSERT_TRUE(r.ok()) << sound::WaveErrorText(r.error);
    EXPECT_EQ(r.clip.frames(), 2u);
}

TEST(Wave, MalformedImagesAreRefused) {
    const auto pcm = testwav::Samples16({1, 2, 3, 4});
    struct Case {
        const char* name;
        std::vector<uint8_t> image;
        sound::WaveError error;
    };
    // In the format lists, the fifth number overrides the block align and the sixth the size of
    // the fmt chunk. Two 16-bit channels need a block of 4, so 2 is refused, and a 14-byte fmt
    // chunk ends before the bits field. A single data byte is less than one 2-byte frame, which
    // counts as no data.
    std::vector<Case> cases{
        {"empty", {}, sound::WaveError::NotRiff},
        {"zero channels", Wav({1, 0, 22050, 16, 2}, pcm), sound::WaveError::UnsupportedFormat},
        {"three channels", Wav({1, 3, 22050, 16}, pcm), sound::WaveError::UnsupportedFormat},
        {"24 bits", Wav({1, 1, 22050, 24}, pcm), sound::WaveError::UnsupportedFormat},
        {"ADPCM", Wav({2, 1, 22050, 16}, pcm), sound::WaveError::UnsupportedFormat},
        {"rate 0", Wav({1, 1, 0, 16}, pcm), sound::WaveError::UnsupportedFormat},
        {"block align lies", Wav({1, 2, 22050, 16, 2}, pcm), sound::WaveError::UnsupportedFormat},
        {"fmt without bits", Wav({1, 1, 22050, 16, 0, 14}, pcm), sound::WaveError::NoFormat},
        {"no samples", Wav({1, 1, 22050, 16}, {}), sound::WaveError::NoData},
        {"half a frame", Wav({1, 1, 22050, 16}, {7}), sound::WaveError::NoData},
    };
    auto riffLies = Wav({}, pcm);
    riffLies[4] = 0xFF;
    riffLies[5] = 0xFF;
    cases.push_back({"RIFF size past end", riffLies, sound::WaveError::Truncated});
    auto dataLies = Wav({}, pcm);
    // The chunk really holds 8 bytes, and the patch makes it claim 240.
    dataLies[40] = 0xF0;  // the data chunk's size
    cases.push_back({"data size past end", dataLies, sound::WaveError::Truncated});
    auto noWave = Wav({}, pcm);
    noWave[8] = 'X';
    cases.push_back({"not WAVE", noWave, sound::WaveError::NotRiff});
    auto noFmt = Wav({}, pcm);
    // A changed tag turns the chunk into an unknown one, which is skipped, so the error is a
    // missing format and not a broken file.
    noFmt[12] = 'x';
    cases.push_back({"no fmt chunk", noFmt, sound::WaveError::NoFormat});
    auto noData = Wav({}, pcm);
    noData[36] = 'x';
    cases.push_back({"no data chunk", noData, sound::WaveError::NoData});

    for (const Case& c : cases) EXPECT_EQ(sound::DecodeWave(c.image).error, c.error) << c.name;
}
