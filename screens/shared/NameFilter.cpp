/*
 * Reduces a typed name to the bytes a stored name may hold while keeping the caret beside the same
 * character. The work is done on Shift-JIS bytes, and the UTF-8 entry point converts, filters and
 * converts back.
 */
#include "screens/shared/NameFilter.hpp"

#include <QString>
#include <algorithm>
#include <cstdint>

#include "platform/core/Text.hpp"

namespace screens {

namespace {

bool IsAsciiAlnum(uint8_t b) {
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

}  // namespace

void FilterNameBytes(std::string& text, size_t& caret, size_t maxBytes) {
    caret = std::min(caret, text.size());
    while (!text.empty() && (text.front() == '.' || text.front() == '\\')) {
        text.erase(0, 1);
        if (caret > 0) --caret;
    }
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<uint8_t>(text[i]);
        // The pair is stepped over whole because a trail byte can look like a forbidden one: in
        // 0x83 0x5C the second byte equals "\", and dropping it would break the character.
        if (platform::text::IsLeadByte(b)) {
            if (i + 1 >= text.size()) {
                // A lone lead byte at the end has no character to form.
                text.resize(i);
                break;
            }
            i += 2;
        } else if (IsAsciiAlnum(b) || b >= 0x5F) {
            i += 1;
        } else {
            text.erase(i, 1);
            // With "a/b" and caret 2, the "/" at offset 1 goes and the caret becomes 1, still
            // before "b".
            if (i < caret) --caret;
        }
    }
    // A double-byte character that would cross the limit goes whole.
    text = platform::text::TruncateCp932(text, maxBytes);
    caret = std::min(caret, text.size());
}

void FilterNameUtf8(std::string& utf8, int& caretUtf16, size_t maxBytes) {
    const QString q = QString::fromStdString(utf8);
    const int caretChars = std::clamp(caretUtf16, 0, static_cast<int>(q.size()));
    // Converting the text before the caret separately makes its byte length the caret's byte
    // offset.
    std::string cp932 = platform::text::ToCp932(q.left(caretChars).toStdString());
    size_t caret = cp932.size();
    cp932 += platform::text::ToCp932(q.mid(caretChars).toStdString());
    FilterNameBytes(cp932, caret, maxBytes);
    utf8 = platform::text::ToUtf8(cp932);
    caretUtf16 = static_cast<int>(
        QString::fromStdString(platform::text::ToUtf8(cp932.substr(0, caret))).size());
}

}  // namespace screens
