/*
 * Reads and replaces colour tables directly in the bytes of bitmap files, without decoding pixels.
 * TableEntries is the gate for both reading and copying: once it returns a nonzero count, the
 * whole table is known to lie inside the file.
 */
#include "model/pictures/BmpColorTable.hpp"

#include <algorithm>
#include <cstring>

#include "model/common/ModelFileWriter.hpp"
#include "platform/core/Fs.hpp"

namespace model {
namespace {

// File header plus information header: the table starts at byte 54.
constexpr size_t kHeaders = 14 + 40;

// Reads little-endian without a bounds test; the caller must have checked the size.
uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// The number of table entries, or 0 when the file fails the tests.
size_t TableEntries(const std::vector<uint8_t>& file) {
    // The size test comes first because the later tests read header bytes up to offset 49.
    if (file.size() < 55 || file[0] != 'B' || file[1] != 'M') return 0;
    if (U32At(file, 14) != 40) return 0;
    const uint16_t bits = static_cast<uint16_t>(file[28] | file[29] << 8);
    if (bits != 8) return 0;
    const uint32_t used = U32At(file, 46);
    const uint64_t n = used != 0 ? used : 256;
    // Computed in 64 bits so that a huge count cannot wrap around. A full table of 256 entries
    // takes 1024 bytes, so the file needs at least 1079.
    if (static_cast<uint64_t>(file.size() - kHeaders) <= n * 4) return 0;
    return static_cast<size_t>(n);
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadBmpColorTable(const std::filesystem::path& path) {
    const auto file = platform::fs::ReadFile(path);
    if (!file) return std::nullopt;
    const size_t n = TableEntries(*file);
    if (n == 0) return std::nullopt;
    return std::vector<uint8_t>(file->begin() + kHeaders, file->begin() + kHeaders + n * 4);
}

QList<QRgb> ColorTableColours(const std::vector<uint8_t>& table) {
    QList<QRgb> colours;
    // Stops before an incomplete last group of four bytes.
    for (size_t i = 0; i + 3 < table.size(); i += 4) {
        colours.push_back(qRgb(table[i + 2], table[i + 1], table[i]));
    }
    return colours;
}

bool CopyBmpColorTable(const std::filesystem::path& source, const std::filesystem::path& target) {
    const auto table = ReadBmpColorTable(source);
    if (!table) return false;
    auto file = platform::fs::ReadFile(target);
    if (!file) return false;
    const size_t n = TableEntries(*file);
    if (n == 0) return false;
    // The smaller table sets the length: 16 source entries over a 256-entry target copy 64 bytes
    // and leave entries 16 to 255 as they were.
    const size_t bytes = std::min(n * 4, table->size());
    std::memcpy(file->data() + kHeaders, table->data(), bytes);
    // A read-only target and a failed write both come back as false.
    return WriteModelFile(target, *file) == WriteResult::Written;
}

}  // namespace model
