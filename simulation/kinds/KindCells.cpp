// The sprite cells of the star kinds: trails, flames, bees, embers, sparks and bee trails.
#include <algorithm>
#include <cstdlib>

#include "model/records/RecordCodes.hpp"
#include "simulation/kinds/KindQuality.hpp"
#include "simulation/kinds/KindSteps.hpp"
#include "simulation/pool/StarPool.hpp"
#include "simulation/pool/StarProperties.hpp"
#include "simulation/pool/StarSpawnBuilder.hpp"
#include "simulation/tables/StarTables.hpp"

namespace simulation::kinds {

namespace {

// Out-of-range indexes take the nearest end: -1 reads the first entry, too large a one the last.
// The table must not be empty.
template <typename Table>
int32_t At(const Table& table, int32_t index) {
    return table[static_cast<size_t>(std::clamp(index, 0, int32_t(table.size()) - 1))];
}

// Right and bottom are exclusive: column 2, row 1, size 8 gives 16, 8, 24, 16.
platform::display::Rect Cell(int32_t column, int32_t row, int32_t size) {
    return {column * size, row * size, column * size + size, row * size + size};
}

void Hide(StarParticle& r) { r.flags &= ~star_flag::kVisible; }

// Trail sparks shed every `rate` draws, by FireworksQuality 0-2 (3 takes 2's values).
constexpr std::array<int32_t, 3> kBlinkingSparkRate{16, 24, 32};
constexpr std::array<int32_t, 3> kSteadySparkRate{8, 12, 16};
// A trail spark's life is the star's life left, less age × this / 8.
constexpr std::array<int32_t, 3> kSparkAgeFactor{2, 3, 4};

// Gives the star a one in `rate` chance of leaving a spark behind, as a child with the star's own
// position, motion and look.
void ShedTrailSpark(StarPool& pool, int32_t index, const KindWorld& world) {
    StarParticle& r = pool.record(index);
    const SceneValues& scene = pool.context().scene;
    const size_t q = QualityRow(scene.fireworksQuality);
    const int32_t blink = r.stages != nullptr ? r.stages[r.stage].tenmetu : 0;
    int32_t rate = blink != 0 ? kBlinkingSparkRate[q] : kSteadySparkRate[q];
    // Bright skies shed four times as often: a rate of 8 becomes 2.
    if (scene.skyLevel >= 2) rate /= 4;
    rate = std::max(rate, 1);
    // The number is drawn before the age test, so each call uses up one draw even for a star too
    // young to shed. Moving it would shift the random sequence for everything after it.
    const int32_t draw = pool.context().random->Rand();
    const int32_t age = r.Age();
    if (draw % rate != 0 || age <= r.lifeAtSpawn / 8) return;

    // With a spawn life of 80, age 40 and quality 1, the spark gets 80 - 40 × 3 / 8 = 65 frames
    // before jitter.
    const int32_t got =
        pool.SpawnStar(StarSpawnBuilder()
                           .Lamps(r.lampChoices)
                           .Look(r.colour, r.sizeClass)
                           .At(r.screenPos, r.pos)
                           .Moving(r.vel, r.acc)
                           .Life(pool.JitterDuration(r.lifeAtSpawn - age * kSparkAgeFactor[q] / 8),
                                 records::kStarKindTrailSpark, 20)
                           .Box(world.emberBox, r.stages != nullptr ? r.stages + r.stage : nullptr)
                           .ChildOf(r, index)
                           .Build());
    // The spark starts hidden. A full pool returns kNoRecord, which is no index to clear flags on.
    if (got != StarPool::kNoRecord) pool.ClearFlags(got, star_flag::kVisible);
}

// Picks the flame and glow cells. With rowZero the brightness is ignored; otherwise brightness
// rows 0 and 1 both use sheet row 0, and row 0 differs by its smaller cell.
void FlameCells(StarParticle& r, bool rowZero) {
    if (r.Age() < 2) {
        Hide(r);
        return;
    }
    const int32_t column = std::min(StarPool::FlameFrame(r), 17);
    const int32_t row = rowZero ? 0 : std::max(r.brightnessRow - 1, 0);
    const int32_t base = r.frameBase;
    int32_t cell = At(FlameCell, base / 2);
    if (!rowZero && r.brightnessRow == 0) {
        // The white flame sheet of the next smaller size.
        cell = At(FlameCell, (At(SizeStep, base / 2) - 1) / 2);
    }
    r.spriteRect = Cell(column, row, cell);

    const int32_t g = 2 * base + 4;
    r.glowRect.top = row * g;
    r.glowRect.bottom = r.glowRect.top + g;
    // Glow columns are evenly spaced below base 16: base 10 gives g = 24, so column 3 spans 72 to
    // 96. From 16 up, offsets and widths come from the tables, base 16 using row 0 and base 22 row
    // 3.
    if (base < 16) {
        r.glowRect.left = column * g;
        r.glowRect.right = r.glowRect.left + g;
    } else {
        // Frame bases past the wide-glow table (above 23) take its last row.
        const size_t wide = static_cast<size_t>(std::clamp(base / 2 - 8, 0, 3));
        const size_t col = static_cast<size_t>(std::clamp(column, 0, 17));
        r.glowRect.left = WideGlowOffsets[wide][col];
        r.glowRect.right = r.glowRect.left + WideGlowWidths[wide][col];
    }
}

}  // namespace

void UpdateTrailStar(StarPool& pool, int32_t index, const KindWorld& world) {
    StarParticle& r = pool.record(index);
    const int32_t age = r.Age();
    const int32_t divisor = r.lifeAtSpawn / 8 + 1;
    // Staggers when trails appear: a spawn life of 80 gives divisor 11, and a random word of 25
    // then gives delay 3, hiding ages 0 to 2. The wait is capped at 10, and a hidden star sheds no
    // spark.
    const int32_t delay =
        divisor > 0 ? static_cast<int32_t>(r.randomWord % static_cast<uint32_t>(divisor)) : 0;
    if (age < std::min(delay, 10)) {
        Hide(r);
        return;
    }
    const int32_t row =
        DirectionIndex32({r.screenPos.x, r.screenPos.y}, {r.prevScreenPos.x, r.prevScreenPos.y});
    // Whole pixels moved since the last position, in 64 bits so the squares cannot overflow.
    const int64_t dx = (int64_t{r.screenPos.x} - r.prevScreenPos.x) / 100;
    const int64_t dy = (int64_t{r.screenPos.y} - r.prevScreenPos.y) / 100;
    const int32_t c = At(TrailCell, r.frameBase);
    // A move of 3 by 4 pixels gives 8 × 25 = 200, an index into TrailLength. From 256 up the table
    // is skipped and the full cell is used.
    const int64_t step = 8 * (dx * dx + dy * dy);
    int32_t length = step < 256 ? TrailLength[static_cast<size_t>(step)] : c;
    length = std::max(std::min(length, c), 4);
    const int32_t column = StarPool::TrailFrame(r);
    // Cuts a centred square from the cell: c = 32 and length 12 give inset 10. The anchor is the
    // middle of that square, so the star does not shift as its length changes.
    const int32_t inset = c / 2 - length / 2;
    r.spriteRect = {column * c + inset, row * c + inset, column * c + inset + length,
                    row * c + inset + length};
    r.anchor = {length / 2, length / 2};
    ShedTrailSpark(pool, index, world);
}

void UpdateFlameStar(StarPool& pool, int32_t index) { FlameCells(pool.record(index), false); }

void UpdateFlameRowZero(StarPool& pool, int32_t index) { FlameCells(pool.record(index), true); }

void UpdateBee(StarPool& pool, int32_t index) {
    StarParticle& r = pool.record(index);
    const int32_t age = r.Age();
    const int32_t column = StarPool::BeeFrame(r);
    const int64_t vx = std::abs(int64_t{r.vel.x}), vy = std::abs(int64_t{r.vel.y});
    const int64_t vz = std::abs(int64_t{r.vel.z});
    // Bees show up to age 5, then until 23 only while flying mostly along z: with vz 100, a vx of
    // 50 still shows and 51 hides.
    if (age >= 24 || (age >= 6 && !(2 * vx <= vz && 2 * vy <= vz))) Hide(r);
    const int32_t c = At(BeeCell, r.frameBase);
    r.spriteRect = Cell(column, r.brightnessRow, c);
    r.anchor = {c / 2, c / 2};
}

void UpdateEmber(StarPool& pool, int32_t index) {
    StarParticle& r = pool.record(index);
    const int32_t w = r.frameBase + 1;
    // Six columns spread over the life: age 12 of 30 gives column 2. The remainder wraps an age
    // equal to the life back to column 0, and a zero life skips the division.
    const int32_t column = r.lifeAtSpawn != 0 ? (r.Age() * 6 / r.lifeAtSpawn) % 6 : 0;
    r.spriteRect = {column * w, 0, column * w + w, w};
}

// Holds the spark still and draws one pixel. The random word picks its column, while the parity of
// displayLeft switches between the two rows of its brightness: displayLeft 7 with brightness 1
// gives row 3.
void UpdateSpark(StarPool& pool, int32_t index) {
    StarParticle& r = pool.record(index);
    r.vel = {};
    r.acc = {};
    const int32_t column = static_cast<int32_t>(r.randomWord % 5);
    const int32_t row = r.displayLeft % 2 + 2 * r.brightnessRow;
    r.spriteRect = Cell(column, row, 1);
}

void UpdateBeeTrail(StarPool& pool, int32_t index) {
    StarParticle& r = pool.record(index);
    // The six columns repeat with age, so age 8 shows column 2.
    r.spriteRect = Cell(r.Age() % 6, r.brightnessRow, At(BeeTrailCell, r.frameBase));
}

}  // namespace simulation::kinds
