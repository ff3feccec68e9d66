// Colour tables of 8-bit bitmap files: read one, and write one file's table over another's.
#pragma once

#include <QList>
#include <QRgb>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace model {

// The n × 4 bytes (blue, green, red, 0) of an 8-bit bitmap file's colour table, n being its
// colours-used count or 256; nullopt unless the file has at least 55 bytes, starts with "BM",
// has a 40-byte information header, 8 bits per pixel and more bytes after the headers than the
// table takes.
[[nodiscard]] std::optional<std::vector<uint8_t>> ReadBmpColorTable(
    const std::filesystem::path& path);
// The same table as opaque colours.
[[nodiscard]] QList<QRgb> ColorTableColours(const std::vector<uint8_t>& table);

// Rewrites `target` with the colour table of `source` (as many entries as the target's table
// has; where the source has fewer, the target keeps its own for the rest). Nothing when either
// file fails the tests above; a read-only target is reported and left alone.
bool CopyBmpColorTable(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace model
