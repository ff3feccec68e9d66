/*
 * Turns a shell of the editor model into plain records linked by raw pointers. The star list
 * becomes an array of star boxes first, because the body's placements then point into that array
 * by list index. The body and the optional tail body follow, and the root placement and outermost
 * record are linked last. Spark slots come from a pattern table that lives only while one body is
 * built, so body and tail number their slots independently. Building also has side effects:
 * missing star prices are stored in the stars, and some shell kinds draw random numbers.
 */
#include "model/bridge/ShellRecord.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/bridge/SparkPatternTable.hpp"
#include "model/common/MainRandom.hpp"
#include "model/records/RecordCodes.hpp"
#include "model/shells/SorbelTama.hpp"
#include "platform/core/Rounding.hpp"

namespace model::bridge {

namespace {

constexpr int32_t kMaxDistance = 1000;  // thousandths of the shell radius

[[nodiscard]] int32_t StarCode(const TStar& star) {
    return records::StarKindCode(static_cast<uint8_t>(star.kind));
}

// Stars that never take a spark pattern of their own.
[[nodiscard]] bool HasNoSparkPattern(const TStar& star) {
    return star.kind == TStarType::STAR_HACHI || star.kind == TStarType::STAR_RAI ||
           star.kind == TStarType::STAR_FUE;
}

// The first spark slot of a star of a body, or -1.
[[nodiscard]] int32_t SparkSlotOf(SparkPatternTable& table, const TStar* star) {
    // A null star, a star without layers and the excluded kinds stop here and take no slots in the
    // table. A star without a spark colour also gets -1, but from the table itself.
    if (star == nullptr || star->layers.empty() || HasNoSparkPattern(*star)) return -1;
    return table.SparkPatternOf(star->layers, StarCode(*star));
}

// One star box per star-list entry, in list order; empty for an empty list.
ShellRecord::StarBoxes BuildStarBoxes(const TEachStarList& list) {
    ShellRecord::StarBoxes result;
    if (list.empty()) return result;
    const size_t n = list.size();
    result.boxes = std::make_unique<Hoshibako[]>(n);
    // One block serves all boxes: box i uses the five stages from i * 5, so box 2 starts at stage
    // 10.
    result.stages = std::make_unique<Kayaku[]>(n * kStagesPerStar);
    for (size_t i = 0; i < n; ++i) {
        Kayaku* stages = result.stages.get() + i * kStagesPerStar;
        // An entry without a star still gets its box, which keeps list index and box index equal
        // for the placements.
        const TStar* star = list[i] != nullptr ? list[i]->star.get() : nullptr;
        if (star != nullptr) {
            FillStarBox(result.boxes[i], stages, *star);
        } else {
            // An entry without a star reads as a star without gunpowder.
            result.boxes[i].kayaku = stages;
            for (int k = 0; k < kStagesPerStar; ++k) stages[k] = {kNoStage, kNoStage, 0, 0, 0};
        }
    }
    return result;
}

// Index of the placed star's star in the star list: the entry that shares it, else the first
// entry holding the same star.
[[nodiscard]] int32_t StarListIndex(const TEachStarList& list, const TSorbelStar& placed) {
    if (placed.star == nullptr) return -1;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] != nullptr && list[i]->star == placed.star) return static_cast<int32_t>(i);
    }
    // Reached when no entry shares the star object, so an equal star is searched for instead. The
    // null check at the top makes this dereference valid.
    return IndexOfStar(&list, *placed.star);
}

// A random position inside the radius-1000 half ball z >= 0 (ポカ物, 打出物).
void RandomPlacement(Sorbelhoshi& place) {
    // Before rounding, x² + y² + z² equals r², so r serves as the distance without measuring. With
    // r = 500, s = 0.6 and phi = 0 the position is (300, 0, 400). The three draws advance the
    // generator in this order; swapping them changes the positions that result.
    const int32_t r = MainRandom::Next(1000);
    const double s = 1.0 - MainRandom::Next(2000) / 1000.0;
    const double phi = std::numbers::pi * MainRandom::Next(2000) / 1000.0;
    place.position.x = platform::RoundHalfEven(r * s * std::cos(phi));
    place.position.y = platform::RoundHalfEven(r * s * std::sin(phi));
    place.position.z = platform::RoundHalfEven(r * std::sqrt(std::max(0.0, 1.0 - s * s)));
    place.distance = r;
}

// The editor position scaled to thousandths of the radius; a round shell turned by its direction
// switch.
void ScaledPlacement(Sorbelhoshi& place, const TSorbelStar& star, const TSlot& ring,
                     int32_t divisor, bool round, int32_t direction) {
    // Integer division truncates toward zero: x = 40 in a size 5 shell gives 40000 / 97 = 412, and
    // -40 gives -412.
    int32_t x = star.x * 1000 / divisor;
    int32_t y = star.y * 1000 / divisor;
    int32_t z = ring.height * 1000 / divisor;
    const double length = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                                    static_cast<double>(z) * z);
    // Measured before the turn below, which only swaps and negates axes and so keeps the length.
    // The cap applies to the distance alone, not to the coordinates.
    place.distance = std::min(platform::RoundHalfEven(length), kMaxDistance);
    // Quarter turns: direction 1 takes (x, y, z) to (z, y, -x), direction 2 to (x, z, -y). Other
    // directions, and shells that are not round, keep the scaled position.
    if (round && direction == 1) {
        const int32_t oldX = x;
        x = z;
        z = -oldX;
    } else if (round && direction == 2) {
        const int32_t oldY = y;
        y = z;
        z = -oldY;
    }
    place.position = {x, y, z};
}

