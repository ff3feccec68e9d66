/*
 * Builds a 16-bit PCM WAVE image in memory, a 44-byte header followed by the samples, whose count
 * covers all channels together.
 */
#include "platform/core/BinIo.hpp"
#include "platform/media/Wave.hpp"

namespace platform::sound {

std::vector<uint8_t> EncodeWave16(uint16_t channels, uint32_t rate,
                                  std::span<const int16_t> samples) {
    const auto id = [](binio::Writer& out, const char* four) {
        out.Bytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(four), 4));
    };
    const uint32_t blockAlign = channels * 2u;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    binio::Writer out;
    id(out, "RIFF");
    // Everything after this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
    // header; 10 samples give 36 + 20 = 56.
    out.U32(36 + dataBytes);
    id(out, "WAVE");
    id(out, "fmt ");
    out.U32(16);
    out.U16(1);  // PCM
    out.U16(channels);
    out.U32(rate);
    out.U32(rate * blockAlign);
    out.U16(static_cast<uint16_t>(blockAlign));
    out.U16(16);
    id(out, "data");
    out.U32(dataBytes);
    for (const int16_t v : samples) out.I16(v);
    return out.take();
}

}  // namespace platform::sound
