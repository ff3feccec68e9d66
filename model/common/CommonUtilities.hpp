// Small shared operations of the main program: the screen depth it works at, the temporary
// folder, the game disc test, the invalid-file message, and the debug traces (which do nothing).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace model {

// The colour depth the main program works at: 8 bits, the palettised screen it was made for.
[[nodiscard]] int32_t ScreenBitsPerPixel();

// The private temporary folder (ending with a separator).
[[nodiscard]] std::filesystem::path GetTempDir();

// True when a CD-ROM drive (the disc folder) holds the game disc's marker file "\\SorbelDx.1"
// in its root.
[[nodiscard]] bool IsGameDiscPresent();

// The whole file, or (with the message path + "は開けません") nullopt when it cannot be opened.
[[nodiscard]] std::optional<std::vector<uint8_t>> OpenFileStream(const std::filesystem::path& path);

// "このファイルは、有効な｢ルミナーレ｣ファイルではありません。", caption "ファイル読込みエラー".
void ShowInvalidFileMessage();

// Debug traces and assertions: present, and doing nothing observable.
inline void DebugLog(std::string_view) {}
inline void DebugLogInt(std::string_view, int32_t) {}
inline void DebugLogPair(std::string_view, int32_t, int32_t) {}
inline void DebugLogStr(std::string_view, std::string_view) {}
inline void DebugAssert(std::string_view, bool) {}

}  // namespace model
