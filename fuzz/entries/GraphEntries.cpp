// Fuse graphs: the main program's reader of the graph block of a set-piece file, with the fire
// times it works out, and the engine's reader of "data\shikake" N ".tmp", burnt frame by frame.
#include <array>
#include <memory>

#include "fuzz/entries/FuzzEntries.hpp"
#include "fuzz/entries/FuzzScratch.hpp"
#include "model/records/ShowRecords.hpp"
#include "model/setpiece/ShikakeSorbel.hpp"
#include "model/stars/EachStar.hpp"
#include "platform/core/BinIo.hpp"
#include "simulation/setpiece/SetPieceEffects.hpp"
#include "simulation/setpiece/SetPieceSlot.hpp"

namespace fuzz {
namespace {

// Star indices of an input may name these three (and -1 for none).
constexpr int32_t kStars = 3;

class CountingEffects final : public simulation::SetPieceEffects {
  public:
    void FuseSpark(int32_t, int32_t) override { ++sparks; }
    void IgniteStar(Hoshibako&, int32_t, int32_t) override { ++stars; }
    int64_t sparks = 0;
    int64_t stars = 0;
};

}  // namespace

void FuzzModelFuseGraph(std::span<const uint8_t> data) {
    InputScope scope;
    model::TShikakeSorbel piece;
    for (int32_t i = 0; i < kStars; ++i) {
        model::TStar star(100 + i, model::TStarType::STAR_KAKEBOSHI, "星" + std::to_string(i));
        star.SetSize(5);
        piece.stars.push_back(std::make_unique<model::TEachStar>(star, 1));
    }
    platform::binio::Reader in(data);
    if (piece.ReadGraph(in)) {
        piece.Graph().SetAllFireTime();
        // The engine's graph file is written from what was read.
        platform::binio::Writer out;
        piece.WriteGraph(out);
    }
}

void FuzzEngineFuseGraph(std::span<const uint8_t> data) {
    InputScope scope;
    // A launch's shell body with three placed stars for the vertices to name.
    std::array<Hoshibako, kStars> stars{};
    std::array<Sorbelhoshi, kStars> placements{};
    for (size_t i = 0; i < placements.size(); ++i) placements[i].pHoshibako = &stars[i];
    Hoshibako body{};
    body.numberHoshi = kStars;
    body.pSorbelhoshi = placements.data();
    const simulation::GraphPlacement placement{&body, 150, 20, -10};

    simulation::SetPieceSlot slot;
    if (slot.graph().Parse(data, placement) != simulation::GraphLoad::Loaded) return;
    CountingEffects effects;
    // Two minutes of show at a frame every 1/15 s (times in 1/100 s), or until it burns out.
    for (int32_t frame = 0; frame < 1800 && !slot.finished(); ++frame) {
        slot.Update(frame * 100 / 15, effects);
    }
}

}  // namespace fuzz
