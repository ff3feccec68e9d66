/*
 * Converts between stored bytes and plain lines; reading needs ReadLinePieces first, since
 * UnshiftLine counts from the end of each piece.
 */
#include "engine/settings/SettingsCodec.hpp"

namespace settings {

std::vector<std::string> ReadLinePieces(std::span<const uint8_t> file) {
    std::vector<std::string> pieces;
    std::string piece;
    for (size_t i = 0; i < file.size(); ++i) {
        char c = static_cast<char>(file[i]);
        if (c == '\r' && i + 1 < file.size() && file[i + 1] == '\n') continue;  // text mode
        piece.push_back(c);
        // The limit counts the line feed, so 254 characters and their feed still fit in one piece.
        if (c == '\n' || piece.size() == kMaxLinePiece) {
            pieces.push_back(std::move(piece));
            piece.clear();
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

void UnshiftLine(std::string& piece) {
    if (piece.size() < 3) return;
    for (size_t i = 0; i + 2 < piece.size(); ++i)
        piece[i] = static_cast<char>(static_cast<uint8_t>(piece[i]) - kSettingsShift);
}

// The plain line "abc" is stored as "cdc" and a line feed; UnshiftLine lowers the first two of
// those four bytes and gives "abc" back.
std::vector<uint8_t> EncodeSettingsFile(std::span<const std::string> plainLines) {
    std::vector<uint8_t> out;
    for (const std::string& line : plainLines) {
        for (size_t i = 0; i < line.size(); ++i) {
            const auto b = static_cast<uint8_t>(line[i]);
            out.push_back(i + 1 < line.size() ? static_cast<uint8_t>(b + kSettingsShift) : b);
        }
        out.push_back('\n');
    }
    return out;
}

}  // namespace settings
