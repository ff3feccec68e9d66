// What the fire of a set piece does outside its graph: a spark where a burning fuse passes a
// spark point or reaches its end, and the start of a vertex's star when the fire reaches it.
// Positions are screen pixels on the set piece's 640 x 480 plane.
#pragma once

#include <cstdint>

#include "model/records/ShowRecords.hpp"

namespace simulation {

class SetPieceEffects {
  public:
    virtual ~SetPieceEffects() = default;
    virtual void FuseSpark(int32_t x, int32_t y) = 0;
    virtual void IgniteStar(Hoshibako& star, int32_t x, int32_t y) = 0;
};

}  // namespace simulation
