// The user-name filter of the name form: what may stand in a user name, which is also the name of
// the user's folder. Works on the Shift-JIS bytes the name is stored in.
#pragma once

#include <cstddef>
#include <string>

namespace screens {

// Longest user name in Shift-JIS bytes.
inline constexpr size_t kUserNameMaxBytes = 16;

// Filters `cp932` in place and moves the caret (a byte offset) with what is removed before it:
// leading "." and "\" go; digits, ASCII letters, double-byte characters and the bytes from 0x5F
// up stay; every other byte below 0x5F goes; the name is cut to 16 bytes, never inside a
// double-byte character. Filtering a filtered name changes nothing.
void FilterUserName(std::string& cp932, size_t& caret);

// The same on UTF-8 text, with the caret counted in UTF-16 code units (as a line edit counts it).
void FilterUserNameUtf8(std::string& utf8, int& caretUtf16);

}  // namespace screens
