// One record of the star pool: a rising shell, a star of a burst, or a spark, trail or ember that
// a star sheds. Fields keep the widths the pool computes with; a record with lifeLeft 0 is free.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vec3.hpp"
#include "model/records/ShowRecords.hpp"
#include "platform/media/Surface.hpp"

namespace simulation {

// How a record runs through its colour stages (StarParticle::stageMode): not at all, as a plain
// star through stages 0-4, or as a set piece's lance through its colour stages 0-2.
inline constexpr int32_t kNoStageMode = 0;
inline constexpr int32_t kPlainStageMode = 1;
inline constexpr int32_t kLanceStageMode = 2;
inline constexpr int32_t kLanceStages = 3;

// Bits of StarParticle::flags.
namespace star_flag {
inline constexpr uint16_t kVisible = 1;        // drawn in this frame
inline constexpr uint16_t kBurstsAtEnd = 2;    // bursts when its life ends
inline constexpr uint16_t kSpawnedNow = 4;     // spawned in this frame: not updated or drawn yet
inline constexpr uint16_t kExplicitDrag = 16;  // drag given at spawn
inline constexpr uint16_t kBeeTrail = 32;      // a bee that sheds its trail in this frame
}  // namespace star_flag

inline constexpr uint16_t kNoLampSlot = 256;
inline constexpr uint16_t kNoSparkColour = 0xFFFF;

struct Point2i {
    int32_t x = 0, y = 0;
    friend bool operator==(const Point2i&, const Point2i&) = default;
};

struct StarParticle {
    uint16_t flags = 0;
    int16_t displayLeft = 0;  // frames still drawn
    int16_t lifeAtSpawn = 0;
    int16_t lifeLeft = 0;     // frames until freed; 0 = free
    engine::Vec3i screenPos;  // projected: 1/100 pixel about the screen centre, and depth
    engine::Vec3i prevScreenPos;
    Point2i anchor;     // pixels subtracted from the screen position when drawn
    engine::Vec3i pos;  // camera space, 1/100 scene unit
    engine::Vec3i vel;  // per frame
    engine::Vec3i acc;  // per frame
    Hoshibako* box = nullptr;
    platform::display::Rect spriteRect;
    platform::display::Rect glowRect;
    uint16_t lampSlot = kNoLampSlot;
    std::array<int32_t, 3> lampChoices{};  // [0] initial, [1] later spark colour, [2] sub-bursts
    uint16_t colour = 0;
    int16_t dt = 0;  // time step, 1/100 frame
    int16_t kind = 0;
    int32_t drag = 0;  // per mille of the velocity per step
    Kayaku* stages = nullptr;
    int16_t stage = 0;
    int16_t stageFrames = 0;
    int16_t stageLength = 0;
    int32_t stageMode = 0;  // 0 none, 1 plain star (stages 0-4), 2 lance (stages 0-2)
    uint16_t spawnKind = 0;
    uint16_t firstSparkColour = kNoSparkColour;
    uint32_t randomWord = 0;
    int16_t brightnessRow = 0;
    int16_t frameBase = 0;
    uint16_t sizeClass = 0;
    uint32_t glowFlag = 0;
    uint16_t generation = 0;
    uint8_t demoRow = 0;
    Hoshibako* sourceBox = nullptr;

    [[nodiscard]] bool IsFree() const { return lifeLeft == 0; }
    [[nodiscard]] int32_t Age() const { return int32_t{lifeAtSpawn} - displayLeft; }
};

}  // namespace simulation
