// What may stand in a name the player types that is also a file or folder name (a user name, a
// work's name): works on the Shift-JIS bytes the name is stored in.
#pragma once

#include <cstddef>
#include <string>

namespace screens {

// Filters `cp932` in place and moves the caret (a byte offset) with what is removed before it.
// Leading "." and "\" go; digits, ASCII letters, double-byte characters (every lead byte
// 0x81-0x9F, 0xE0-0xFC) and the other bytes from 0x5F up stay; every other byte below 0x5F goes
// (so ".", "/" and "\" never stay); a lone lead byte at the end goes; the name is cut to
// `maxBytes`, never inside a double-byte character. Filtering a filtered name changes nothing.
void FilterNameBytes(std::string& cp932, size_t& caret, size_t maxBytes);

// The same on UTF-8 text, with the caret counted in UTF-16 code units (as a line edit counts it).
void FilterNameUtf8(std::string& utf8, int& caretUtf16, size_t maxBytes);

}  // namespace screens
