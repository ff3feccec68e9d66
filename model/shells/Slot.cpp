/*
 * Keeps the stars of one ring on a circle around (0, 0) and fills it from the stock. A new star is
 * first added to the counted star list, and the shared entry is then wrapped in a TSorbelStar at a
 * point on the circle. It leaves by the reverse path, where TakeFromList gives back a loose star
 * that goes to the caller or to the stock. Fill marks its stars kByFill, so ReturnNewStars can
 * undo a fill until FixStars makes it permanent.
 */
#include "model/shells/Slot.hpp"

#include <QPainter>
#include <QPen>
#include <cmath>
#include <numbers>
#include <string>

#include "model/common/MainRandom.hpp"
#include "model/shells/ShellAssetLink.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "platform/core/Rounding.hpp"

namespace model {
namespace binio = platform::binio;
using platform::RoundHalfEven;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;

int64_t Square(int64_t v) { return v * v; }
int64_t DistanceSquared(TPoint p) { return Square(p.x) + Square(p.y); }

double RandomAngle() { return MainRandom::NextDouble() * 2.0 * kPi; }

// b of a star: (width + height) div 4 at the work shell's size, measured with the shell's
// section flag like every other size of the ring.
int32_t QuarterSpan(const TStar& star) {
    // A 72 by 79 rect gives 37, a square of 36 gives 18: about half the mean edge, used as the
    // star's radius.
    const TRect r = WorkStarRect(star, WorkTamaSection());
    return (r.right + r.bottom) / 4;
}

}  // namespace

// Seen from the centre, a star of half size b on radius r covers this angle to each side: b = 18
// and r = 100 give 0.181 rad, or 10.4 degrees. With b at r or beyond there is no such triangle,
// and the half turn means one star takes up the whole ring.
double HalfCoverAngle(int32_t b, int32_t r) {
    const double rest = static_cast<double>(r) * r - static_cast<double>(b) * b;
    return rest > 0 ? std::atan2(static_cast<double>(b), std::sqrt(rest)) : kPi;
}

int32_t RingFillCount(int32_t b, int32_t r) {
    const double theta = HalfCoverAngle(b, r);
    if (theta <= 0) return 0;  // a star without size fills nothing
    // Each star needs two half angles out of a full turn, which reduces to pi / theta: 3.1416 /
    // 0.181 is 17.4, so 17 stars fit.
    return static_cast<int32_t>(std::trunc(kPi / theta));
}

TSlot::TSlot(int32_t ringRadius, int32_t ringInner, int32_t ringOuter, int32_t ringHeight)
    : radius(ringRadius), inner(ringInner), outer(ringOuter), height(ringHeight) {}

TSlot::TSlot(const TSlot& source, const TEachStarList& newList, const TEachStarList& oldList)
    : radius(source.radius), inner(source.inner), outer(source.outer), height(source.height) {
    for (const auto& placed : source.stars) {
        stars.push_back(std::make_unique<TSorbelStar>(*placed, newList, oldList));
    }
}

bool TSlot::LoadFromStream(binio::Reader& in, const TEachStarList& list) {
    if (!in.Need(kRecordSize, "ring")) return false;
    radius = in.I32();
    inner = in.I32();
    outer = in.I32();
    height = in.I32();
    const int32_t count = in.I32();
    if (count < 0) {
        in.Fail("ring with a star count below zero");
        return false;
    }
    if (!in.Need(static_cast<size_t>(count), TSorbelStar::kRecordSize, "placed stars")) {
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        auto placed = std::make_unique<TSorbelStar>();
        if (!placed->LoadFromStream(in, list)) return false;
        stars.push_back(std::move(placed));
    }
    return true;
}

void TSlot::SaveToStream(binio::Writer& out, const TEachStarList& list) const {
    // The loader reads exactly as many records as this count says, so stars absent from the list
    // are left out of it.
    int32_t storable = 0;
    for (const auto& placed : stars) {
        if (placed->star && IndexOfStar(&list, *placed->star) >= 0) ++storable;
    }
    out.I32(radius);
    out.I32(inner);
    out.I32(outer);
    out.I32(height);
    out.I32(storable);
    for (const auto& placed : stars) (void)placed->SaveToStream(out, list);
}

bool TSlot::InBand(TPoint p) const {
    const int64_t d2 = DistanceSquared(p);
    // Near the pole inner can be negative; squared as it stands, -10 would shut out points within
    // 10 pixels of the centre.
    const int64_t in = inner < 0 ? 0 : inner;
    return Square(in) <= d2 && d2 <= Square(outer);
}