// The returned body holds addresses inside starBoxes, so that array must outlive it and be in the
// order of shell.stars. It may be null only when no placement needs a box.
ShellRecord::Body BuildShellBody(TSorbelTama& shell, Hoshibako* starBoxes) {
    ShellRecord::Body result;
    result.body = std::make_unique<Hoshibako>();
    Hoshibako& body = *result.body;
    body.doukasen = shell.doukasen;
    body.size = records::SizeCode(shell.size);
    body.syurui = records::ShellKindCode(shell.TypeValue());
    body.kayaku = SharedBodyStage();
    body.wariyaku = shell.wariyaku;
    body.tamakawa = shell.tamakawa;

    const bool setPiece = shell.type == TTamaType::Shikake;
    // A set piece counts list entries, the other kinds count stars. The clamp keeps a negative
    // total from becoming a huge size_t in the allocations below.
    const int32_t count =
        setPiece ? static_cast<int32_t>(shell.stars.size()) : std::max(0, shell.TotalStarCount());
    body.numberHoshi = count;
    if (count == 0) return result;
    result.placements = std::make_unique<Sorbelhoshi[]>(static_cast<size_t>(count));
    result.hikiNo = std::make_unique<int32_t[]>(static_cast<size_t>(count));
    body.pSorbelhoshi = result.placements.get();
    body.HikiNo = result.hikiNo.get();

    if (setPiece) {
        // One placement per star-list entry, reached by its index; no spark slots.
        for (int32_t i = 0; i < count; ++i) result.placements[i].pHoshibako = starBoxes + i;
        return result;
    }

    const int32_t divisor = PlacementDivisor(shell.size);
    const bool randomPositions =
        shell.type == TTamaType::Pokamono || shell.type == TTamaType::Uchidashi;
    const bool round = shell.type == TTamaType::Warimono;
    const int32_t layerCount = shell.LayerCount();
    // Placed stars in layer, ring, star order, at most `count` of them. Placements beyond the
    // placed stars stay empty.
    std::vector<const TSorbelStar*> placed;
    // Stopping at count keeps the writes inside the placement array even if the layers hold more
    // stars than the total says.
    for (int32_t l = 0; l < layerCount && static_cast<int32_t>(placed.size()) < count; ++l) {
        const TLayer& layer = *shell.layers[static_cast<size_t>(l)];
        for (const auto& ring : layer.rings) {
            for (const auto& star : ring->stars) {
                // This leaves only the star loop; later rings of the layer break at once on the
                // same test, and the layer loop then ends by its own condition.
                if (static_cast<int32_t>(placed.size()) == count) break;
                Sorbelhoshi& place = result.placements[placed.size()];
                placed.push_back(star.get());
                if (randomPositions) {
                    RandomPlacement(place);
                } else {
                    ScaledPlacement(place, *star, *ring, divisor, round, shell.direction);
                }
                // With three layers, l = 0 gets 3 and l = 2 gets 1.
                place.sou = layerCount - l;  // the last layer, the largest, is layer 1
                const int32_t index = StarListIndex(shell.stars, *star);
                // A star missing from the list leaves an empty placement.
                if (index >= 0) place.pHoshibako = starBoxes + index;
            }
        }
    }

    SparkPatternTable table;
    for (size_t i = 0; i < placed.size(); ++i) {
        // Placement i and hikiNo i belong to the same star because placed was filled in placement
        // order. Stars with the same pattern and kind code get the same first slot.
        result.hikiNo[i] = SparkSlotOf(table, placed[i]->star.get());
    }
    body.numberHiki = table.TotalSlots();
    return result;
}

// The tail body and its star boxes; empty for no tail stars.
void BuildTailBody(const std::vector<std::unique_ptr<TStar>>& tailStars, ShellRecord::Body& tail,
                   ShellRecord::StarBoxes& boxes) {
    // The tail body stays null here, and BuildShellRecord passes that null on as pKyokudou.
    if (tailStars.empty()) return;
    const size_t n = tailStars.size();
    tail.body = std::make_unique<Hoshibako>();
    tail.placements = std::make_unique<Sorbelhoshi[]>(n);
    boxes.boxes = std::make_unique<Hoshibako[]>(n);
    boxes.stages = std::make_unique<Kayaku[]>((n + 1) * kStagesPerStar);
    tail.hikiNo = std::make_unique<int32_t[]>(n + 1);
    Hoshibako& body = *tail.body;
    body.numberHoshi = static_cast<int32_t>(n);
    body.pSorbelhoshi = tail.placements.get();
    body.HikiNo = tail.hikiNo.get();

    SparkPatternTable table;
    for (size_t i = 0; i < n; ++i) {
        const TStar* star = tailStars[i].get();
        tail.hikiNo[i] = SparkSlotOf(table, star);
        Kayaku* stages = boxes.stages.get() + i * kStagesPerStar;
        if (star != nullptr) {
            FillStarBox(boxes.boxes[i], stages, *star);
        } else {
            boxes.boxes[i].kayaku = stages;
            for (int k = 0; k < kStagesPerStar; ++k) stages[k] = {kNoStage, kNoStage, 0, 0, 0};
        }
        // Tail stars have no separate star list, so placement i simply points at box i.
        tail.placements[i].pHoshibako = &boxes.boxes[i];
    }
    body.numberHiki = table.TotalSlots();
}

}  // namespace

