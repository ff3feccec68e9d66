// The text list of a picture stream: a name with a version, then one line per group naming a
// picture, how many frames it shows, where and at which integer zoom. Lines end with a carriage
// return; a line feed after it counts as blank space.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace showscreens {

inline constexpr int32_t kMaxStreamGroups = 256;
// A picture name holds at most this many bytes (Shift-JIS, one word).
inline constexpr size_t kMaxStreamNameBytes = 255;
// The newest list version the streams understand.
inline constexpr uint32_t kStreamListVersion = 1;

struct StreamGroupLine {
    std::string picture;  // Shift-JIS path, Windows style
    int32_t frames = 0;
    int32_t x = 0;  // before the zoom
    int32_t y = 0;
    int32_t zoom = 1;
};

struct StreamList {
    std::string name;
    uint32_t version = 0;
    std::vector<StreamGroupLine> groups;
};

enum class StreamListStatus {
    Ok,
    NoHeader,      // the first line is not "name version"
    WrongVersion,  // a version the streams do not understand
};

struct StreamListResult {
    StreamListStatus status = StreamListStatus::NoHeader;
    StreamList list;
};

// Reads a whole list file. The group count of line 2 is held to 0-256; the groups end early at
// the end of the text or at the first line that is not "name frames x y zoom" with a name of at
// most 255 bytes, a frame count of 0 or more and a zoom of 1 or more.
[[nodiscard]] StreamListResult ParseStreamList(std::span<const uint8_t> text);

}  // namespace showscreens
