// The shell name a save dialog's file name gives: cut before its first "." and to the longest
// shell name, never inside a double-byte character.
#pragma once

#include <string>
#include <string_view>

namespace screens {

// Longest shell name in Shift-JIS bytes.
inline constexpr size_t kShellNameMaxBytes = 104;

// `fileName` without folder (UTF-8); empty when nothing is left.
[[nodiscard]] std::string ShellSaveName(std::string_view fileName);

}  // namespace screens
