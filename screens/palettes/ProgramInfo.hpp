// What the programme-info palette shows of a programme: its counts by shell kind and of set
// pieces, their total, the music title, the save time and the name; and where its rows stand.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace model {
class TProgram;
}

namespace screens {

struct ProgramInfoText {
    // 割物, ポカ物, 型物, 打出物, 仕掛け.
    std::array<int32_t, 5> counts{};
    int64_t total = 0;
    std::string music;
    std::string date;  // "h:nn am/pm yy/m/d", or "制作中" for a programme never saved
    std::string name;
};
// Every number 0 and every text empty for no programme.
[[nodiscard]] ProgramInfoText DescribeProgram(const model::TProgram* program);

// The tops of the 割物, ポカ物, 型物 and 打出物 rows, pixels: closer together when the 仕掛け row
// is shown below them.
[[nodiscard]] std::array<int, 4> ProgramRowTops(bool withSetPieces);
// The top of the 仕掛け row, pixels.
inline constexpr int kSetPieceRowTop = 134;

}  // namespace screens