int32_t TSlot::SectionZone(TPoint p) const {
    const int64_t d2 = DistanceSquared(p);
    // The inner zone keeps at least 20 pixels where the ring has room: inner 8 and radius 28 give
    // a limit of 20, so a point 15 pixels out still counts as inside.
    const int64_t limit = inner >= 20 ? Square(inner) : radius >= 20 ? 400 : Square(radius);
    if (d2 < limit) return 1;
    if (d2 > Square(outer)) return 2;
    return 0;
}

TPoint TSlot::PointAt(double angle) const {
    return {RoundHalfEven(std::cos(angle) * radius), RoundHalfEven(std::sin(angle) * radius)};
}

TSorbelStar* TSlot::PutStar(std::unique_ptr<TStar>& star, TPoint p, uint8_t kind,
                            TEachStarList& list) {
    // Every refusal comes before the star is handed over, so on null the caller still owns it.
    if (!star || !InBand(p)) return nullptr;
    TPoint at;
    const double d = std::sqrt(static_cast<double>(DistanceSquared(p)));
    // The drop is moved along its own direction onto the circle: (36, 48) on radius 50 becomes
    // (30, 40). The centre has no direction, so it gets a random one.
    if (d != 0) {
        at = {RoundHalfEven(p.x * radius / d), RoundHalfEven(p.y * radius / d)};
    } else {
        at = PointAt(RandomAngle());
    }
    for (const auto& other : stars) {
        if (other->Overlaps(*star, at, -2)) return nullptr;  // two pixels of overlap are allowed
    }
    std::shared_ptr<TStar> counted = AddToListShared(star, &list);
    stars.push_back(std::make_unique<TSorbelStar>(std::move(counted), kind, at));
    return stars.back().get();
}

TSorbelStar* TSlot::StarAt(TPoint p, int32_t side) const {
    for (const auto& placed : stars) {
        if (placed->HitTest(p, side)) return placed.get();
    }
    return nullptr;
}

std::unique_ptr<TStar> TSlot::PickStar(TPoint p, TEachStarList& list, int32_t side, uint8_t& kind,
                                       TPoint& point) {
    for (auto it = stars.begin(); it != stars.end(); ++it) {
        if (!(*it)->HitTest(p, side)) continue;
        // Taking from the list can fail; the ring, kind and point then stay as they were.
        std::unique_ptr<TStar> copy = TakeFromList(*(*it)->star, &list);
        if (!copy) return nullptr;
        kind = (*it)->kind;
        point = (*it)->Point();
        stars.erase(it);
        return copy;
    }
    return nullptr;
}

std::unique_ptr<TStar> TSlot::RemoveStar(const TSorbelStar* placed, TEachStarList& list) {
    for (auto it = stars.begin(); it != stars.end(); ++it) {
        if (it->get() != placed) continue;
        if (!placed->star) return nullptr;
        std::unique_ptr<TStar> copy = TakeFromList(*placed->star, &list);
        if (!copy) return nullptr;
        // Erasing frees the object behind placed, so its kind is read first.
        const uint8_t kind = placed->kind;
        stars.erase(it);
        if (kind == TSorbelStar::kByFill) {
            AssetPutBackStar(std::move(copy));
            return nullptr;
        }
        return copy;
    }
    return nullptr;
}

void TSlot::ReturnNewStars(TEachStarList& list) {
    // Goes backwards so that an erase does not shift stars still to be visited.
    for (size_t i = stars.size(); i-- > 0;) {
        if (stars[i]->kind != TSorbelStar::kByFill) continue;
        // The copy keeps the star alive past the erase for TakeFromList to look up.
        const std::shared_ptr<TStar> star = stars[i]->star;
        stars.erase(stars.begin() + static_cast<std::ptrdiff_t>(i));
        if (star) AssetPutBackStar(TakeFromList(*star, &list));
    }
}

void TSlot::ReturnAllStars(TEachStarList& list) {
    while (!stars.empty()) {
        const std::shared_ptr<TStar> star = stars.back()->star;
        stars.pop_back();
        if (star) AssetPutBackStar(TakeFromList(*star, &list));
    }
}

void TSlot::FixStars() {
    for (auto& placed : stars) placed->kind = TSorbelStar::kFixed;
}

void TSlot::Mirror() {
    for (auto& placed : stars) placed->Mirror();
}

bool TSlot::Overlaps(const TSorbelStar& placed, int32_t margin) const {
    if (!placed.star) return false;
    for (const auto& other : stars) {
        if (other.get() != &placed && other->Overlaps(*placed.star, placed.Point(), margin)) {
            return true;
        }
    }
    return false;
}

