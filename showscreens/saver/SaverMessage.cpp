#include "showscreens/saver/SaverMessage.hpp"

#include <algorithm>

#include "platform/core/Text.hpp"

namespace showscreens {

namespace {

// The characters of a Shift-JIS text; a double-byte character stays whole, so its second byte
// is never taken for a letter.
std::vector<std::string> Characters(std::string_view cp932) {
    std::vector<std::string> out;
    for (size_t at = 0; at < cp932.size();) {
        const size_t n = platform::text::CharLength(cp932, at);
        std::string c(cp932.substr(at, n));
        if (n == 1 && c[0] >= 'a' && c[0] <= 'z') c[0] = static_cast<char>(c[0] - 'a' + 'A');
        out.push_back(std::move(c));
        at += n;
    }
    return out;
}

}  // namespace

SaverMessage::SaverMessage(const std::string& line1, const std::string& line2, int32_t pauseSeconds)
    : pauseMs_(std::max(pauseSeconds, 0) * 1000) {
    std::vector<std::string> first = Characters(line1);
    std::vector<std::string> second = Characters(line2);
    // Room for both lines and their three marks.
    const size_t room = kMaxCharacters - 3;
    if (first.size() > room) first.resize(room);
    if (first.size() + second.size() > room) second.resize(room - first.size());
    text_ = std::move(first);
    text_.emplace_back("@");
    text_.insert(text_.end(), second.begin(), second.end());
    text_.emplace_back("@");
    text_.emplace_back("#");
}

void SaverMessage::Update(uint32_t now, LetterSink& sink) {
    const auto elapsed = static_cast<int64_t>(static_cast<uint32_t>(now - start_));
    const int32_t n = length();
    if (position_ < n) {
        const auto target = static_cast<int32_t>((elapsed / kCharacterMs) % (n + 1));
        while (position_ < target) {
            const std::string& c = text_[static_cast<size_t>(position_)];
            ++position_;
            if (c.size() != 1) continue;  // a double-byte character has no shell
            const char ch = c[0];
            if (ch == '@') {
                sink.NewLine();
            } else if (ch == '#') {
                sink.Reset();
            } else if (ch == ' ') {
                sink.Skip();
            } else if (ch >= 'A' && ch <= 'Z') {
                sink.LaunchLetter(ch - 'A');
            }
        }
    }
    // The pause counts from the message's last start.
    if (position_ >= n && elapsed > pauseMs_) {
        start_ = now;
        position_ = 0;
    }
}

}  // namespace showscreens
