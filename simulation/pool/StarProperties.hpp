// Pure helpers of the star pool: drag, burst quality fields, demo size rows, spherical offsets,
// rotation about an axis, and the lamp-slot test.
#pragma once

#include <cstdint>

#include "engine/base/RandomSource.hpp"
#include "engine/math/Vec3.hpp"

namespace simulation {

struct StarParticle;

// Burst quality fields of BurstQualityTable.
namespace quality_field {
inline constexpr int32_t kDud = 0;
inline constexpr int32_t kShapeSkew = 1;
inline constexpr int32_t kGaps = 2;
inline constexpr int32_t kSpeedNoise = 3;
}  // namespace quality_field

// Drag of a record in per mille by its kind and size class (demo row outside run modes 0 and 8);
// fMyu is the settings value. Kind 8 draws once.
[[nodiscard]] int32_t StarDrag(const StarParticle& record, int32_t fMyu, int32_t runMode,
                               engine::RandomSource& random);

// Field 0-3 of the burst quality word; any other field gives 0. In run mode 1 row and column
// are the demo row and column of the size class.
[[nodiscard]] int32_t NibbleTableLookup(int32_t field, int32_t sizeClass, int32_t row,
                                        int32_t column, int32_t runMode = 0);

[[nodiscard]] int32_t DemoSizeRow(int32_t sizeClass);
[[nodiscard]] int32_t DemoSizeColumn(int32_t sizeClass);

// (r sin a, r cos a sin b, r cos a cos b) with 1024-scaled table sines, each product / 1024.
[[nodiscard]] engine::Vec3i SphericalToCartesian(int32_t r, int32_t a, int32_t b);

// v turned by angle (256ths of a turn) about its own direction.
[[nodiscard]] engine::Vec3i RotateAboutAxis(const engine::Vec3i& v, int32_t angle);

// 0 ≤ slot < slotCount.
[[nodiscard]] constexpr bool IsValidLampSlot(int32_t slot, int32_t slotCount) {
    return slot >= 0 && slot < slotCount;
}

// Direction of the screen vector a − b as one of 32 sprite rows.
struct ScreenPoint {
    int32_t x = 0, y = 0;
};
[[nodiscard]] int32_t DirectionIndex32(ScreenPoint a, ScreenPoint b);

}  // namespace simulation
