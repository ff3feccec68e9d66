// What the shell-info palette shows of a shell: its stars counted by kind (the tail stars
// counted in), one padded line per star so that the counts stand in one column, the total, the
// date and the name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/stars/EachStar.hpp"

namespace model {
class TSorbelTama;
}

namespace screens {

// Longest star name a line shows, in Shift-JIS bytes; a longer name is cut to the next byte.
inline constexpr size_t kStarLineNameBytes = 13;
inline constexpr size_t kStarLineNameCut = 14;

// The pixel width a text takes in the list's font.
using TextWidth = std::function<int(const std::string& utf8)>;

// One list line: the name (cut to 14 Shift-JIS bytes when longer than 13, never inside a
// double-byte character), blanks until the text is `countRight - width(count)` pixels wide, then
// the count. So the counts end in one column (to within a blank) whatever their number of
// digits, in any font.
[[nodiscard]] std::string FormatStarLine(const std::string& name, int32_t count,
                                         const TextWidth& width, int countRight);

// The shell's star entries copied, then its tail stars counted in (an equal star adds one to its
// entry, another is appended).
[[nodiscard]] model::TEachStarList CopyStars(const model::TSorbelTama& shell);

struct ShellInfoText {
    std::string name;  // the shell's name, or "制作中"
    std::string date;  // "yy/mm/dd hh:nn", or "制作中" for a shell never stored
    int64_t total = 0;
};
[[nodiscard]] ShellInfoText DescribeShell(const model::TSorbelTama& shell,
                                          const model::TEachStarList& stars);

}  // namespace screens
