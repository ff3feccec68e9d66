// The stored form of the engine's settings files: text lines whose characters are raised by a
// fixed shift, all but the last visible character and the line feed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// Every stored byte is the plain byte plus this constant (mod 256). Two, because it moves no byte
// of a text line (tab, printable ASCII, Shift-JIS 0x81-0xFC) onto a line feed, a carriage return,
// the text-mode end-of-file mark 0x1A or NUL, and moves nothing past 0xFF, so every stored line is
// still one line.
inline constexpr uint8_t kSettingsShift = 2;

// The longest piece of a line read at one time; longer lines are read as several pieces, each of
// which is unshifted and parsed on its own.
inline constexpr size_t kMaxLinePiece = 255;

// Splits a settings file into its line pieces as a text-mode read gives them: "\r\n" is read as
// "\n", each piece keeps its line feed when it has one, and no piece is longer than kMaxLinePiece.
[[nodiscard]] std::vector<std::string> ReadLinePieces(std::span<const uint8_t> file);

// Lowers every byte of one piece but the last two (the last visible character and the line feed).
// A piece of fewer than three bytes is left as it is.
void UnshiftLine(std::string& piece);

// The stored form of plain lines, for the asset generator and tests: each line (given without its
// line feed) gets every byte but its last raised, then a line feed.
[[nodiscard]] std::vector<uint8_t> EncodeSettingsFile(std::span<const std::string> plainLines);

}  // namespace settings
