#include "platform/core/Text.hpp"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace platform::text {
namespace {

struct IconvCloser {
    void operator()(void* handle) const { iconv_close(static_cast<iconv_t>(handle)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle OpenIconv(const char* to, const char* from) {
    iconv_t handle = iconv_open(to, from);
    if (handle == reinterpret_cast<iconv_t>(-1)) return nullptr;
    return IconvHandle(handle);
}

bool IsAscii(std::string_view s) {
    for (const char c : s)
        if (static_cast<uint8_t>(c) >= 0x80) return false;
    return true;
}

// How many input bytes to give up on at an invalid sequence, so that one bad character gives
// one '?'.
using SkipRule = size_t (*)(std::string_view rest);

size_t SkipCp932(std::string_view rest) {
    if (rest.size() >= 2 && IsLeadByte(static_cast<uint8_t>(rest[0]))) {
        const auto trail = static_cast<uint8_t>(rest[1]);
        if (trail >= 0x40 && trail <= 0xFC && trail != 0x7F) return 2;
    }
    return 1;
}

size_t SkipUtf8(std::string_view rest) {
    const auto lead = static_cast<uint8_t>(rest[0]);
    size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length > rest.size()) return 1;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<uint8_t>(rest[i]) & 0xC0) != 0x80) return 1;
    return length;  // a well-formed character the target code page lacks
}

std::string Convert(std::string_view input, const char* to, const char* from, SkipRule skip) {
    if (IsAscii(input)) return std::string(input);  // ASCII is the same in both encodings
    const IconvHandle handle = OpenIconv(to, from);
    if (!handle) return std::string(input.size(), '?');
    auto* cd = static_cast<iconv_t>(handle.get());

    std::string out;
    out.reserve(input.size() * 2);
    char buffer[256];
    size_t pos = 0;
    while (pos < input.size()) {
        char* in = const_cast<char*>(input.data() + pos);
        size_t inLeft = input.size() - pos;
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        pos = input.size() - inLeft;
        if (result != static_cast<size_t>(-1)) continue;
        if (error == E2BIG) continue;
        out.push_back('?');
        if (error != EILSEQ) break;  // EINVAL: a character cut short at the end
        // EILSEQ: an invalid sequence or a character the target lacks.
        pos += skip(input.substr(pos));
        iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    }
    return out;
}

uint8_t FoldAscii(uint8_t byte) {
    return (byte >= 'a' && byte <= 'z') ? static_cast<uint8_t>(byte - 'a' + 'A') : byte;
}

}  // namespace

std::string ToUtf8(std::string_view cp932) { return Convert(cp932, "UTF-8", "CP932", SkipCp932); }

std::string ToCp932(std::string_view utf8) { return Convert(utf8, "CP932", "UTF-8", SkipUtf8); }

bool IsLeadByte(uint8_t byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

size_t CharLength(std::string_view cp932, size_t pos) {
    return (IsLeadByte(static_cast<uint8_t>(cp932[pos])) && pos + 1 < cp932.size()) ? 2 : 1;
}

std::string TruncateCp932(std::string_view cp932, size_t maxBytes) {
    if (cp932.size() <= maxBytes) return std::string(cp932);
    size_t end = 0;
    while (end < cp932.size()) {
        const size_t next = end + CharLength(cp932, end);
        if (next > maxBytes) break;
        end = next;
    }
    return std::string(cp932.substr(0, end));
}

int CompareNoCase(std::string_view a, std::string_view b) {
    // Walks both strings as one sequence of bytes each, folding only the bytes that stand alone
    // as a character. Folding never turns a byte into or out of a lead byte, so this is a plain
    // lexicographic order over folded keys.
    size_t i = 0;
    size_t j = 0;
    size_t trailA = 0;  // 1 while the next byte of a is the trail byte of a double-byte char
    size_t trailB = 0;
    while (i < a.size() && j < b.size()) {
        auto ca = static_cast<uint8_t>(a[i]);
        auto cb = static_cast<uint8_t>(b[j]);
        if (trailA == 0) {
            if (CharLength(a, i) == 2)
                trailA = 2;
            else
                ca = FoldAscii(ca);
        }
        if (trailB == 0) {
            if (CharLength(b, j) == 2)
                trailB = 2;
            else
                cb = FoldAscii(cb);
        }
        if (ca != cb) return ca < cb ? -1 : 1;
        if (trailA > 0) --trailA;
        if (trailB > 0) --trailB;
        ++i;
        ++j;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool EqualsNoCaseUtf8(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(static_cast<uint8_t>(a[i])) != FoldAscii(static_cast<uint8_t>(b[i])))
            return false;
    return true;
}

}  // namespace platform::text
