/*
 * Turns a RIFF WAVE image in memory into 16-bit samples. ParseWaveLayout walks the chunks until it
 * has a format and a data chunk, lets ParseFormat check the first and notes where the second lies;
 * DecodeWave cuts that range out and AppendPcm16 converts it. Malformed input comes back as a
 * WaveError, and the caller's layout is written only on success. The small byte readers check no
 * bounds, so their callers test sizes first.
 */
#include <algorithm>
#include <cstring>

#include "platform/media/Wave.hpp"

namespace platform::sound {
namespace {

uint16_t Get16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
// The casts come before the shifts because a byte of 0x80 or more, promoted to a signed int, would
// reach the sign bit when shifted by 24.
uint32_t Get32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
bool IdIs(std::span<const uint8_t> b, size_t at, const char* id) {
    return std::memcmp(b.data() + at, id, 4) == 0;
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int32_t kMinRate = 1000;
constexpr int32_t kMaxRate = 192000;

WaveError ParseFormat(std::span<const uint8_t> chunk, WaveFormat& format) {
    if (chunk.size() < 16) return WaveError::NoFormat;
    uint16_t tag = Get16(chunk, 0);
    format.channels = Get16(chunk, 2);
    // A rate above INT32_MAX would turn negative in the cast; clamped, it is still refused by the
    // kMaxRate test.
    format.rate = static_cast<int32_t>(std::min<uint32_t>(Get32(chunk, 4), INT32_MAX));
    const uint16_t blockAlign = Get16(chunk, 12);
    format.bitsPerSample = Get16(chunk, 14);
    if (tag == kFormatExtensible) {
        // WAVEFORMATEXTENSIBLE: cbSize 22, then valid bits, channel mask, sub-format GUID whose
        // first two bytes are the plain format tag.
        if (chunk.size() < 40 || Get16(chunk, 16) < 22) return WaveError::UnsupportedFormat;
        tag = Get16(chunk, 24);
    }
    if (tag != kFormatPcm) return WaveError::UnsupportedFormat;
    if (format.channels < 1 || format.channels > 2) return WaveError::UnsupportedFormat;
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        return WaveError::UnsupportedFormat;
    if (format.rate < kMinRate || format.rate > kMaxRate) return WaveError::UnsupportedFormat;
    // The same block size later cuts the data to whole frames, so the header has to agree with it.
    if (blockAlign != format.blockAlign()) return WaveError::UnsupportedFormat;
    return WaveError::None;
}

}  // namespace

WaveError ParseWaveLayout(std::span<const uint8_t> image, WaveLayout& out) {
    return ParseWaveLayout(image, image.size(), out);
}

// The image may be just the front of a file of fileSize bytes: the format chunk must lie inside
// the image, the samples only inside the file.
WaveError ParseWaveLayout(std::span<const uint8_t> image, uint64_t fileSize, WaveLayout& out) {
    if (image.size() < 12 || !IdIs(image, 0, "RIFF") || !IdIs(image, 8, "WAVE"))
        return WaveError::NotRiff;
    if (fileSize < image.size()) return WaveError::Truncated;
    const uint32_t riffSize = Get32(image, 4);
    // riffSize counts from byte 8, so 36 puts end at 44; at least 4 keeps end from falling below
    // the starting offset 12.
    if (riffSize < 4 || riffSize > fileSize - 8) return WaveError::Truncated;
    const uint64_t end = 8 + uint64_t{riffSize};

    bool haveFormat = false;
    bool haveData = false;
    WaveLayout layout;
    uint64_t at = 12;
    while (!(haveFormat && haveData) && end - at >= 8) {
        if (at + 8 > image.size()) return WaveError::Truncated;  // a header beyond what was read
        const uint32_t size = Get32(image, at + 4);
        const uint64_t body = at + 8;
        if (size > end - body) return WaveError::Truncated;
        if (!haveFormat && IdIs(image, at, "fmt ")) {
            if (size > image.size() - body) return WaveError::Truncated;
            const WaveError e = ParseFormat(image.subspan(body, size), layout.format);
            if (e != WaveError::None) return e;
            haveFormat = true;
        } else if (!haveData && IdIs(image, at, "data")) {
            layout.dataOffset = body;
            layout.dataSize = size;
            haveData = true;
        }
        // With body 20 and size 5 the next chunk starts at 26; the min lets a last odd chunk lack
        // its pad byte.
        at = std::min(end, body + size + (size & 1u));  // chunks are padded to an even length
    }
    if (!haveFormat) return WaveError::NoFormat;
    if (!haveData) return WaveError::NoData;
    const auto align = static_cast<size_t>(layout.format.blockAlign());
    // Cuts a partial last frame: 10 bytes with a block of 4 become 8. It waits until here because
    // the data may come before the format.
    layout.dataSize -= layout.dataSize % align;
    if (layout.dataSize == 0) return WaveError::NoData;
    out = layout;
    return WaveError::None;
}

void AppendPcm16(std::span<const uint8_t> bytes, int32_t bitsPerSample, std::vector<int16_t>& out) {
    if (bitsPerSample == 8) {
        // Unsigned 8-bit samples are centred on 128: 0 gives -32768, 128 gives 0 and 255 gives
        // 32512.
        for (uint8_t b : bytes) out.push_back(static_cast<int16_t>((b - 128) * 256));
        return;
    }
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        out.push_back(static_cast<int16_t>(static_cast<uint16_t>(bytes[i] | (bytes[i + 1] << 8))));
}

WaveResult DecodeWave(std::span<const uint8_t> image) {
    WaveResult result;
    WaveLayout layout;
    result.error = ParseWaveLayout(image, layout);
    if (!result.ok()) return result;
    result.clip.channels = layout.format.channels;
    result.clip.rate = layout.format.rate;
    result.clip.source = layout.format;
    result.clip.samples.reserve(layout.dataSize * 8 /
                                static_cast<size_t>(layout.format.bitsPerSample));
    // In range, because the two-argument parse passed the image size as the file size.
    AppendPcm16(image.subspan(layout.dataOffset, layout.dataSize), layout.format.bitsPerSample,
                result.clip.samples);
    return result;
}

std::string_view WaveErrorText(WaveError error) {
    switch (error) {
        case WaveError::None:
            return "no error";
        case WaveError::NotRiff:
            return "not a RIFF WAVE image";
        case WaveError::Truncated:
            return "a size runs past the end of the data";
        case WaveError::NoFormat:
            return "no usable format chunk";
        case WaveError::NoData:
            return "no sample data";
        case WaveError::UnsupportedFormat:
            return "unsupported sample format";
    }
    return "unknown error";
}

}  // namespace platform::sound
