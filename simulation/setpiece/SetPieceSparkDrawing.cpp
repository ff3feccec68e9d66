/*
 * Picks a strip, a frame and a queue for a fuse spark from how much of its life is left, and hands
 * waterfall records to the Niagara object. SetTargets has to supply queues, back buffer and
 * counters beforehand; where a picture, queue, buffer or waterfall is missing, the spark is passed
 * over without an error.
 */
#include "simulation/setpiece/SetPieceSparkDrawing.hpp"

#include <algorithm>
#include <utility>

#include "simulation/pool/StarPool.hpp"

namespace simulation {

namespace {

constexpr int32_t kPhases = 15;        // a spark's life in fifteenths
constexpr int32_t kBrightPhases = 10;  // from this fifteenth on the spark is bright
constexpr int32_t kFrames = 10;        // frames of each strip
constexpr int32_t kFlickerStart = 14;

// Frame f of a strip of square frames in a row.
platform::display::Rect StripFrame(const FuseSparkStrip& strip, int32_t f) {
    // The strip's height doubles as the frame width: at height 32 and left 0, frame 3 spans
    // columns 96 to 127.
    const int32_t side = strip.rect.height();
    const int32_t left = strip.rect.left + f * side;
    return {left, strip.rect.top, left + side, strip.rect.bottom};
}

}  // namespace

SetPieceSparkDrawing::SetPieceSparkDrawing(FuseSparkPictures fuseSparks,
                                           std::unique_ptr<Niagara> waterfall)
    : fuseSparks_(std::move(fuseSparks)), waterfall_(std::move(waterfall)) {}

void SetPieceSparkDrawing::UpdateWaterfallSpark(StarPool& pool, int32_t index) {
    if (waterfall_ != nullptr) waterfall_->UpdateSpark(pool.record(index), targets_.skyLevel);
}

void SetPieceSparkDrawing::DrawFuseSpark(int16_t displayLeft, int16_t lifeAtSpawn,
                                         const engine::Vec3i& screenPos, uint16_t sizeClass) {
    if (lifeAtSpawn <= 0) return;
    const auto size = static_cast<size_t>(std::min<int32_t>(sizeClass, kFuseSparkSizes - 1));
    // For a life of 60, 40 left gives 10 and the bright strip, 39 gives 9 and frame 0 of the dying
    // one, and 3 gives 0 and its frame 9.
    const int32_t n = int32_t{displayLeft} * kPhases / lifeAtSpawn;
    const bool bright = n >= kBrightPhases;
    const FuseSparkStrip& strip = bright ? fuseSparks_.bright[size] : fuseSparks_.dying[size];
    if (strip.surface == nullptr) return;
    // At n 15 and counter 0 the first remainder is -1; adding kFrames and reducing again makes it
    // frame 9.
    const int32_t frame =
        bright ? ((kFlickerStart - n + targets_.frameCounter) % kFrames + kFrames) % kFrames
               : std::clamp(kFrames - 1 - n, 0, kFrames - 1);
    const platform::display::Rect source = StripFrame(strip, frame);
    // Positions are in hundredths of a pixel about the screen centre, so x 1500 puts the frame's
    // middle on column 335.
    const int32_t x = screenPos.x / 100 + 320 - source.width() / 2;
    const int32_t y = screenPos.y / 100 + 240 + targets_.offsetY - source.height() / 2;
    if (bright) {
        if (targets_.firstQueue != nullptr)
            targets_.firstQueue->Push(x, y, strip.surface.get(), source);
    } else if (targets_.secondQueue != nullptr) {
        targets_.secondQueue->Push(x, y, strip.surface.get(), source);
    }
}

void SetPieceSparkDrawing::DrawWaterfallSpark(const StarParticle& record) {
    if (waterfall_ == nullptr || targets_.backBuffer == nullptr) return;
    waterfall_->DrawSpark(record, targets_.skyLevel, targets_.offsetY, *targets_.backBuffer);
}

void SetPieceSparkDrawing::CycleWaterfallPalette(platform::display::Palette& shown) const {
    if (waterfall_ != nullptr) waterfall_->CyclePalette(shown, targets_.frameCounter);
}

// The emptied strips have no surface, which makes later DrawFuseSpark calls return early.
void SetPieceSparkDrawing::ReleaseImages() {
    waterfall_.reset();
    fuseSparks_ = FuseSparkPictures{};
}

}  // namespace simulation
