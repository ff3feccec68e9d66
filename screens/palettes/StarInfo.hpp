// What the star-info palette shows of a star: the caption with the star kind, one row per
// gunpowder layer (position word, colour, brightness, blink, burn) and the star's name; and which
// star it shows at a given moment.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace model {
class TStar;
}

namespace screens {

using StarInfoRow = std::array<std::string, 5>;

struct StarInfoText {
    std::string caption;  // "星情報（" + kind name + "）"
    std::string name;
    std::vector<StarInfoRow> rows;  // at most five
};

// Rows the palette shows for a kind: 5 for 掛星 and 先割, none for 雷 and 笛, 3 for ランス, 1 for
// 滝ランス, else the star's number of layers (at most five).
[[nodiscard]] int32_t StarInfoRowCount(int32_t kind, int32_t layerCount);

// The palette's text for a star shown under `name`. A layer of colour 10 (none), or a row the star
// has no layer for, reads "無" with empty values.
[[nodiscard]] StarInfoText DescribeStar(const model::TStar& star, const std::string& name);

// Which star the palette shows now.
struct StarInfoChoice {
    enum class Kind { Keep, Clear, Show } kind = Kind::Keep;
    std::shared_ptr<const model::TStar> star;  // for Show
    std::string name;                          // for Show
};
// The star workshop's star in progress (named "制作中") while it is open; else, outside every
// workshop, the star selected in the star warehouse when the warehouse is open (none: Clear;
// no warehouse: Keep); else, inside a workshop, the held star (none: Clear).
[[nodiscard]] StarInfoChoice ChooseInfoStar(bool warehouseOpen,
                                            std::shared_ptr<const model::TStar> selected);

}  // namespace screens