Kayaku* SharedBodyStage() {
    // Every shell body shares this one mutable object, so a write through one body's pointer would
    // show in all of them.
    static Kayaku stage{0, kNoStage, 256, 0, 0};
    return &stage;
}

Kayaku BuildStageRecord(const TKayakuWork& layer) {
    // Both codes start as 999, so a colour outside 0-10 keeps them while burn, blink and
    // brightness are still copied. Without the range test, colour 256 would be cast to 0 and pass
    // for a valid one.
    Kayaku stage{kNoStage, kNoStage, layer.burn, layer.blink, layer.brightness};
    // Colours 0-10 only; a wider value must not wrap into the table.
    if (layer.colour >= 0 && layer.colour <= 10) {
        const records::StageColourCode code =
            records::StageColour(static_cast<uint8_t>(layer.colour));
        stage.color = code.color;
        stage.syurui = code.syurui;
    }
    return stage;
}

void FillStarBox(Hoshibako& box, Kayaku* stages, const TStar& star) {
    box = Hoshibako{};
    box.doukasen = star.fuseNumber;
    box.size = records::SizeCode(star.size);
    box.syurui = StarCode(star);
    box.kayaku = stages;
    box.bSakiwari = star.kind == TStarType::STAR_SAKIWARI ? 1 : 0;
    // Unused stages differ by case: a star with two layers keeps zeros in stages 2 to 4, while a
    // star without layers gets 999 codes in all five.
    for (int k = 0; k < kStagesPerStar; ++k) stages[k] = Kayaku{0, 0, 0, 0, 0};
    if (star.layers.empty()) {
        for (int k = 0; k < kStagesPerStar; ++k) stages[k] = {kNoStage, kNoStage, 0, 0, 0};
        return;
    }
    // Layers beyond the fifth are dropped, since the box has room for five stages only.
    const size_t used = std::min<size_t>(star.layers.size(), kStagesPerStar);
    for (size_t k = 0; k < used; ++k) stages[k] = BuildStageRecord(star.layers[k]);
}

int32_t PlacementDivisor(int32_t shellSize) {
    switch (shellSize) {
        case 3:
            return 58;
        case 5:
            return 97;
        default:
            return 156;
    }
}

int32_t ShellStarCost(TSorbelTama* shell) {
    if (shell == nullptr) return 0;
    const auto priceOf = [](TStar& star) {
        // The computed price is written back into the star, so later calls reuse it. One tail star
        // at 30 and an entry of five stars at 20 cost 30 + 100 = 130.
        if (star.price <= 0) star.price = star.Price();
        return star.price;
    };
    int32_t cost = 0;
    for (const auto& tail : shell->tailStars) {
        if (tail != nullptr) cost += priceOf(*tail);
    }
    for (const auto& entry : shell->stars) {
        if (entry != nullptr && entry->star != nullptr)
            cost += priceOf(*entry->star) * entry->count;
    }
    return cost;
}

std::unique_ptr<ShellRecord> BuildShellRecord(TSorbelTama* shell) {
    // Tail stars alone are not enough: an empty star list gives no record.
    if (shell == nullptr || shell->stars.empty()) return nullptr;
    auto record = std::make_unique<ShellRecord>();
    // The boxes must exist before the body, whose placements store their addresses.
    record->starBoxes_ = BuildStarBoxes(shell->stars);
    record->body_ = BuildShellBody(*shell, record->starBoxes_.boxes.get());
    BuildTailBody(shell->tailStars, record->tail_, record->tailStarBoxes_);

    Sorbelhoshi& root = record->root_;
    root.position = {0, -100, 0};
    root.distance = 0;
    root.sou = shell->type == TTamaType::Warimono ? shell->LayerCount() : 1;
    root.pHoshibako = record->body_.body.get();

    Sorbeldama& dama = record->shell_;
    // The record already sits on the heap and cannot be moved, so the address of its own root
    // member stays valid for the caller.
    dama.pSorbeldama = &root;
    dama.pKyokudou = record->tail_.body.get();
    dama.juryou = 0;
    dama.ageyaku = shell->ageyaku;
    dama.angle = shell->angle;
    dama.value = ShellStarCost(shell);
    dama.pMainHoshi = nullptr;
    return record;
}

}  // namespace model::bridge
