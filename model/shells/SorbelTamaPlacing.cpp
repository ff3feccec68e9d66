// Placing, taking, filling and clearing the stars of a shell.
#include <cmath>

#include "model/shells/ShellAssetLink.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Rounding.hpp"

namespace model {

namespace {

// (width + height) div 4 of the star at the shell size, front side.
int32_t QuarterSpan(int32_t shellSize, const TStar& star) {
    // Taking half the mean of width and height: a star 24 wide and 20 high gives 44 / 4 = 11. The
    // division drops any remainder.
    const TRect r = StarRectInTama(shellSize, &star, 0, false);
    return (r.right + r.bottom) / 4;
}

bool Within(int32_t v, const TSlot& ring) { return v >= ring.inner && v <= ring.outer; }

}  // namespace

// Tests p against the opening's ellipse after both half-axes have grown by c, multiplied out so
// that no division is needed. At size 5 with c = 10 the half-axes are 60 and 40 around y = -60:
// the point (0, -21) is refused, while (0, -20) lies exactly on the edge and passes because the
// comparison is strict.
bool PokaEllipseRefuses(int32_t shellSize, int32_t c, TPoint p) {
    // The opening of a ポカ物 by shell size: half-axes across (A) and down (B) and the centre's
    // height (Y), in pixels.
    static constexpr int64_t kAcross[4] = {30, 50, 80, 100};
    static constexpr int64_t kDown[4] = {18, 30, 48, 60};
    static constexpr int64_t kCentreY[4] = {-36, -60, -97, -120};
    // Sizes 10 and 30 share the last row; a size not named here falls to row 2.
    const int row = shellSize == 3                         ? 0
                    : shellSize == 5                       ? 1
                    : (shellSize == 10 || shellSize == 30) ? 3
                                                           : 2;
    // The 64-bit type matters: the products of four lengths below can pass the 32-bit range.
    const int64_t a = c + kAcross[row];
    const int64_t b = c + kDown[row];
    const int64_t dy = p.y - kCentreY[row];
    const int64_t x = p.x;
    return dy * dy * a * a + x * x * b * b < a * a * b * b;
}

// The star is taken by reference so that a refusal can leave it with the caller; once it is
// placed, the caller's pointer is empty.
TSorbelStar* TSorbelTama::PutStar(std::unique_ptr<TStar>& star, TPoint p, uint8_t kind) {
    return type == TTamaType::Warimono ? PutStarRound(star, p, kind) : PutStarFlat(star, p, kind);
}

// In section view the star goes into the current layer and ring. Otherwise the first layer whose
// band holds p is tried, and a new layer is made when that gives nothing. A star that then
// overlaps a neighbouring layer is taken out again into HeldStar.
TSorbelStar* TSorbelTama::PutStarRound(std::unique_ptr<TStar>& star, TPoint p, uint8_t kind) {
    if (!star) return nullptr;
    selection = -1;
    SetPlaceState(kind);
    const int32_t b = QuarterSpan(size, *star);

    if (sectionView) {
        TLayer* layer = Layer(currentLayer);
        if (!layer) return nullptr;
        TSorbelStar* placed = layer->PutStar(star, p, kind, stars, currentRing);
        // The neighbour test looks at ring 0 only, so a star put into another ring skips it.
        if (placed && currentRing == 0) {
            placed = CheckNeighbourLayers(placed, currentLayer);
            if (placed) selection = layer->radius;
        }
        return placed;
    }

    TSorbelStar* placed = nullptr;
    int32_t placedIn = -1;
    for (int32_t i = 0; i < LayerCount(); ++i) {
        TLayer& layer = *layers[static_cast<size_t>(i)];
        if (!layer.InBand(p, 0)) continue;
        const TLayer* below = Layer(i - 1);
        const TLayer* above = Layer(i + 1);
        // With a layer radius of 100 and b = 10, the layer is refused if the one below reaches 90
        // or more, the one above lies at 110 or less, or the shell's radius is under 108.
        const bool refused = (below && below->radius >= layer.radius - b) ||
                             (above && above->radius <= layer.radius + b) ||
                             radius < layer.radius + b - 2;
        if (!refused) {
            placed = layer.PutStar(star, p, kind, stars, 0);
            if (placed) {
                selection = layer.radius;
                placedIn = i;
            }
        }
        // Only the first layer whose band holds p is tried, even when it refuses; control then
        // falls through to the new-layer branch.
        break;
    }

    if (!placed) {
        // One layer above kLayerLimit is allowed only when free mode, finished contests and shell
        // size 50 come together.
        const bool mayAdd =
            LayerCount() < kLayerLimit || (GameMode == TGameMode::Free && AssetAllContestsDone() &&
                                           size == 50 && LayerCount() < kLayerLimit + 1);
        if (!mayAdd) return nullptr;
        if (!layers.empty()) {
            // The coordinates are squared as doubles, so a distant point cannot overflow.
            const int32_t d = platform::RoundHalfEven(
                std::sqrt(static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y));
            const int32_t lo = d - b;
            const int32_t hi = d + b;
            for (const auto& layer : layers) {
                const TSlot* ring = layer->Ring(0);
                if (!ring) continue;
                // The new star would cover lo to hi from the centre. With d = 80 and b = 10 that
                // is 70 to 90: a ring of 60 to 75 is hit by lo, and a ring of 75 to 85 by the last
                // test, as neither end lies inside it.
                if (Within(lo, *ring) || Within(hi, *ring) ||
                    (ring->inner >= lo && ring->outer <= hi)) {
                    return nullptr;
                }
            }
        }
        if (!CanPlace(*star, p)) {
            SetPlaceState(kPlaceRefused);
            selection = -1;
            return nullptr;
        }
        // The layer joins the list only after it has accepted the star; on failure it is freed on
        // return and the list stays unchanged.
        std::unique_ptr<TLayer> fresh = TLayer::CreateFor(*star, p);
        TLayer* layer = fresh.get();
        placed = layer->PutStar(star, p, kind, stars, 0);
        if (!placed) return nullptr;  // a star without width cannot stand on its own ring
        layers.push_back(std::move(fresh));
        SortLayers();
        selection = layer->radius;
        // Sorting can move the new layer, so its index is looked up by address. The neighbour
        // check needs the final index.
        for (int32_t i = 0; i < LayerCount(); ++i) {
            if (layers[static_cast<size_t>(i)].get() == layer) placedIn = i;
        }
    }
    return CheckNeighbourLayers(placed, placedIn);
}

// Runs after placing, because the overlap test needs the placed star. On overlap the star leaves
// layer i for HeldStar and null is returned, so callers must go on with the result and not with
// their old pointer.
TSorbelStar* TSorbelTama::CheckNeighbourLayers(TSorbelStar* placed, int32_t i) {
    if (!placed) return nullptr;
    if (!OverlapsNeighbourLayer(*placed, i)) return placed;
    if (TLayer* layer = Layer(i)) HeldStar = layer->RemoveStar(placed, stars);
    SetPlaceState(kPlaceRefused);
    return nullptr;
}

bool TSorbelTama::OverlapsNeighbourLayer(const TSorbelStar& placed, int32_t i) const {
    const TLayer* below = Layer(i - 1);
    if (below && below->RingOverlaps(0, placed, 0)) return true;
    const TLayer* above = Layer(i + 1);
    return above && above->RingOverlaps(0, placed, 0);
}

// Shells of this kind use a single layer and a single ring, both created on first use. The later
// tests can still refuse the star, which leaves that ring empty.
TSorbelStar* TSorbelTama::PutStarFlat(std::unique_ptr<TStar>& star, TPoint p, uint8_t kind) {
    if (!star || !CanPlace(*star, p)) return nullptr;
    if (layers.empty()) layers.push_back(std::make_unique<TLayer>());
    TLayer& layer = *layers[0];
    if (layer.rings.empty()) layer.rings.push_back(std::make_unique<TSlot>());
    TSlot& ring = *layer.rings[0];
    // Multiplying first keeps the precision: 11 * 9 / 10 gives 9, whereas 9 / 10 alone would be 0.
    const int32_t c = QuarterSpan(size, *star) * 9 / 10;
    if (type == TTamaType::Pokamono && PokaEllipseRefuses(size, c, p)) return nullptr;
    if (type == TTamaType::Katamono) {
        // The margin is half of c, negated, and stops at -10: c = 18 gives -9, c = 20 and above
        // give -10.
        const int32_t margin = c <= 20 ? -(c / 2) : -10;
        for (const auto& other : ring.stars) {
            if (other->Overlaps(*star, p, margin)) return nullptr;
        }
    }
    // From here `star` is empty, whether it was merged into an entry or became a new one, so the
    // tests that read it must come first.
    std::shared_ptr<TStar> counted = AddToListShared(star, &stars);
    ring.stars.push_back(std::make_unique<TSorbelStar>(std::move(counted), kind, p));
    return ring.stars.back().get();
}

TSorbelStar* TSorbelTama::StarAt(TPoint p) const {
    for (const auto& layer : layers) {
        if (TSorbelStar* placed = layer->StarAt(p, currentRing, sectionView)) return placed;
    }
    return nullptr;
}

std::unique_ptr<TStar> TSorbelTama::PickStar(TPoint p, TPoint& point, uint8_t& kind) {
    return type == TTamaType::Warimono ? PickStarRound(p, point, kind)
                                       : PickStarFlat(p, point, kind);
}

// A star picked from the front that was the last of its layer takes the layer with it; in section
// view the emptied layer stays.
std::unique_ptr<TStar> TSorbelTama::PickStarRound(TPoint p, TPoint& point, uint8_t& kind) {
    selection = -1;
    if (sectionView) {
        TLayer* layer = Layer(currentLayer);
        if (!layer) return nullptr;
        std::unique_ptr<TStar> star = layer->PickStar(p, currentRing, kind, point, 1, stars);
        if (star) selection = layer->radius;
        return star;
    }
    for (auto it = layers.begin(); it != layers.end(); ++it) {
        std::unique_ptr<TStar> star = (*it)->PickStar(p, 0, kind, point, 0, stars);
        if (!star) continue;
        // The radius is read before the erase, which destroys the layer and invalidates the
        // iterator.
        selection = (*it)->radius;
        if ((*it)->StarCount() == 0) layers.erase(it);
        return star;
    }
    return nullptr;
}

std::unique_ptr<TStar> TSorbelTama::PickStarFlat(TPoint p, TPoint& point, uint8_t& kind) {
    TSlot* ring = layers.empty() ? nullptr : layers[0]->Ring(0);
    if (!ring) return nullptr;
    // Running from the back picks the star placed last when several lie under p.
    for (size_t i = ring->stars.size(); i-- > 0;) {
        TSorbelStar& placed = *ring->stars[i];
        if (!placed.HitTest(p, sectionView)) continue;
        // This handle keeps the star alive, and kind and point are copied out, because the erase
        // destroys `placed`.
        const std::shared_ptr<TStar> star = placed.star;
        kind = placed.kind;
        point = placed.Point();
        ring->stars.erase(ring->stars.begin() + static_cast<std::ptrdiff_t>(i));
        return star ? TakeFromList(*star, &stars) : nullptr;
    }
    return nullptr;
}

int32_t TSorbelTama::FillSlot(const TStar& star) {
    return type == TTamaType::Warimono ? FillSlotRound(star) : 0;
}

// Fills the current layer in section view, else the selected one, then takes back the fill stars
// that collide with a neighbour. With 12 placed and 3 colliding the result is 9.
int32_t TSorbelTama::FillSlotRound(const TStar& star) {
    const int32_t index =
        sectionView ? currentLayer : (selection == -1 ? -1 : LayerIndexByRadius(selection));
    TLayer* layer = Layer(index);
    if (!layer) return 0;
    int32_t placed = layer->FillRings(star, {0, 0}, viewSide, stars);
    if (placed <= 0) return placed;
    TSlot* ring = layer->Ring(0);
    if (!ring) return placed;
    // Removal shortens the vector, so the loop runs backwards to keep the remaining indexes valid.
    // Stars placed by hand are left alone.
    for (size_t i = ring->stars.size(); i-- > 0;) {
        const TSorbelStar* candidate = ring->stars[i].get();
        if (candidate->kind != TSorbelStar::kByFill) continue;
        if (!OverlapsNeighbourLayer(*candidate, index)) continue;
        (void)ring->RemoveStar(candidate, stars);  // a fill star goes back to the stock
        --placed;
    }
    return placed;
}

void TSorbelTama::ReturnNewStars() {
    for (auto& layer : layers) layer->ReturnNewStars(stars);
}

void TSorbelTama::ClearSlot(int32_t i, int32_t j) {
    if (TLayer* layer = Layer(i)) layer->ClearRing(j, stars);
}

// The layer is moved out before its slot is erased, so that it still exists when its stars go back
// to the list.
void TSorbelTama::DeleteLayer(int32_t i) {
    if (!Layer(i)) return;
    std::unique_ptr<TLayer> layer = std::move(layers[static_cast<size_t>(i)]);
    layers.erase(layers.begin() + i);
    layer->ReturnAllStars(stars);
}

void TSorbelTama::DeleteAllLayers() {
    while (!layers.empty()) DeleteLayer(0);
}

void TSorbelTama::ReturnTailStars() {
    for (auto& tail : tailStars) AssetPutBackStar(std::move(tail));
    tailStars.clear();
}

void TSorbelTama::DeleteEmptyLayers() {
    // Erasing from the back leaves the indexes still to be visited unchanged. These layers hold no
    // stars, so nothing has to be returned.
    for (size_t i = layers.size(); i-- > 0;) {
        if (layers[i]->StarCount() == 0)
            layers.erase(layers.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void TSorbelTama::FixAllStars() {
    for (auto& layer : layers) layer->FixStars();
}

}  // namespace model
