#include "tintor2d/Tintor2D.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>

#include "platform/core/Fs.hpp"
#include "platform/core/Ordinals.hpp"
#include "tintor2d/BmpPalette.hpp"

using namespace tintor2d;

namespace {

// One colour table; every call has its own.
using ColourTable = std::array<char, kMaxColours * kColourEntrySize>;

// Reads exactly `bytes.size()` bytes; a short read is a failure.
bool ReadExactly(std::istream& in, std::span<char> bytes) {
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return in.good() && in.gcount() == static_cast<std::streamsize>(bytes.size());
}

// Reads a file's headers and returns its colour count when its table may be copied.
std::optional<uint32_t> ReadHeaders(std::istream& in) {
    std::array<uint8_t, kHeadersSize> headers{};
    std::span<char> raw(reinterpret_cast<char*>(headers.data()), headers.size());
    if (!ReadExactly(in, raw)) return std::nullopt;
    return CopyableColourCount(headers);
}

struct SourceTable {
    ColourTable entries{};
    uint32_t count = 0;
};

std::optional<SourceTable> ReadSourceTable(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    const std::optional<uint32_t> count = ReadHeaders(in);
    if (!count) return std::nullopt;
    SourceTable table;
    table.count = *count;
    if (!ReadExactly(in, std::span(table.entries).first(*count * kColourEntrySize)))
        return std::nullopt;
    return table;
}

bool WriteAt(std::fstream& file, std::span<const char> bytes) {
    file.clear();
    file.seekp(static_cast<std::streamoff>(kColourTableOffset));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    return file.good();
}

// Writes the source's entries over the target's table, at most as many as the target holds.
bool PatchTarget(const std::filesystem::path& path, const SourceTable& source) {
    // Opening for reading and writing neither creates nor truncates the file.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file.is_open()) return false;
    const std::optional<uint32_t> targetCount = ReadHeaders(file);
    if (!targetCount) return false;

    const size_t bytes = std::min(source.count, *targetCount) * kColourEntrySize;
    // The entries about to be replaced: they must all be in the file (a write past its end would
    // grow it), and they put the table back if the write fails.
    ColourTable previous{};
    const std::span<char> old = std::span(previous).first(bytes);
    if (!ReadExactly(file, old)) return false;

    if (!WriteAt(file, std::span(source.entries).first(bytes))) {
        (void)WriteAt(file, old);
        return false;
    }
    file.close();
    return !file.fail();
}

}  // namespace

extern "C" int32_t tintor2(const char* source, const char* target) {
    if (source == nullptr || target == nullptr) return 0;
    try {
        const std::optional<SourceTable> table = ReadSourceTable(platform::fs::Resolve(source));
        if (!table) return 0;
        return PatchTarget(platform::fs::Resolve(target), *table) ? 1 : 0;
    } catch (...) {
        return 0;  // nothing escapes the library (path conversion or stream allocation)
    }
}

LUMIVAR_ORDINAL_TABLE({1, "tintor2"})
