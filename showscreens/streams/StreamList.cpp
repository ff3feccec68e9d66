/*
 * Turns the bytes of a list into a header and its groups, in one pass from front to back.
 * ParseStreamList takes lines from Lines, reads their words through Words and leaves the group
 * lines to ParseGroup. Both readers hand out views into the caller's bytes, so names are copied
 * into strings before they reach the result. Failures travel as empty optionals: a bad header
 * decides the status, while trouble further down only shortens the group list.
 */
#include "showscreens/streams/StreamList.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace showscreens {

namespace {

// The text split at carriage returns (a last line without one ends at the end of the text).
class Lines {
  public:
    explicit Lines(std::span<const uint8_t> text)
        : text_(reinterpret_cast<const char*>(text.data()), text.size()) {}

    [[nodiscard]] std::optional<std::string_view> Next() {
        if (at_ >= text_.size()) return std::nullopt;
        // Without a further carriage return, find gives npos, which min turns into the text's
        // length. "a\rb" yields "a" and "b"; "a\r" yields just "a", with no empty line after it.
        const size_t end = std::min(text_.find('\r', at_), text_.size());
        const std::string_view line = text_.substr(at_, end - at_);
        at_ = end + 1;
        return line;
    }

  private:
    std::string_view text_;
    size_t at_ = 0;
};

// Blank-separated words of a line; line feeds, tabs and blanks all separate.
class Words {
  public:
    explicit Words(std::string_view line) : line_(line) {}

    [[nodiscard]] std::optional<std::string_view> Next() {
        while (at_ < line_.size() && IsBlank(line_[at_])) ++at_;
        if (at_ >= line_.size()) return std::nullopt;
        const size_t start = at_;
        while (at_ < line_.size() && !IsBlank(line_[at_])) ++at_;
        return line_.substr(start, at_ - start);
    }

    template <typename Number>
    [[nodiscard]] std::optional<Number> NextNumber() {
        const auto word = Next();
        if (!word) return std::nullopt;
        Number value{};
        const char* first = word->data();
        const char* last = first + word->size();
        // from_chars refuses a leading plus, so it is stepped over. Next never returns an empty
        // word, so there is a character to look at.
        if (*first == '+') ++first;
        const auto [end, error] = std::from_chars(first, last, value);
        // The whole word must be the number: "12a" stops before its end and fails.
        if (error != std::errc{} || end != last) return std::nullopt;
        return value;
    }

  private:
    static bool IsBlank(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f';
    }

    std::string_view line_;
    size_t at_ = 0;
};

std::optional<StreamGroupLine> ParseGroup(std::string_view line) {
    Words words(line);
    const auto picture = words.Next();
    if (!picture || picture->size() > kMaxStreamNameBytes) return std::nullopt;
    StreamGroupLine group;
    group.picture = std::string(*picture);
    const auto frames = words.NextNumber<int32_t>();
    const auto x = words.NextNumber<int32_t>();
    const auto y = words.NextNumber<int32_t>();
    const auto zoom = words.NextNumber<int32_t>();
    if (!frames || !x || !y || !zoom || *frames < 0 || *zoom < 1) return std::nullopt;
    group.frames = *frames;
    group.x = *x;
    group.y = *y;
    group.zoom = *zoom;
    return group;
}

}  // namespace

StreamListResult ParseStreamList(std::span<const uint8_t> text) {
    StreamListResult result;
    Lines lines(text);
    const auto header = lines.Next();
    if (!header) return result;
    Words headerWords(*header);
    const auto name = headerWords.Next();
    const auto version = headerWords.NextNumber<uint32_t>();
    if (!name || !version) return result;
    result.list.name = std::string(*name);
    result.list.version = *version;
    if (*version > kStreamListVersion) {
        result.status = StreamListStatus::WrongVersion;
        return result;
    }
    result.status = StreamListStatus::Ok;

    int32_t count = 0;
    if (const auto countLine = lines.Next()) {
        Words countWords(*countLine);
        // A missing or unreadable count becomes 0, which leaves the list Ok but without groups.
        count = countWords.NextNumber<int32_t>().value_or(0);
    }
    count = std::clamp(count, 0, kMaxStreamGroups);
    for (int32_t i = 0; i < count; ++i) {
        const auto line = lines.Next();
        if (!line) break;
        auto group = ParseGroup(*line);
        // Groups read before the bad line are kept and the status stays Ok.
        if (!group) break;
        result.list.groups.push_back(std::move(*group));
    }
    return result;
}

}  // namespace showscreens
