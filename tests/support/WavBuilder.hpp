// Builds RIFF WAVE images for the sound tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testwav {

// Low byte first, as RIFF stores numbers: 22050 (0x5622) goes out as 22 56.
inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void PutId(std::vector<uint8_t>& out, const char* id) { out.insert(out.end(), id, id + 4); }

struct Format {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    uint16_t blockAlign = 0;  // 0: computed
    // Written as the chunk's size and also decides its length: 14 leaves out `bits`, 18 adds two
    // zero bytes after it.
    uint32_t fmtSize = 16;
};

inline std::vector<uint8_t> Wav(const Format& f, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    PutId(out, "RIFF");
    Put32(out, 0);  // patched below
    PutId(out, "WAVE");
    PutId(out, "fmt ");
    Put32(out, f.fmtSize);
    Put16(out, f.tag);
    Put16(out, f.channels);
    Put32(out, f.rate);
    // The defaults give 1 * 16 / 8 = 2 and so 44100 bytes a second; a set `blockAlign` is written
    // unchecked and the byte rate follows it.
    const uint16_t align =
        f.blockAlign ? f.blockAlign : static_cast<uint16_t>(f.channels * f.bits / 8);
    Put32(out, f.rate * align);
    Put16(out, align);
    if (f.fmtSize >= 16) Put16(out, f.bits);
    for (uint32_t i = 16; i < f.fmtSize; ++i) out.push_back(0);
    PutId(out, "data");
    Put32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    // RIFF chunks start at even offsets; the pad byte is not in the data size above, but the RIFF
    // size below counts it.
    if (data.size() % 2) out.push_back(0);
    // Leaves out the leading id and this size field: four data bytes with the default format make
    // 48 bytes, so 40.
    const uint32_t riff = static_cast<uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
    return out;
}

// Negative samples keep their two's complement bits: -2 becomes FE FF.
inline std::vector<uint8_t> Samples16(const std::vector<int16_t>& s) {
    std::vector<uint8_t> out;
    for (int16_t v : s) Put16(out, static_cast<uint16_t>(v));
    return out;
}

}  // namespace testwav
