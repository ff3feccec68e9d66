/*
 * Turns a Shift-JIS author name into a portrait number, converting it to UTF-8 first because the
 * names it is compared with are UTF-8.
 */
#include "showscreens/panel/PortraitIndex.hpp"

#include "platform/core/Text.hpp"

namespace showscreens {

int32_t PortraitIndex(std::string_view authorCp932) {
    const std::string author = platform::text::ToUtf8(authorCp932);
    for (size_t i = 0; i < kContestAuthors.size(); ++i) {
        if (author == kContestAuthors[i]) return static_cast<int32_t>(i);
    }
    return author == kRivalAuthor ? kRivalPortrait : kPlayerPortrait;
}

}  // namespace showscreens
