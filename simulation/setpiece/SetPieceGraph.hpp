// The fuse graph of one set piece as the engine burns it: vertices on the 640 x 480 screen plane
// with their ignition time and star, fuses between them with their burning state. Read from the
// "data\shikake" N ".tmp" file that the main program writes for every set piece of a show.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/records/ShowRecords.hpp"

namespace simulation {

// Progress units per frame of fuse types 1, 2, 3.
inline constexpr std::array<int32_t, 3> FuseTypeSpeeds{10, 44, 78};
// Progress units between two sparks of a burning fuse.
inline constexpr int32_t kFuseSparkSpacing = 16;
// Ignition time codes of a vertex that has no time of its own.
inline constexpr int32_t kLitByFuse = -1;
inline constexpr int32_t kNeverLit = -2;

enum class FuseState : int32_t {
    StartFromEnd2 = -2,  // burns from end 2 from the next frame on
    StartFromEnd1 = -1,
    Idle = 0,
    Burning1To2 = 1,
    Burning2To1 = 2,
    Burnt = 3,
};

struct SetPieceVertex {
    int32_t x = 0;  // screen pixels, the launch's offset added
    int32_t y = 0;
    // 1/100 s from the start of the show, or kLitByFuse / kNeverLit.
    int32_t ignitionTime = kNeverLit;
    Hoshibako* star = nullptr;  // none: the vertex only passes the fire on
    bool done = false;
    std::vector<int32_t> fuses;  // the fuses that meet here, in fuse order
};

struct SetPieceFuse {
    int32_t end1 = 0;
    int32_t end2 = 0;
    int32_t length = 0;  // distance of the two ends, truncated
    int32_t dx = 0;      // |dx| and |dy| of the two ends
    int32_t dy = 0;
    FuseState state = FuseState::Idle;
    int32_t progress = 0;  // 0 .. length
    int32_t speed = 0;     // progress units per frame
};

// Where a set piece's graph goes in the show: its stars are the placements of the launch's shell
// body (a star index of the file picks one), its times count from the launch's time and its
// vertices move by the launch's offset.
struct GraphPlacement {
    Hoshibako* body = nullptr;
    int32_t timeOffset = 0;  // 1/100 s
    int32_t xOffset = 0;     // pixels
    int32_t yOffset = 0;
};

enum class GraphLoad {
    Loaded,
    Empty,         // no file, a foreign file or a damaged one: nothing burns
    WrongVersion,  // a vertex record of another version: the show cannot go on
};

class SetPieceGraph {
  public:
    // The graph of the bytes of a set-piece file. Every count is checked against the bytes that
    // remain; anything short or out of range leaves the graph empty.
    GraphLoad Parse(std::span<const uint8_t> bytes, const GraphPlacement& placement);
    // The graph of "data\shikake" N ".tmp", relative to the current directory.
    GraphLoad Load(int32_t n, const GraphPlacement& placement);

    void Clear();
    // Every vertex and fuse as before its first ignition.
    void Rearm();

    [[nodiscard]] std::vector<SetPieceVertex>& vertices() { return vertices_; }
    [[nodiscard]] const std::vector<SetPieceVertex>& vertices() const { return vertices_; }
    [[nodiscard]] std::vector<SetPieceFuse>& fuses() { return fuses_; }
    [[nodiscard]] const std::vector<SetPieceFuse>& fuses() const { return fuses_; }

  private:
    std::vector<SetPieceVertex> vertices_;
    std::vector<SetPieceFuse> fuses_;
};

// The star of placement `index` of `body`; null for -1 or any index the body does not have.
[[nodiscard]] Hoshibako* PlacedStar(Hoshibako* body, int32_t index);

}  // namespace simulation
