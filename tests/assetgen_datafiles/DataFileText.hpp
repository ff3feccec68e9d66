// The shapes of a generated file that its reader does not report: its lines and its
// whitespace-separated fields, so a test can compare what the reader took with what is there.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace datafiles {

// The file's bytes, by its Windows-style path in the program folder; none when missing.
[[nodiscard]] std::optional<std::vector<uint8_t>> ReadProgramFile(std::string_view windowsPath);
[[nodiscard]] bool ProgramFileExists(std::string_view windowsPath);

// Lines split at CR LF, LF or CR; a final line break gives no line of its own.
[[nodiscard]] std::vector<std::string> TextLines(std::span<const uint8_t> bytes);
// Whitespace-separated fields.
[[nodiscard]] std::vector<std::string> TextFields(std::span<const uint8_t> bytes);

// A colour table of 256 four-byte entries.
inline constexpr size_t kPaletteBytes = 256 * 4;

// "what: read of there", one line of a check's answer.
[[nodiscard]] std::string Mismatch(std::string_view what, size_t read, size_t there);

}  // namespace datafiles
