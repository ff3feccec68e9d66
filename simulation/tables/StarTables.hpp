// Constant tables of the star pool: burn times, drag, burst quality, sprite rows and sizes (the
// cell sizes in StarSpriteCells.hpp), and the trail shapes. Frames are show frames; sizes are
// pixels of the sprite sheets.
#pragma once

#include <array>
#include <cstdint>

#include "simulation/tables/StarSpriteCells.hpp"

namespace simulation {

inline constexpr int kSizeClassCount = 13;  // size classes 0-12 (SizeCode)
inline constexpr int kBurnCodeCount = 10;   // burn slider 0-9

// Burn time in frames by size class and table column (slider 9 - j outside run mode 1).
extern const std::array<std::array<int32_t, kBurnCodeCount>, kSizeClassCount> BurnTable;

// Life of a split star's sub-stars by size class: 16 + 4 × size class frames.
extern const std::array<int32_t, kSizeClassCount> SplitStarLife;

// Divisor of the drag by size class (the shell sizes in 号).
extern const std::array<int32_t, kSizeClassCount> DragDivisor;

// Burst quality by size band, casing (row) and burst charge (column): four 4-bit fields in the
// low 16 bits (0 dud flag, 1 shape skew weight, 2 stars left out per 16, 3 speed noise).
extern const std::array<std::array<std::array<uint32_t, 10>, 10>, 4> BurstQualityTable;

// Sprite row (0-3) by brightness slider 0-9 and random pick 0-7.
extern const std::array<std::array<int8_t, 8>, 10> BrightTable;
extern const std::array<std::array<int8_t, 8>, 10> BrightTableBee;
extern const std::array<std::array<int8_t, 8>, 10> BrightTableSpark;

// Sprite size index tables: group × SkyLevel (0-2) × size class or demo row (0-12) × pick 0-7.
enum class FrameBaseGroup : uint8_t {
    Default,
    Spark,
    Bee,           // kind 2
    BeeTrail,      // kind 23
    Dragon,        // kind 12
    DragonTail,    // kind 24
    EmberShedder,  // kind 6
    Ember,         // kind 8
};
inline constexpr int kFrameBaseGroupCount = 8;
using FrameBaseGroupTable = std::array<std::array<std::array<int8_t, 8>, kSizeClassCount>, 3>;
extern const std::array<FrameBaseGroupTable, kFrameBaseGroupCount> FrameBaseTables;

// Frame base of a split tip by the parent's frame base / 2.
extern const std::array<int8_t, 12> TipFrameTable;
// Frame base of a spark split tip by the parent's frame base 0-4.
extern const std::array<int8_t, 5> TipSparkFrameTable;

// Flame size steps by frame base / 2.
extern const std::array<int8_t, 12> SizeStep;

// Trail length in pixels by 8 × (dx² + dy²) of the screen step in pixels, 0-255.
extern const std::array<int8_t, 256> TrailLength;

// Direction row 1-15 by slope s = dy × 10 / dx, index s + 101 for s in -101…101.
inline constexpr int32_t kSlopeLimit = 101;
extern const std::array<int8_t, 2 * kSlopeLimit + 1> SlopeDirection;

}  // namespace simulation
