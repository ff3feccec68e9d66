// A ring (段) of a shell layer: its placed stars, its radius in the drawing, the band
// inner..outer in which a point counts as on the ring, and its height above (+) or below (-) the
// equator. Stored as a SlotRecord (radius, inner, outer, height, star count: 20 bytes) followed by
// its placed stars.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/common/Geometry.hpp"
#include "model/shells/SorbelStar.hpp"
#include "model/stars/EachStar.hpp"
#include "platform/core/BinIo.hpp"

namespace model {

using TSorbelStarList = std::vector<std::unique_ptr<TSorbelStar>>;

class TSlot {
  public:
    static constexpr size_t kRecordSize = 20;  // SlotRecord

    TSorbelStarList stars;
    int32_t radius = 0;
    int32_t inner = 0;
    int32_t outer = 0;
    int32_t height = 0;

    TSlot() = default;  // the single ring of a flat shell
    TSlot(int32_t ringRadius, int32_t ringInner, int32_t ringOuter, int32_t ringHeight);
    // CreateCopy: the numbers and every placed star, pointed into `newList`.
    TSlot(const TSlot& source, const TEachStarList& newList, const TEachStarList& oldList);
    TSlot(const TSlot&) = delete;
    TSlot& operator=(const TSlot&) = delete;

    // A SlotRecord and its placed stars; a record or star that does not fit, a negative count or
    // an unresolvable star fails the reader.
    bool LoadFromStream(platform::binio::Reader& in, const TEachStarList& list);
    // The record with the count of stars that can be stored (those whose star is in `list`),
    // then those stars.
    void SaveToStream(platform::binio::Writer& out, const TEachStarList& list) const;

    [[nodiscard]] int32_t StarCount() const { return static_cast<int32_t>(stars.size()); }
    // inner² <= d² <= outer² (an inner below 0 counts as 0).
    [[nodiscard]] bool InBand(TPoint p) const;
    // 1 inside the ring, 2 outside it, 0 on it (the section view's zones).
    [[nodiscard]] int32_t SectionZone(TPoint p) const;

    // Puts the star onto the ring at the point moved onto it (a random angle at the centre).
    // Refused (null, the star left with the caller) off the band or when it overlaps a star of
    // the ring by more than two pixels; otherwise the star is counted into `list`.
    TSorbelStar* PutStar(std::unique_ptr<TStar>& star, TPoint p, uint8_t kind, TEachStarList& list);
    [[nodiscard]] TSorbelStar* StarAt(TPoint p, int32_t side) const;
    // Takes the star at the point off: a copy of its star from `list`, its kind and point. Null
    // (nothing changed) when no star is there or none is left in the list.
    [[nodiscard]] std::unique_ptr<TStar> PickStar(TPoint p, TEachStarList& list, int32_t side,
                                                  uint8_t& kind, TPoint& point);
    // Takes the placed star off. Null when it is not on this ring or its star is used up in the
    // list; a fill star goes to the stock (null); any other kind gives the copy to the caller.
    [[nodiscard]] std::unique_ptr<TStar> RemoveStar(const TSorbelStar* placed, TEachStarList& list);
    void ReturnNewStars(TEachStarList& list);
    void ReturnAllStars(TEachStarList& list);
    void FixStars();
    void Mirror();
    // Some star of the ring lies nearer to `placed` than margin + both half widths.
    [[nodiscard]] bool Overlaps(const TSorbelStar& placed, int32_t margin) const;

    // n stars from the stock at angle start + k × step on the ring, kind 3, no overlap test.
    int32_t PlaceRun(const TStar& star, TPoint start, int32_t n, double step, TEachStarList& list);
    // Fills the ring with stars like `star` from the stock; the number placed.
    int32_t Fill(const TStar& star, TPoint p, TEachStarList& list);

    // The ring's guide circle, then its stars.
    void Draw(QImage& image, TPoint centre, int32_t side) const;

    // The point of the ring at an angle (radians).
    [[nodiscard]] TPoint PointAt(double angle) const;
};

// Half the angle a star of half-size b covers seen from the centre of a ring of radius r:
// atan2(b, √(r² - b²)), or π when r² - b² <= 0.
[[nodiscard]] double HalfCoverAngle(int32_t b, int32_t r);
// The number of stars of half-size b that an empty ring of radius r takes: Trunc(π / θ).
[[nodiscard]] int32_t RingFillCount(int32_t b, int32_t r);

}  // namespace model
