/*
 * Keeps one placed star: it copies it between shells, reads and writes its record, tests it
 * against points and other stars, and draws it. The star itself is shared with an entry of a star
 * list, so streams carry only that entry's index, and loading, saving and copying each need the
 * matching list at hand. A placed star without a star is tolerated: it hits nothing, overlaps
 * nothing, draws nothing and is not saved.
 */
#include "model/shells/SorbelStar.hpp"

#include <string>

#include "model/pictures/Raster.hpp"
#include "model/pictures/TransparentDraw.hpp"
#include "model/shells/Layer.hpp"
#include "model/shells/ShellWorkshopState.hpp"

namespace model {
namespace binio = platform::binio;

TSorbelStar::TSorbelStar(std::shared_ptr<TStar> placedStar, uint8_t placedKind, TPoint at)
    : star(std::move(placedStar)), x(at.x), y(at.y), kind(placedKind) {}

TSorbelStar::TSorbelStar(const TSorbelStar& source, const TEachStarList& newList,
                         const TEachStarList& oldList)
    : star(source.star),
      x(source.x),
      y(source.y),
      kind(source.kind),
      fuseNumber(source.fuseNumber) {
    if (!source.star) return;
    // The index carries the link from one list to the other: a star at entry 3 of the old list
    // becomes the star at entry 3 of the new one. Without this the copied shell would share its
    // placed stars with the source.
    const int32_t index = IndexOfStar(&oldList, *source.star);
    if (index >= 0 && static_cast<size_t>(index) < newList.size() && newList[index]->star) {
        star = newList[index]->star;
    }
}

bool TSorbelStar::LoadFromStream(binio::Reader& in, const TEachStarList& list) {
    if (!in.Need(kRecordSize, "placed star")) return false;
    const int32_t index = in.I32();
    const int32_t newX = in.I32();
    const int32_t newY = in.I32();
    const int32_t newFuse = in.I32();
    // The members are set only after this check, so a refused record leaves the placed star
    // unchanged.
    if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[index]->star) {
        in.Fail("placed star refers to star " + std::to_string(index) + " of " +
                std::to_string(list.size()));
        return false;
    }
    star = list[index]->star;
    x = newX;
    y = newY;
    fuseNumber = newFuse;
    kind = kFixed;
    return true;
}

bool TSorbelStar::SaveToStream(binio::Writer& out, const TEachStarList& list) const {
    const int32_t index = star ? IndexOfStar(&list, *star) : -1;
    if (index < 0) return false;
    out.I32(index);
    out.I32(x);
    out.I32(y);
    out.I32(fuseNumber);
    return true;
}

bool TSorbelStar::HitTest(TPoint p, int32_t side) const {
    if (!star) return false;
    const TRect r = WorkStarRect(*star, side);
    // The rectangle's right and bottom serve as width and height. A 20 by 20 star gives 40 * 40 /
    // 16 = 100, so points up to 10 pixels away hit.
    const int64_t span = static_cast<int64_t>(r.right) + r.bottom;
    const int64_t dx = static_cast<int64_t>(x) - p.x;
    const int64_t dy = static_cast<int64_t>(y) - p.y;
    return span * span / 16 >= dx * dx + dy * dy;
}

bool TSorbelStar::Overlaps(const TStar& other, TPoint p, int32_t margin) const {
    if (!star) return false;
    const int32_t side = WorkTamaSection();
    const int64_t reach = static_cast<int64_t>(margin) + WorkStarRect(other, side).right / 2 +
                          WorkStarRect(*star, side).right / 2;
    const int64_t dx = static_cast<int64_t>(p.x) - x;
    const int64_t dy = static_cast<int64_t>(p.y) - y;
    // Squares are compared in 64 bits, which avoids a root. Touching is allowed: with margin 2 and
    // two stars 20 wide the reach is 22, and a distance of exactly 22 does not overlap.
    return dx * dx + dy * dy < reach * reach;
}

void TSorbelStar::Draw(QImage& image, TPoint centre, int32_t side) const {
    if (!star) return;
    const TRect r = WorkStarRect(*star, side);
    if (r.right <= 0 || r.bottom <= 0) return;
    star->DrawOn(centre.x + x - r.right / 2, centre.y + y - r.bottom / 2, r.right, r.bottom, image,
                 side);
}

int32_t CompareLayerRadius(const TLayer& a, const TLayer& b) { return a.radius - b.radius; }

}  // namespace model
