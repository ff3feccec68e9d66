/*
 * Splits a byte span at ASCII whitespace. Every read goes through Next(), which moves the one
 * shared position past a field and returns a view into the caller's bytes, so those bytes must
 * outlive the reader. A number that fails to parse moves the position to the end, which makes the
 * reads after it fail too until Rewind().
 */
#include "showscreens/keyshells/TextFields.hpp"

#include <limits>

namespace showscreens {

namespace {
bool IsSpace(uint8_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
}  // namespace

std::span<const uint8_t> TextFields::Next() {
    while (pos_ < bytes_.size() && IsSpace(bytes_[pos_])) ++pos_;
    const size_t start = pos_;
    while (pos_ < bytes_.size() && !IsSpace(bytes_[pos_])) ++pos_;
    return bytes_.subspan(start, pos_ - start);
}

bool TextFields::NextInt(int32_t& out) {
    const std::span<const uint8_t> field = Next();
    if (field.empty()) return false;
    size_t i = 0;
    bool negative = false;
    if (field[0] == '-' || field[0] == '+') {
        negative = field[0] == '-';
        i = 1;
    }
    if (i == field.size()) {
        pos_ = bytes_.size();
        return false;
    }
    int64_t value = 0;
    for (; i < field.size(); ++i) {
        const uint8_t c = field[i];
        if (c < '0' || c > '9') {
            pos_ = bytes_.size();
            return false;
        }
        value = value * 10 + (c - '0');
        // The bound is one above the int32 maximum so that -2147483648 can pass. Testing after
        // each digit also keeps the int64 from overflowing on a long field.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
            pos_ = bytes_.size();
            return false;
        }
    }
    if (negative) value = -value;
    // Only an unsigned or "+" 2147483648 is still too large here.
    if (value > std::numeric_limits<int32_t>::max()) {
        pos_ = bytes_.size();
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

bool TextFields::NextToken(std::string& out, size_t maxLength) {
    const std::span<const uint8_t> field = Next();
    if (field.empty()) return false;
    // Next() has already passed the whole field, so the cut tail never turns up as the next token.
    const size_t n = field.size() < maxLength ? field.size() : maxLength;
    out.assign(reinterpret_cast<const char*>(field.data()), n);
    return true;
}

bool TextFields::Skip(int64_t n) {
    for (int64_t i = 0; i < n; ++i) {
        if (Next().empty()) return false;
    }
    return true;
}

}  // namespace showscreens
