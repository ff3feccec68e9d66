// A layer (層) of a round shell: a spherical shell of one radius cut into rings of latitude.
// Ring 0 is the equator, rings 1 and 2, 3 and 4, ... are pairs at +height and -height. The flat
// shells use one layer with one ring. Stored as a LayerRecord (radius, ring count: 8 bytes)
// followed by its rings.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/shells/Slot.hpp"

namespace model {

// The numbers of one ring of a new layer.
struct RingShape {
    int32_t radius = 0;
    int32_t inner = 0;
    int32_t outer = 0;
    int32_t height = 0;
    friend bool operator==(const RingShape&, const RingShape&) = default;
};

class TLayer {
  public:
    static constexpr size_t kRecordSize = 8;  // LayerRecord

    std::vector<std::unique_ptr<TSlot>> rings;
    int32_t radius = 0;

    TLayer() = default;
    // CreateCopy: radius and rings, placed stars pointed into `newList`.
    TLayer(const TLayer& source, const TEachStarList& newList, const TEachStarList& oldList);
    TLayer(const TLayer&) = delete;
    TLayer& operator=(const TLayer&) = delete;

    // CreateFor: the rings of a layer for a star dropped at the point (BuildRings).
    [[nodiscard]] static std::unique_ptr<TLayer> CreateFor(const TStar& star, TPoint p);
    // The rings for a layer of radius R and stars of half width h: ring 0 (R, R - h, R + h, 0),
    // then pairs at latitudes s, 2.1 s, 3.2 s ... up to the pole, s the angle a star covers.
    [[nodiscard]] static std::vector<RingShape> RingShapes(int32_t R, int32_t h);
    void BuildRings(const TStar& star, TPoint p);

    // A LayerRecord and its rings; anything cut short or unresolvable, and ring numbers or placed
    // stars 65536 pixels or more from the centre, fail the reader.
    bool LoadFromStream(platform::binio::Reader& in, const TEachStarList& list);
    void SaveToStream(platform::binio::Writer& out, const TEachStarList& list) const;

    [[nodiscard]] int32_t RingCount() const { return static_cast<int32_t>(rings.size()); }
    [[nodiscard]] int32_t StarCount() const;
    // Ring `ring`, or null outside the list.
    [[nodiscard]] TSlot* Ring(int32_t ring) const;

    // Ring-indexed forwards; a ring index outside the list does nothing.
    TSorbelStar* PutStar(std::unique_ptr<TStar>& star, TPoint p, uint8_t kind, TEachStarList& list,
                         int32_t ring);
    [[nodiscard]] std::unique_ptr<TStar> PickStar(TPoint p, int32_t ring, uint8_t& kind,
                                                  TPoint& point, int32_t side, TEachStarList& list);
    [[nodiscard]] TSorbelStar* StarAt(TPoint p, int32_t ring, int32_t side) const;
    void ClearRing(int32_t ring, TEachStarList& list);
    [[nodiscard]] bool InBand(TPoint p, int32_t ring) const;
    [[nodiscard]] int32_t SectionZone(TPoint p, int32_t ring) const;
    void MirrorRing(int32_t ring);
    [[nodiscard]] bool RingOverlaps(int32_t ring, const TSorbelStar& placed, int32_t margin) const;

    // TSlot::RemoveStar ring after ring until one gives a star.
    [[nodiscard]] std::unique_ptr<TStar> RemoveStar(const TSorbelStar* placed, TEachStarList& list);
    // Ring 0, then the rings of the view side's parity (2, 4, ... for the front), then the
    // others; the number of stars placed.
    int32_t FillRings(const TStar& star, TPoint p, int32_t viewSide, TEachStarList& list);
    void ReturnNewStars(TEachStarList& list);
    void ReturnAllStars(TEachStarList& list);
    void FixStars();
    void MirrorAlternateRings();

    // Section view off: ring 0 with front pictures. On: the rings behind ring j with side
    // pictures, farthest first, then ring j with front pictures.
    void Draw(QImage& image, TPoint centre, int32_t viewSide, int32_t ring, bool section) const;
};

}  // namespace model
