/*
 * Picks the star to describe and turns a star into caption, name and table rows. ChooseInfoStar
 * yields a star and a name, which the palette hands to DescribeStar; that in turn sizes its table
 * with StarInfoRowCount. Nothing is remembered between calls, so the palette has to ask again when
 * the held, selected or unfinished star changes.
 */
#include "screens/palettes/StarInfo.hpp"

#include <algorithm>

#include "model/shells/ShellWorkshopState.hpp"
#include "model/stars/KayakuColor.hpp"
#include "model/stars/Star.hpp"
#include "model/stars/StarType.hpp"
#include "screens/palettes/PaletteLinks.hpp"

namespace screens {

using enum model::TStarType;

namespace {
constexpr int32_t kMaxRows = 5;
constexpr int32_t kNoColour = 10;
}  // namespace

int32_t StarInfoRowCount(int32_t kind, int32_t layerCount) {
    switch (model::StarTypeOf(kind)) {
        case STAR_KAKEBOSHI:
        case STAR_SAKIWARI:
            return kMaxRows;
        case STAR_RAI:
        case STAR_FUE:
            return 0;
        case STAR_LANCE:
            return 3;
        case STAR_TAKI:
            return 1;
        default:
            // Clamped to the five label rows: seven layers give 5, a negative count gives 0.
            return std::clamp(layerCount, 0, kMaxRows);
    }
}

StarInfoText DescribeStar(const model::TStar& star, const std::string& name) {
    StarInfoText text;
    const int32_t kind = star.KindValue();
    // A kind outside the name table gets an empty name, so the caption still has its brackets but
    // nothing between them.
    const std::string kindName =
        kind >= 0 && static_cast<size_t>(kind) < model::StarKindNames.size()
            ? model::StarKindNames[static_cast<size_t>(kind)]
            : std::string();
    text.caption = "星情報（" + kindName + "）";
    text.name = name;
    const int32_t rows = StarInfoRowCount(kind, static_cast<int32_t>(star.layers.size()));
    for (int32_t n = 1; n <= rows; ++n) {
        StarInfoRow row;
        (void)model::LayerPositionName(kind, n, row[0]);
        // The row count can exceed the layers: a 掛星 with two layers has five rows, and rows 3 to 5
        // get a null layer instead of a read past the end of the vector.
        const bool present = static_cast<size_t>(n) <= star.layers.size();
        const model::TKayakuWork* layer =
            present ? &star.layers[static_cast<size_t>(n - 1)] : nullptr;
        if (layer == nullptr || layer->colour == kNoColour) {
            row[1] = "無";
        } else {
            row[1] = model::KayakuColorName(layer->colour);
            row[2] = std::to_string(layer->brightness);
            row[3] = std::to_string(layer->blink);
            row[4] = std::to_string(layer->burn);
        }
        text.rows.push_back(std::move(row));
    }
    return text;
}

StarInfoChoice ChooseInfoStar(bool warehouseOpen, std::shared_ptr<const model::TStar> selected) {
    StarInfoChoice choice;
    // Asked first, so a star in progress wins over both a warehouse selection and a held star.
    if (std::shared_ptr<const model::TStar> making = PaletteLinks::AskStarInProgress()) {
        choice.kind = StarInfoChoice::Kind::Show;
        choice.star = std::move(making);
        choice.name = "制作中";
        return choice;
    }
    if (!PaletteLinks::IsWorkshopOpen()) {
        if (!warehouseOpen) return choice;
        if (!selected) {
            choice.kind = StarInfoChoice::Kind::Clear;
            return choice;
        }
        choice.kind = StarInfoChoice::Kind::Show;
        // The name is read before the move, which leaves selected null.
        choice.name = selected->name;
        choice.star = std::move(selected);
        return choice;
    }
    if (!model::HeldStar) {
        choice.kind = StarInfoChoice::Kind::Clear;
        return choice;
    }
    choice.kind = StarInfoChoice::Kind::Show;
    // A copy: the held star may be placed or dropped while the palette still shows it.
    choice.star = std::make_shared<const model::TStar>(*model::HeldStar);
    choice.name = model::HeldStar->name;
    return choice;
}

}  // namespace screens
