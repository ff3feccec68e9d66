/*
 * Splits one decoded line into a key and either a number or a string; the first character of the
 * value alone decides which, and the other field keeps its empty default.
 */
#include "engine/settings/SettingLine.hpp"

#include <cctype>
#include <cstdlib>

namespace settings {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The integer value as a "%d" scan reads it; nothing readable gives 0.
int32_t ScanDecimal(std::string_view s) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    int64_t value = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        value = value * 10 + (s[i] - '0');
        // Held at 2147483648, one above the maximum, so the next step fits in 64 bits and a
        // negated value still reaches INT32_MIN exactly.
        if (value > INT32_MAX) value = int64_t{INT32_MAX} + 1;  // stop growing; clamp below
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}
}  // namespace

std::optional<SettingLine> ParseSettingLine(std::string_view line, size_t keyScanFrom) {
    if (line.empty() || !std::isalpha(static_cast<unsigned char>(line[0]))) return std::nullopt;
    if (line.starts_with("//")) return std::nullopt;
    if (keyScanFrom > line.size()) return std::nullopt;

    size_t keyEnd = keyScanFrom;
    while (keyEnd < line.size() && !IsBlank(line[keyEnd]) && line[keyEnd] != '=' &&
           line[keyEnd] != '\n')
        ++keyEnd;
    // Searching from the key's end leaves out an "=" inside the skipped prefix and allows blanks
    // before the sign, as in "speed = 2000".
    const size_t equals = line.find('=', keyEnd);
    if (equals == std::string_view::npos) return std::nullopt;

    SettingLine parsed;
    parsed.key = std::string(line.substr(0, keyEnd));
    size_t valueStart = equals + 1;
    while (valueStart < line.size() && IsBlank(line[valueStart])) ++valueStart;
    const std::string_view value = line.substr(valueStart);
    // A leading "+" makes the value a string, though ScanDecimal would accept the sign. "12ab"
    // gives 12 with empty text.
    if (!value.empty() && (std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '-')) {
        parsed.number = ScanDecimal(value);
    } else {
        for (char c : value)
            if (c != '\n') parsed.text.push_back(c);
    }
    return parsed;
}

}  // namespace settings
