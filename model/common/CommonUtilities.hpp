// Small shared operations of the main program: the screen depth it works at, the temporary
// folder, the game disc test, reading a whole file, and the invalid-file message.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace model {

// The colour depth the main program works at: 8 bits, the palettised screen it was made for.
[[nodiscard]] int32_t ScreenBitsPerPixel();

// The private temporary folder (ending with a separator).
[[nodiscard]] std::filesystem::path GetTempDir();

// True when a CD-ROM drive (the disc folder) holds the game disc's marker file "\\SorbelDx.1"
// in its root.
[[nodiscard]] bool IsGameDiscPresent();

// The whole file, or (with the message path + "は開けません。") nullopt when it cannot be opened.
[[nodiscard]] std::optional<std::vector<uint8_t>> OpenFileStream(const std::filesystem::path& path);

// "このファイルは、有効な｢ルミナーレ｣ファイルではありません。", caption "ファイル読込みエラー".
void ShowInvalidFileMessage();

}  // namespace model
