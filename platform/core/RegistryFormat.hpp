// The registry's contents in memory and their text form on disk (registry.txt). Internal to the
// registry store; Registry.hpp is the interface the game uses.
//
// The file is UTF-8 text, one record per line ending in LF:
//
//     LumivarRegistry 1                       first line, the format and its version
//     K <TAB> key path                        starts a key; the values below belong to it
//     V <TAB> name <TAB> S <TAB> text         a string value
//     V <TAB> name <TAB> D <TAB> 0000002A     a DWORD, eight hex digits
//     V <TAB> name <TAB> B <TAB> 0a1bff       a binary value, two hex digits per byte
//
// In key paths, names and texts the bytes '%', 0x00-0x1F and 0x7F are written as %XX (two hex
// digits); every other byte stands for itself, so "\" and non-ASCII text stay readable. Empty
// lines and lines starting with '#' are ignored; a CR before the LF is tolerated. Anything else
// that does not fit makes the whole file unreadable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::registry::format {

enum class Kind : uint8_t { String, Dword, Binary };

struct Value {
    std::string name;
    Kind kind = Kind::String;
    std::string text;            // String
    uint32_t dword = 0;          // Dword
    std::vector<uint8_t> bytes;  // Binary
};

struct Key {
    std::string path;  // components joined by single "\", no empty component
    std::vector<Value> values;
};

struct Contents {
    std::vector<Key> keys;
};

// "\\a\\\\b\\" → "a\\b": drops empty components.
[[nodiscard]] std::string NormalisePath(std::string_view path);

// nullopt when the text is not a registry file. Keys or values given twice are merged, the
// later value winning.
[[nodiscard]] std::optional<Contents> Parse(std::string_view fileText);
[[nodiscard]] std::string Serialise(const Contents& contents);

}  // namespace platform::registry::format
