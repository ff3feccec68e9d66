// Shift-JIS (code page 932) text: conversion to and from UTF-8, byte-limited cuts and the
// case-insensitive comparison the game uses for names and paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::text {

// Byte strings in CP932 as the files store them; UTF-8 in memory. A byte sequence or character
// that has no counterpart becomes '?'; conversion never fails.
[[nodiscard]] std::string ToUtf8(std::string_view cp932);
[[nodiscard]] std::string ToCp932(std::string_view utf8);

// True for every Shift-JIS lead byte: 0x81-0x9F and 0xE0-0xFC.
[[nodiscard]] bool IsLeadByte(uint8_t byte);

// Number of bytes the character starting at `pos` takes: 2 for a lead byte followed by another
// byte, else 1 (a lead byte at the very end counts as one byte). `pos` must be < text.size().
[[nodiscard]] size_t CharLength(std::string_view cp932, size_t pos);

// The longest prefix of at most `maxBytes` bytes that does not end inside a double-byte character.
[[nodiscard]] std::string TruncateCp932(std::string_view cp932, size_t maxBytes);

// Compares CP932 byte strings, folding ASCII letters only; double-byte characters compare as
// units and their trail bytes are never folded. Returns <0, 0 or >0 (bytes compared unsigned).
[[nodiscard]] int CompareNoCase(std::string_view a, std::string_view b);
[[nodiscard]] bool EqualsNoCase(std::string_view a, std::string_view b);

// The same comparison for UTF-8 strings: ASCII letters folded, every other byte exact. UTF-8
// multi-byte sequences never contain ASCII bytes, so folding ASCII bytes alone is safe there.
[[nodiscard]] bool EqualsNoCaseUtf8(std::string_view a, std::string_view b);

}  // namespace platform::text
