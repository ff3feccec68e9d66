/*
 * Builds and edits one spherical layer as a list of rings, leaving the star work itself to TSlot.
 * RingShapes computes the numbers and BuildRings turns them into rings in the same order. That
 * order carries meaning: after ring 0, odd indices lie at positive height and even ones at
 * negative height, so parity tells the two halves apart when filling, mirroring and drawing. The
 * ring-indexed calls go through Ring, whose null for a bad index becomes an empty answer. Loading
 * checks ranges that TSlot leaves unchecked.
 */
#include "model/shells/Layer.hpp"

#include <cmath>
#include <numbers>

#include "model/shells/ShellWorkshopState.hpp"
#include "platform/core/Rounding.hpp"

namespace model {
namespace binio = platform::binio;
using platform::RoundHalfEven;

namespace {
constexpr double kPi = std::numbers::pi;
// Ring numbers and placed-star positions a stored shell may hold (editor pixels): far beyond any
// drawing, small enough that nothing computed from them overflows.
constexpr int32_t kMaxRingValue = 1 << 16;

bool Plausible(int32_t v) { return v > -kMaxRingValue && v < kMaxRingValue; }
}  // namespace

TLayer::TLayer(const TLayer& source, const TEachStarList& newList, const TEachStarList& oldList)
    : radius(source.radius) {
    for (const auto& ring : source.rings) {
        rings.push_back(std::make_unique<TSlot>(*ring, newList, oldList));
    }
}

std::unique_ptr<TLayer> TLayer::CreateFor(const TStar& star, TPoint p) {
    auto layer = std::make_unique<TLayer>();
    layer->BuildRings(star, p);
    return layer;
}

// With R = 100 and h = 20 the step s is about 0.403 rad. The first pair gets radius 92 at height
// 39 either way, the next ones 66 at 75 and 28 at 96; the fourth latitude, 1.73, lies past the
// pole at 1.57, so the layer ends with seven rings.
std::vector<RingShape> TLayer::RingShapes(int32_t R, int32_t h) {
    std::vector<RingShape> shapes;
    shapes.push_back({R, R - h, R + h, 0});
    // Once h reaches R the root's argument would be zero or negative; s = pi then starts the loop
    // beyond its limit and leaves ring 0 alone.
    const double s =
        h < R ? 2.0 * std::atan2(static_cast<double>(h),
                                 std::sqrt(static_cast<double>(R) * R - static_cast<double>(h) * h))
              : kPi;
    if (s <= 0) return shapes;  // a star without width: the pairs would never reach the pole
    for (double a = s; a <= kPi / 2; a += 1.1 * s) {
        int32_t c = RoundHalfEven(std::cos(a) * R);
        if (c < 0) c = 0;
        const int32_t z = RoundHalfEven(std::sin(a) * R);
        shapes.push_back({c, c - h, c + h, z});
        shapes.push_back({c, c - h, c + h, -z});
    }
    return shapes;
}

void TLayer::BuildRings(const TStar& star, TPoint p) {
    // The star rect starts at 0, so its right edge is the width. A drop at (30, 40) gives the
    // layer radius 50.
    const int32_t h = WorkStarRect(star, WorkTamaSection()).right / 2;
    radius =
        RoundHalfEven(std::sqrt(static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y));
    rings.clear();
    for (const RingShape& shape : RingShapes(radius, h)) {
        rings.push_back(
            std::make_unique<TSlot>(shape.radius, shape.inner, shape.outer, shape.height));
    }
}

// Expects an empty layer, since rings are appended. A failure part way leaves the rings read so
// far in place, so the caller has to discard the layer.
bool TLayer::LoadFromStream(binio::Reader& in, const TEachStarList& list) {
    if (!in.Need(kRecordSize, "layer")) return false;
    const int32_t newRadius = in.I32();
    const int32_t count = in.I32();
    if (count < 0 || !Plausible(newRadius)) {
        in.Fail("layer with a bad radius or ring count");
        return false;
    }
    if (!in.Need(static_cast<size_t>(count), TSlot::kRecordSize, "rings")) return false;
    radius = newRadius;
    for (int32_t i = 0; i < count; ++i) {
        auto ring = std::make_unique<TSlot>();
        if (!ring->LoadFromStream(in, list)) return false;
        if (!Plausible(ring->radius) || !Plausible(ring->inner) || !Plausible(ring->outer) ||
            !Plausible(ring->height)) {
            in.Fail("ring with a radius out of range");
            return false;
        }
        for (const auto& placed : ring->stars) {
            if (!Plausible(placed->x) || !Plausible(placed->y)) {
                in.Fail("placed star out of range");
                return false;
            }
        }
        rings.push_back(std::move(ring));
    }
    return true;
}

void TLayer::SaveToStream(binio::Writer& out, const TEachStarList& list) const {
    out.I32(radius);
    out.I32(RingCount());
    for (const auto& ring : rings) ring->SaveToStream(out, list);
}

int32_t TLayer::StarCount() const {
    int32_t n = 0;
    for (const auto& ring : rings) n += ring->StarCount();
    return n;
}

TSlot* TLayer::Ring(int32_t ring) const {
    if (ring < 0 || ring >= RingCount()) return nullptr;
    return rings[static_cast<size_t>(ring)].get();
}

TSorbelStar* TLayer::PutStar(std::unique_ptr<TStar>& star, TPoint p, uint8_t kind,
                             TEachStarList& list, int32_t ring) {
    TSlot* slot = Ring(ring);
    return slot ? slot->PutStar(star, p, kind, list) : nullptr;
}

std::unique_ptr<TStar> TLayer::PickStar(TPoint p, int32_t ring, uint8_t& kind, TPoint& point,
                                        int32_t side, TEachStarList& list) {
    TSlot* slot = Ring(ring);
    return slot ? slot->PickStar(p, list, side, kind, point) : nullptr;
}

TSorbelStar* TLayer::StarAt(TPoint p, int32_t ring, int32_t side) const {
    TSlot* slot = Ring(ring);
    return slot ? slot->StarAt(p, side) : nullptr;
}

void TLayer::ClearRing(int32_t ring, TEachStarList& list) {
    if (TSlot* slot = Ring(ring)) slot->ReturnAllStars(list);
}

bool TLayer::InBand(TPoint p, int32_t ring) const {
    const TSlot* slot = Ring(ring);
    return slot && slot->InBand(p);
}

int32_t TLayer::SectionZone(TPoint p, int32_t ring) const {
    const TSlot* slot = Ring(ring);
    return slot ? slot->SectionZone(p) : 0;
}

void TLayer::MirrorRing(int32_t ring) {
    if (TSlot* slot = Ring(ring)) slot->Mirror();
}

bool TLayer::RingOverlaps(int32_t ring, const TSorbelStar& placed, int32_t margin) const {
    const TSlot* slot = Ring(ring);
    return slot && slot->Overlaps(placed, margin);
}

// A ring also gives null when it found the star but returned it to the stock; the search then runs
// on through the remaining rings, where the pointer matches nothing.
std::unique_ptr<TStar> TLayer::RemoveStar(const TSorbelStar* placed, TEachStarList& list) {
    for (auto& ring : rings) {
        if (std::unique_ptr<TStar> star = ring->RemoveStar(placed, list)) return star;
    }
    return nullptr;
}

// The order decides which rings go short when the stock runs out. With five rings, side 1 fills 0,
// 2, 4, 1, 3 and another side 0, 1, 3, 2, 4.
int32_t TLayer::FillRings(const TStar& star, TPoint p, int32_t viewSide, TEachStarList& list) {
    if (rings.empty()) return 0;
    int32_t placed = rings[0]->Fill(star, p, list);
    const size_t firstParity = viewSide == 1 ? 2 : 1;
    for (size_t i = firstParity; i < rings.size(); i += 2) placed += rings[i]->Fill(star, p, list);
    for (size_t i = 3 - firstParity; i < rings.size(); i += 2) {
        placed += rings[i]->Fill(star, p, list);
    }
    return placed;
}

void TLayer::ReturnNewStars(TEachStarList& list) {
    for (auto& ring : rings) ring->ReturnNewStars(list);
}

void TLayer::ReturnAllStars(TEachStarList& list) {
    for (auto& ring : rings) ring->ReturnAllStars(list);
}

void TLayer::FixStars() {
    for (auto& ring : rings) ring->FixStars();
}

void TLayer::MirrorAlternateRings() {
    // Starts at 2 to pass over ring 0, so only the rings at negative height are mirrored.
    for (size_t i = 2; i < rings.size(); i += 2) rings[i]->Mirror();
}

void TLayer::Draw(QImage& image, TPoint centre, int32_t viewSide, int32_t ring,
                  bool section) const {
    if (!section) {
        if (const TSlot* slot = Ring(0)) slot->Draw(image, centre, 0);
        return;
    }
    // Ring 0 belongs to neither half, so the view side picks the parity for it. With seven rings,
    // side 1 and ring 0 draw 6, 4, 2, then 0; ring 3 draws 5, then 3, the nearest last so that it
    // covers the others.
    const int32_t parityOf = ring != 0 ? ring : (viewSide == 1 ? 2 : 1);
    int32_t i = RingCount() - 1;
    if (i >= 0 && (i % 2) != (parityOf % 2)) --i;
    for (; i > ring && i >= 0; i -= 2) rings[static_cast<size_t>(i)]->Draw(image, centre, 1);
    if (const TSlot* slot = Ring(ring)) slot->Draw(image, centre, 0);
}

}  // namespace model
