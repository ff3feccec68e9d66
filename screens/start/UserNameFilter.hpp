// The user-name filter of the name form: what may stand in a user name, which is also the name of
// the user's folder. Works on the Shift-JIS bytes the name is stored in.
#pragma once

#include <cstddef>
#include <string>

namespace screens {

// Longest user name in Shift-JIS bytes.
inline constexpr size_t kUserNameMaxBytes = 16;

// The name form's filter (FilterNameBytes), cut to 16 bytes.
void FilterUserName(std::string& cp932, size_t& caret);

// The same on UTF-8 text, with the caret counted in UTF-16 code units (as a line edit counts it).
void FilterUserNameUtf8(std::string& utf8, int& caretUtf16);

}  // namespace screens
