// How the set pieces' sparks look: the fuse sparks that a burning fuse throws off and the
// waterfall curtains of waterfall lances. The star pool hands their records here (kinds 1024 and
// 1040); the frame step cycles the waterfall's colours after the palette lamps.
//
// Fuse sparks come in four sizes (size class 0-3), each with three strips of square frames in a
// row: a plain one, a bright one that flickers during the first third of a spark's life (blitted
// with the stars) and a dying one that runs down over the rest (blitted after them).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/pictures/SurfaceTypes.hpp"
#include "engine/surfaces/BlitQueue.hpp"
#include "simulation/burst/BurstServices.hpp"
#include "simulation/setpiece/Niagara.hpp"

namespace simulation {

inline constexpr int32_t kFuseSparkSizes = 4;

struct FuseSparkStrip {
    engine::SurfacePtr surface;
    platform::display::Rect rect{};
};

struct FuseSparkPictures {
    std::array<FuseSparkStrip, kFuseSparkSizes> plain;
    std::array<FuseSparkStrip, kFuseSparkSizes> bright;
    std::array<FuseSparkStrip, kFuseSparkSizes> dying;
};

// Where the sparks go and what the frame step knows; refreshed every frame.
struct SetPieceDrawTargets {
    platform::display::Surface* backBuffer = nullptr;  // the waterfall draws straight into it
    engine::BlitQueue* firstQueue = nullptr;           // flushed right after the stars
    engine::FrontBlitQueue* secondQueue = nullptr;     // flushed after the first
    int32_t frameCounter = 0;
    int32_t skyLevel = 0;
    // Rows the star pool moves every star by on this background and sky level; the set pieces'
    // sparks move with them, so a lance or an ember stays on the fuse or curtain it came from.
    int32_t offsetY = 0;
};

class SetPieceSparkDrawing final : public SetPieceSparks {
  public:
    // Without a waterfall (null) waterfall records are not drawn.
    SetPieceSparkDrawing(FuseSparkPictures fuseSparks, std::unique_ptr<Niagara> waterfall);

    void SetTargets(const SetPieceDrawTargets& targets) { targets_ = targets; }

    // SetPieceSparks
    void UpdateWaterfallSpark(StarPool& pool, int32_t index) override;
    // n = displayLeft × 15 / lifeAtSpawn: from 10 on a flickering frame of the bright strip goes
    // to the first queue, below 10 frame 9 - n of the dying strip to the second; both centred on
    // the spark's point.
    void DrawFuseSpark(int16_t displayLeft, int16_t lifeAtSpawn, const engine::Vec3i& screenPos,
                       uint16_t sizeClass) override;
    void DrawWaterfallSpark(const StarParticle& record) override;

    // The waterfall's palette cycling into the shown palette; nothing without a waterfall.
    void CycleWaterfallPalette(platform::display::Palette& shown) const;

    // Deletes the waterfall and releases the fuse-spark pictures; nothing is drawn afterwards.
    void ReleaseImages();

    [[nodiscard]] const Niagara* waterfall() const { return waterfall_.get(); }

  private:
    FuseSparkPictures fuseSparks_;
    std::unique_ptr<Niagara> waterfall_;
    SetPieceDrawTargets targets_;
};

}  // namespace simulation
