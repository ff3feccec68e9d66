#include "screens/start/UserNameFilter.hpp"

#include <QString>

#include "platform/core/Text.hpp"

namespace screens {

namespace {

bool IsAsciiAlnum(uint8_t b) {
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

// UTF-16 length of a Shift-JIS prefix.
int Utf16Length(const std::string& cp932Prefix) {
    return static_cast<int>(QString::fromStdString(platform::text::ToUtf8(cp932Prefix)).size());
}

}  // namespace

void FilterUserName(std::string& text, size_t& caret) {
    caret = std::min(caret, text.size());
    while (!text.empty() && (text.front() == '.' || text.front() == '\\')) {
        text.erase(0, 1);
        if (caret > 0) --caret;
    }
    // i is a 0-based byte position; the name keeps bytes 0-15.
    size_t i = 0;
    bool cut = false;
    while (i < kUserNameMaxBytes && i < text.size()) {
        const auto b = static_cast<uint8_t>(text[i]);
        if (platform::text::IsLeadByte(b)) {
            if (i + 1 >= kUserNameMaxBytes) {
                // The character would reach past byte 16: dropped whole.
                text.resize(i);
                cut = true;
                break;
            }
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
            if (i < caret) --caret;
        }
    }
    if (!cut && text.size() > kUserNameMaxBytes) text.resize(kUserNameMaxBytes);
    caret = std::min(caret, text.size());
}

void FilterUserNameUtf8(std::string& utf8, int& caretUtf16) {
    const QString q = QString::fromStdString(utf8);
    const int caretChars = std::clamp(caretUtf16, 0, static_cast<int>(q.size()));
    std::string cp932 = platform::text::ToCp932(q.left(caretChars).toStdString());
    size_t caret = cp932.size();
    cp932 += platform::text::ToCp932(q.mid(caretChars).toStdString());
    FilterUserName(cp932, caret);
    utf8 = platform::text::ToUtf8(cp932);
    caretUtf16 = Utf16Length(cp932.substr(0, caret));
}

}  // namespace screens
