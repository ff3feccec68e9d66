// Whitespace-separated fields of the key modes' text data files, read one at a time from the
// file's bytes. A field that is not a number, or the end of the file, fails the read; a failed
// read leaves the reader at the end, so a short or broken file stops at its first bad field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace showscreens {

class TextFields {
  public:
    explicit TextFields(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // The next field as a decimal number (an optional sign, then digits only, within int32).
    [[nodiscard]] bool NextInt(int32_t& out);
    // The next field, cut to at most maxLength bytes (the rest of the field is skipped).
    [[nodiscard]] bool NextToken(std::string& out, size_t maxLength);
    // Skips n fields; false when the file ends first.
    [[nodiscard]] bool Skip(int64_t n);
    // Back to the start of the file.
    void Rewind() { pos_ = 0; }

  private:
    // The next field's bytes; empty at the end.
    std::span<const uint8_t> Next();

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

}  // namespace showscreens
