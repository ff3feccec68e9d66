/*
 * Turns a shell into the texts its palette shows. CopyStars builds a separate list from the shell,
 * DescribeShell sums such a list, and FormatStarLine lays out a row, measuring text through the
 * caller's width function so that no widget is needed here.
 */
#include "screens/palettes/ShellInfo.hpp"

#include "model/shells/SorbelTama.hpp"
#include "model/stars/Star.hpp"
#include "platform/core/Text.hpp"
#include "screens/palettes/DateText.hpp"

namespace screens {

std::string FormatStarLine(const std::string& name, int32_t count, const TextWidth& width,
                           int countRight) {
    std::string line = name;
    const std::string cp932 = platform::text::ToCp932(name);
    if (cp932.size() > kStarLineNameBytes) {
        line = platform::text::ToUtf8(platform::text::TruncateCp932(cp932, kStarLineNameCut));
    }
    const std::string number = std::to_string(count);
    // With countRight 120 and a count 12 pixels wide, start is 108: a 50-pixel name gets ten
    // 6-pixel blanks and the line ends at 122.
    const int start = countRight - width(number);
    // A blank is never zero pixels wide, but a width function may say so: bounded all the same.
    for (int guard = 0; width(line) < start && guard < 200; ++guard) line += ' ';
    return line + number;
}

model::TEachStarList CopyStars(const model::TSorbelTama& shell) {
    model::TEachStarList list;
    for (const auto& entry : shell.stars) {
        if (entry) list.push_back(std::make_unique<model::TEachStar>(*entry));
    }
    for (const auto& tail : shell.tailStars) {
        if (!tail) continue;
        auto copy = std::make_unique<model::TStar>(*tail);
        (void)model::AddToList(copy, &list);
    }
    return list;
}

ShellInfoText DescribeShell(const model::TSorbelTama& shell, const model::TEachStarList& stars) {
    ShellInfoText text;
    // Entries are used unchecked, so the list must hold no null; CopyStars leaves nulls out.
    for (const auto& entry : stars) text.total += entry->count;
    text.date = shell.date != 0 ? FormatShellDate(shell.date) : "制作中";
    text.name = shell.name.empty() ? "制作中" : shell.name;
    return text;
}

}  // namespace screens
