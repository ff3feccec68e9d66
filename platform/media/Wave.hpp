// RIFF WAVE images (files or resources in memory) turned into 16-bit PCM clips for the mixer.
// Accepted: PCM (format tag 1, or the extensible tag with the PCM sub-format), 8 or 16 bits,
// 1 or 2 channels, 1000..192000 frames per second. Every chunk size is checked against the
// bytes that remain; anything else is refused with a reason.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform::sound {

enum class WaveError {
    None,
    NotRiff,            // no "RIFF" ... "WAVE" header
    Truncated,          // the RIFF size or a chunk size runs past the end of the data
    NoFormat,           // no "fmt " chunk, or one too short for PCM
    NoData,             // no "data" chunk, or one without a whole frame
    UnsupportedFormat,  // compressed, or bits/channels/rate/block align out of range
};

struct WaveFormat {
    int32_t channels = 0;
    int32_t rate = 0;
    int32_t bitsPerSample = 0;
    [[nodiscard]] int32_t blockAlign() const { return channels * bitsPerSample / 8; }
};

// Decoded PCM: interleaved signed 16-bit frames at the file's rate and channel count.
struct Clip {
    int32_t channels = 1;
    int32_t rate = 22050;
    std::vector<int16_t> samples;
    // The file's own format, for positions reported in its bytes.
    WaveFormat source;
    [[nodiscard]] size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

struct WaveResult {
    Clip clip;
    WaveError error = WaveError::None;
    [[nodiscard]] bool ok() const { return error == WaveError::None; }
};

// Where the format and the sample bytes are inside the image.
struct WaveLayout {
    WaveFormat format;
    size_t dataOffset = 0;
    size_t dataSize = 0;  // whole frames only
};

[[nodiscard]] WaveError ParseWaveLayout(std::span<const uint8_t> image, WaveLayout& out);
// The same over the first bytes of a file of `fileSize` bytes: every chunk header and the
// format chunk must lie in `head`; the sample data may run on to the end of the file.
[[nodiscard]] WaveError ParseWaveLayout(std::span<const uint8_t> head, uint64_t fileSize,
                                        WaveLayout& out);
[[nodiscard]] WaveResult DecodeWave(std::span<const uint8_t> image);

// Appends PCM bytes of `format` as 16-bit samples (8-bit is unsigned, centred on 128).
void AppendPcm16(std::span<const uint8_t> bytes, int32_t bitsPerSample, std::vector<int16_t>& out);

[[nodiscard]] std::string_view WaveErrorText(WaveError error);

// A RIFF WAVE image of 16-bit PCM: `samples` interleaved by channel, with the 44-byte header.
[[nodiscard]] std::vector<uint8_t> EncodeWave16(uint16_t channels, uint32_t rate,
                                                std::span<const int16_t> samples);

}  // namespace platform::sound