int32_t TSlot::PlaceRun(const TStar& star, TPoint start, int32_t n, double step,
                        TEachStarList& list) {
    const double first =
        start.x == 0 && start.y == 0 ? RandomAngle() : std::atan2(start.y, start.x);
    int32_t placed = 0;
    for (int32_t k = 0; k < n; ++k) {
        const TPoint at = PointAt(first + k * step);
        std::unique_ptr<TStar> taken = AssetTakeStar(star);
        if (!taken) break;
        std::shared_ptr<TStar> counted = AddToListShared(taken, &list);
        stars.push_back(
            std::make_unique<TSorbelStar>(std::move(counted), TSorbelStar::kByFill, at));
        ++placed;
    }
    return placed;
}

int32_t TSlot::Fill(const TStar& star, TPoint p, TEachStarList& list) {
    // q counts the stars present before the fill; the scan at the end compares only against those,
    // as new stars are kept apart by the angle step.
    const size_t q = stars.size();
    const int32_t b = QuarterSpan(star);
    const int32_t r = radius;
    if (b <= 0) return 0;  // a star without a size in this shell fills nothing
    const double theta = HalfCoverAngle(b, r);

    // One star from the stock at a point of the ring.
    auto placeOne = [&](TPoint at) -> int32_t {
        std::unique_ptr<TStar> taken = AssetTakeStar(star);
        if (!taken) return 0;
        std::shared_ptr<TStar> counted = AddToListShared(taken, &list);
        stars.push_back(
            std::make_unique<TSorbelStar>(std::move(counted), TSorbelStar::kByFill, at));
        return 1;
    };

    if (q == 0) {
        if (b < r) {
            const int32_t n = RingFillCount(b, r);
            return n > 0 ? PlaceRun(star, p, n, 2 * kPi / n, list) : 0;
        }
        const double d = std::sqrt(static_cast<double>(DistanceSquared(p)));
        const TPoint at = d != 0 ? TPoint{RoundHalfEven(p.x * r / d), RoundHalfEven(p.y * r / d)}
                                 : PointAt(RandomAngle());
        return placeOne(at);
    }
    if (b > r) return 0;

    const TSorbelStar& firstStar = *stars.front();
    const double a0 = std::atan2(firstStar.y, firstStar.x);
    if (q == 1) {
        if (firstStar.star && firstStar.star->IsSame(star)) {
            // The star already there counts as one of the n, so n - 1 more follow from one step
            // on: 16 more at 21.2 degrees for b = 18 and r = 100.
            const int32_t n = RingFillCount(b, r);
            if (n <= 1) return 0;
            const double step = 2 * kPi / n;
            return PlaceRun(star, PointAt(a0 + step), n - 1, step, list);
        }
        // Finds in whole degrees the nearest clear position on one side and uses the same angle on
        // the other. A gap of 0 means no position clears the first star.
        int32_t gap = 0;
        for (int32_t i = 1; i <= 180; ++i) {
            if (!firstStar.Overlaps(star, PointAt(a0 + i * kDegree), 0)) {
                gap = i;
                break;
            }
        }
        if (gap == 0) return 0;
        const double a1 = a0 + gap * kDegree;
        const double a2 = a0 - gap * kDegree + 2 * kPi;
        const auto m = static_cast<int32_t>(std::trunc((a2 - a1) / theta));
        if (m == 0) return placeOne(PointAt(a0 + kPi));
        return PlaceRun(star, PointAt(a1), m + 1, (a2 - a1) / m, list);
    }

    int32_t placed = 0;
    // Walks the circle by degrees until a place is clear, then jumps a full star width past it. A
    // failed take means the stock gives nothing more and ends the scan.
    double a = a0 + kDegree;
    while (a - a0 < 2 * kPi) {
        const TPoint at = PointAt(a);
        bool clear = true;
        for (size_t i = 0; i < q && clear; ++i) clear = !stars[i]->Overlaps(star, at, 0);
        if (clear) {
            if (placeOne(at) == 0) break;
            ++placed;
            a += 2 * theta;
        } else {
            a += kDegree;
        }
    }
    return placed;
}

void TSlot::Draw(QImage& image, TPoint centre, int32_t side) const {
    // QPainter cannot paint on an indexed image, so those get no outline. The block closes the
    // painter before the stars draw on the same image.
    if (!image.isNull() && image.format() != QImage::Format_Indexed8 && radius > 0) {
        QPainter painter(&image);
        QPen pen(QColor(255, 0, 0));
        pen.setStyle(Qt::DotLine);
        pen.setWidth(1);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPoint(centre.x, centre.y), radius, radius);
    }
    for (const auto& placed : stars) placed->Draw(image, centre, side);
}

}  // namespace model
