/*
 * Builds and parses little-endian records in memory. Writer turns signed and floating values into
 * unsigned ones of the same width and appends their bytes low end first. Reader passes its fields
 * through Take, which checks the remaining length and alone moves the offset forward. An empty
 * error_ is the reader's ok state, so a message, once set, stops later reads and is not
 * overwritten. The UTF-8 string calls are thin layers over the CP932 ones, which hold the layout.
 */
#include "platform/core/BinIo.hpp"

#include <algorithm>
#include <bit>
#include <limits>

#include "platform/core/Text.hpp"

namespace platform::binio {
namespace {

template <typename T>
void PutLe(std::vector<uint8_t>& out, T value) {
    // Shifts give the low byte first whatever the host's byte order: 0x1234 goes out as 34 12.
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

template <typename T>
T GetLe(std::span<const uint8_t> bytes) {
    T value = 0;
    // Each byte is widened to T before the shift; a plain int could not be shifted by the 32 to 56
    // bits a U64 needs.
    for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(T{bytes[i]} << (8 * i));
    return value;
}

constexpr size_t kMaxShortString = 255;  // one length byte

}  // namespace

// ---- Writer ----

void Writer::U8(uint8_t v) { data_.push_back(v); }
void Writer::U16(uint16_t v) { PutLe(data_, v); }
void Writer::U32(uint32_t v) { PutLe(data_, v); }
void Writer::U64(uint64_t v) { PutLe(data_, v); }
void Writer::I8(int8_t v) { U8(static_cast<uint8_t>(v)); }
void Writer::I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
void Writer::I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
void Writer::I64(int64_t v) { U64(static_cast<uint64_t>(v)); }
void Writer::F64(double v) { U64(std::bit_cast<uint64_t>(v)); }

void Writer::Bytes(std::span<const uint8_t> bytes) {
    data_.insert(data_.end(), bytes.begin(), bytes.end());
}

void Writer::Zeros(size_t count) { data_.insert(data_.end(), count, uint8_t{0}); }

void Writer::PStr(std::string_view utf8, size_t maxBytes) {
    // Conversion comes before the cut because maxBytes counts CP932 bytes, where a kanji takes
    // two, not the three of UTF-8.
    PStrCp932(text::ToCp932(utf8), maxBytes);
}

void Writer::PStrCp932(std::string_view cp932, size_t maxBytes) {
    if (maxBytes > kMaxShortString) maxBytes = kMaxShortString;
    const std::string cut = text::TruncateCp932(cp932, maxBytes);
    // Capacity 20 with "AB" gives the length 2, the two letters and 18 zeros: 21 bytes, whatever
    // the text.
    U8(static_cast<uint8_t>(cut.size()));
    data_.insert(data_.end(), cut.begin(), cut.end());
    Zeros(maxBytes - cut.size());
}

// ---- Reader ----

std::span<const uint8_t> Reader::Take(size_t count, std::string_view kind, std::string_view what) {
    if (!ok()) return {};
    // Compared with what remains, since offset_ + count could wrap for a huge count. A request for
    // 0 bytes succeeds with an empty span.
    if (count > remaining()) {
        error_ = "short read: " + std::string(kind);
        if (!what.empty()) error_ += " (" + std::string(what) + ")";
        error_ += " needs " + std::to_string(count) + " bytes at offset " +
                  std::to_string(offset_) + ", " + std::to_string(remaining()) + " remain";
        return {};
    }
    const auto span = bytes_.subspan(offset_, count);
    offset_ += count;
    return span;
}

uint8_t Reader::U8(std::string_view what) {
    const auto b = Take(1, "U8", what);
    // One byte was asked for, so an empty span can only mean failure.
    return b.empty() ? 0 : b[0];
}

uint16_t Reader::U16(std::string_view what) {
    const auto b = Take(2, "U16", what);
    return b.empty() ? 0 : GetLe<uint16_t>(b);
}

uint32_t Reader::U32(std::string_view what) {
    const auto b = Take(4, "U32", what);
    return b.empty() ? 0 : GetLe<uint32_t>(b);
}

uint64_t Reader::U64(std::string_view what) {
    const auto b = Take(8, "U64", what);
    return b.empty() ? 0 : GetLe<uint64_t>(b);
}

int8_t Reader::I8(std::string_view what) {
    const auto b = Take(1, "I8", what);
    return b.empty() ? 0 : static_cast<int8_t>(b[0]);
}

int16_t Reader::I16(std::string_view what) {
    const auto b = Take(2, "I16", what);
    return b.empty() ? 0 : static_cast<int16_t>(GetLe<uint16_t>(b));
}

int32_t Reader::I32(std::string_view what) {
    const auto b = Take(4, "I32", what);
    return b.empty() ? 0 : static_cast<int32_t>(GetLe<uint32_t>(b));
}

int64_t Reader::I64(std::string_view what) {
    const auto b = Take(8, "I64", what);
    return b.empty() ? 0 : static_cast<int64_t>(GetLe<uint64_t>(b));
}

double Reader::F64(std::string_view what) {
    const auto b = Take(8, "F64", what);
    return b.empty() ? 0.0 : std::bit_cast<double>(GetLe<uint64_t>(b));
}

std::vector<uint8_t> Reader::Bytes(size_t count, std::string_view what) {
    const auto b = Take(count, "bytes", what);
    return std::vector<uint8_t>(b.begin(), b.end());
}

bool Reader::BytesInto(std::span<uint8_t> out, std::string_view what) {
    const auto b = Take(out.size(), "bytes", what);
    if (b.size() != out.size()) {
        std::fill(out.begin(), out.end(), uint8_t{0});
        return false;
    }
    std::copy(b.begin(), b.end(), out.begin());
    return true;
}

bool Reader::Skip(size_t count, std::string_view what) {
    // A skip of 0 bytes has the right size even on a failed reader, so ok() is tested too.
    return Take(count, "skip", what).size() == count && ok();
}

std::string Reader::PStrCp932(size_t maxBytes, std::string_view what) {
    if (!ok()) return {};
    const size_t start = offset_;
    const auto b = Take(1 + maxBytes, "short string", what);
    if (b.empty()) return {};
    const size_t length = b[0];
    // With capacity 20 a length byte of 21 fails, and offset() goes back to the length byte. The
    // bytes after the text are not checked.
    if (length > maxBytes) {
        offset_ = start;
        error_ = "bad short string";
        if (!what.empty()) error_ += " (" + std::string(what) + ")";
        error_ += " at offset " + std::to_string(start) + ": length " + std::to_string(length) +
                  " exceeds its capacity of " + std::to_string(maxBytes);
        return {};
    }
    return std::string(reinterpret_cast<const char*>(b.data() + 1), length);
}

std::string Reader::PStr(size_t maxBytes, std::string_view what) {
    return text::ToUtf8(PStrCp932(maxBytes, what));
}

bool Reader::Need(size_t count, std::string_view what) {
    if (!ok()) return false;
    // Reserves nothing: the offset stays, and the caller still reads the fields one by one.
    if (count <= remaining()) return true;
    error_ = "corrupt size";
    if (!what.empty()) error_ += " (" + std::string(what) + ")";
    error_ += " at offset " + std::to_string(offset_) + ": " + std::to_string(count) +
              " bytes announced, " + std::to_string(remaining()) + " remain";
    return false;
}

bool Reader::Need(size_t count, size_t recordSize, std::string_view what) {
    // Dividing finds the overflow without causing it: with 64-bit sizes, 2^61 records of 16 bytes
    // would wrap to 0 and pass. The zero test keeps the division defined.
    if (recordSize != 0 && count > std::numeric_limits<size_t>::max() / recordSize) {
        if (!ok()) return false;
        error_ = "corrupt count";
        if (!what.empty()) error_ += " (" + std::string(what) + ")";
        error_ += " at offset " + std::to_string(offset_) + ": " + std::to_string(count) +
                  " records of " + std::to_string(recordSize) + " bytes";
        return false;
    }
    return Need(count * recordSize, what);
}

void Reader::Fail(std::string_view reason) {
    if (!ok()) return;
    // The offset text keeps error_ non-empty even for an empty reason, which ok() depends on.
    error_ = std::string(reason) + " at offset " + std::to_string(offset_);
}

}  // namespace platform::binio
