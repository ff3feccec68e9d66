// Little-endian binary records, field by field: a writer that appends and a reader that checks
// every field against the bytes that remain. Also the date-time value the model files store.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::binio {

class Writer {
  public:
    void U8(uint8_t v);
    void U16(uint16_t v);
    void U32(uint32_t v);
    void U64(uint64_t v);
    void I8(int8_t v);
    void I16(int16_t v);
    void I32(int32_t v);
    void I64(int64_t v);
    void F64(double v);  // IEEE 754 double, little-endian
    void Bytes(std::span<const uint8_t> bytes);
    void Zeros(size_t count);

    // A short string of fixed capacity (string[maxBytes]): one length byte n <= maxBytes, n bytes
    // of CP932 text, zeros up to maxBytes. The text is converted from UTF-8 and cut at a character
    // boundary. maxBytes must be at most 255.
    void PStr(std::string_view utf8, size_t maxBytes);
    // The same layout for text that is already CP932.
    void PStrCp932(std::string_view cp932, size_t maxBytes);

    [[nodiscard]] const std::vector<uint8_t>& data() const { return data_; }
    [[nodiscard]] std::vector<uint8_t> take() { return std::move(data_); }
    [[nodiscard]] size_t size() const { return data_.size(); }

  private:
    std::vector<uint8_t> data_;
};

// Reads from a span it does not own. The first short or invalid read makes the reader fail for
// good: every later read returns 0 or empty, ok() is false and error() says what was read where.
// `what` names the field in that message ("star count"); it may be left empty.
class Reader {
  public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    // The reader keeps only a view: a temporary buffer would be gone before the first read.
    explicit Reader(std::vector<uint8_t>&&) = delete;

    [[nodiscard]] uint8_t U8(std::string_view what = {});
    [[nodiscard]] uint16_t U16(std::string_view what = {});
    [[nodiscard]] uint32_t U32(std::string_view what = {});
    [[nodiscard]] uint64_t U64(std::string_view what = {});
    [[nodiscard]] int8_t I8(std::string_view what = {});
    [[nodiscard]] int16_t I16(std::string_view what = {});
    [[nodiscard]] int32_t I32(std::string_view what = {});
    [[nodiscard]] int64_t I64(std::string_view what = {});
    [[nodiscard]] double F64(std::string_view what = {});
    [[nodiscard]] std::vector<uint8_t> Bytes(size_t count, std::string_view what = {});
    // Copies exactly out.size() bytes, or fails and zero-fills out.
    bool BytesInto(std::span<uint8_t> out, std::string_view what = {});
    bool Skip(size_t count, std::string_view what = {});

    // A short string of capacity maxBytes (see Writer::PStr), returned as UTF-8. A length byte
    // above maxBytes is a failure (the file lies). Always consumes 1 + maxBytes bytes.
    [[nodiscard]] std::string PStr(size_t maxBytes, std::string_view what = {});
    // The same, returning the CP932 bytes unconverted.
    [[nodiscard]] std::string PStrCp932(size_t maxBytes, std::string_view what = {});

    // Checks that `count` bytes, or `count` records of `recordSize` bytes, remain before a caller
    // allocates for them; an overflowing product or too few bytes makes the reader fail.
    bool Need(size_t count, std::string_view what = {});
    bool Need(size_t count, size_t recordSize, std::string_view what = {});

    // Makes the reader fail with the caller's own reason (a value out of range), at the offset.
    void Fail(std::string_view reason);

    [[nodiscard]] bool ok() const { return error_.empty(); }
    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] size_t offset() const { return offset_; }
    [[nodiscard]] size_t remaining() const { return bytes_.size() - offset_; }
    [[nodiscard]] bool atEnd() const { return offset_ == bytes_.size(); }

  private:
    // The next `count` bytes, or an empty span after failing with a message naming `kind`.
    std::span<const uint8_t> Take(size_t count, std::string_view kind, std::string_view what);

    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
    std::string error_;
};

// Date-time values of the model files: days since 1899-12-30 00:00 as a double, the time of day
// as its fraction, in local time.
[[nodiscard]] double ToDelphiDateTime(std::chrono::system_clock::time_point time);
[[nodiscard]] std::chrono::system_clock::time_point FromDelphiDateTime(double value);
[[nodiscard]] double NowDateTime();

}  // namespace platform::binio
