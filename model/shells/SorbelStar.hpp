// A star placed in a ring of a shell: the star (shared with an entry of the shell's star list),
// its position in pixels relative to the shell centre, its placement kind and its fuse number.
// Stored as a PlacedStarRecord: star index, x, y, fuse number (16 bytes).
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>

#include "model/common/Geometry.hpp"
#include "model/stars/EachStar.hpp"
#include "platform/core/BinIo.hpp"

namespace model {

class TSorbelStar {
  public:
    static constexpr size_t kRecordSize = 16;  // PlacedStarRecord

    // Placement kinds.
    static constexpr uint8_t kFixed = 1;     // in the shell when loaded, or fixed
    static constexpr uint8_t kByPlayer = 2;  // placed by the player
    static constexpr uint8_t kByFill = 3;    // placed by a fill and not yet fixed

    std::shared_ptr<TStar> star;
    int32_t x = 0;
    int32_t y = 0;
    uint8_t kind = kFixed;
    int32_t fuseNumber = 2;  // 導火線 1-5

    TSorbelStar() = default;
    // CreateAt.
    TSorbelStar(std::shared_ptr<TStar> placedStar, uint8_t placedKind, TPoint at);
    // CreateCopy: point, kind and fuse number; the star is the entry of `newList` at the index
    // the source's star has in `oldList` (the source's own star when it has none there).
    TSorbelStar(const TSorbelStar& source, const TEachStarList& newList,
                const TEachStarList& oldList);
    TSorbelStar(const TSorbelStar&) = delete;
    TSorbelStar& operator=(const TSorbelStar&) = delete;

    [[nodiscard]] TPoint Point() const { return {x, y}; }

    // Reads a PlacedStarRecord; kind := 1. A record that does not fit, or a star index outside
    // `list`, fails the reader (a shell file that cannot be loaded).
    bool LoadFromStream(platform::binio::Reader& in, const TEachStarList& list);
    // The record; false (nothing written) when the star is not in `list`.
    bool SaveToStream(platform::binio::Writer& out, const TEachStarList& list) const;

    // (width + height)² div 16 >= distance² to the point, sizes with the given side.
    [[nodiscard]] bool HitTest(TPoint p, int32_t side) const;
    // A star `other` put at the point would come nearer than margin + both half widths.
    [[nodiscard]] bool Overlaps(const TStar& other, TPoint p, int32_t margin) const;
    void Mirror() { x = -x; }
    // The star's picture for the side, stretched to its size, centred on centre + (x, y) with
    // its corner colour transparent.
    void Draw(QImage& image, TPoint centre, int32_t side) const;
};

class TLayer;
// a.radius - b.radius: the order of a shell's layers.
[[nodiscard]] int32_t CompareLayerRadius(const TLayer& a, const TLayer& b);

}  // namespace model
