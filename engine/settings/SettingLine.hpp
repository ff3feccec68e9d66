// One line of a settings file, after unshifting: key, string value and integer value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

struct SettingLine {
    std::string key;     // whole key as written (with its section in the parameter file)
    std::string text;    // string value; empty when the value is a number
    int32_t number = 0;  // integer value; 0 when the value is a string
};

// Parses one unshifted line. Lines that do not start with a letter, comment lines ("//...") and
// lines without "=" give nothing. The key runs from `keyScanFrom` (the parameter file's lines
// start their key name after a four-character section prefix, whose fourth character may be a
// blank) to the first blank or "="; the value starts after the "=" with leading blanks skipped.
// A value starting with a digit or "-" is a decimal integer; any other value is a string up to
// the end of the line, line feeds removed.
[[nodiscard]] std::optional<SettingLine> ParseSettingLine(std::string_view line,
                                                          size_t keyScanFrom = 0);

}  // namespace settings
