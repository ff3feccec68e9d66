// Burn times, life jitter, sprite rows and sizes, and animation frames of the pool's records.
#include <algorithm>

#include "engine/base/RunModes.hpp"
#include "model/records/RecordCodes.hpp"
#include "simulation/pool/StarPool.hpp"
#include "simulation/tables/StarTables.hpp"

namespace simulation {

namespace {

constexpr int32_t kFastest = 9256;     // burn code of a stage that burns 64 frames
constexpr int32_t kFastestAlt = 256;   // the same
constexpr int32_t kDoubleCode = 9257;  // burn code of a stage that burns 128 frames

// Takes the number of entries, not the highest index, so a table of 10 is passed as 10 and gives 0
// to 9.
int32_t Clamp(int32_t value, int32_t count) { return std::clamp(value, 0, count - 1); }

// Table value for a size class and burn code. Size classes outside 0-12 and codes outside 0-9
// (the engine's raw codes above 9 among them) are clamped to the table.
int32_t BurnValue(int32_t sizeClass, int32_t code, int32_t runMode) {
    // The built-in shows index the table by the code itself, the other modes from the opposite
    // end, so code 2 reads column 2 or column 7. An oversized code therefore clamps to the last
    // column in the built-in shows but to the first elsewhere.
    const int32_t column = runMode == engine::run_mode::kBuiltinShows ? code : 9 - code;
    return BurnTable[Clamp(sizeClass, kSizeClassCount)][Clamp(column, kBurnCodeCount)];
}

// Fixed burn times that ignore size class and run mode. 0 means the code is an ordinary one, so
// callers test this before they go to the table.
int32_t SpecialCode(int32_t code) {
    if (code == kFastest || code == kFastestAlt) return 64;
    if (code == kDoubleCode) return 128;
    return 0;
}

// Sums the stages' burn values (/ divisor); a special code ends the walk with its own value.
int32_t WalkStages(const Kayaku* stages, int count, int32_t sizeClass, int32_t runMode,
                   int32_t divisor) {
    int32_t sum = 0;
    for (int s = 0; s < count; ++s) {
        const int32_t code = stages[s].jumyou;
        // Whatever was summed so far is dropped: a second stage of code 9256 makes the whole
        // result 64, whatever the first stage burns.
        if (const int32_t special = SpecialCode(code); special != 0) return special;
        // Each stage is divided before it is added, which matches the per-stage functions below.
        // Two values of 14 with divisor 5 give 2 + 2 = 4, where dividing the sum would give 5.
        sum += BurnValue(sizeClass, code, runMode) / divisor;
    }
    return sum;
}

// Gives the largest even number not above x - 1: 7 becomes 6, 6 becomes 4, and 0 becomes -2, which
// PickFrameBase later raises to 0.
int32_t Even(int32_t x) {
    const int32_t e = x - 1;
    return e - (e & 1);  // rounded down, negative values too
}

}  // namespace

// The divisor 5 is also the one StarBurnFramesOfKind uses for kStarCodeKakeboshi. Change both
// together, or the stages no longer add up to the star's total.
int32_t StarPool::StageBurnFrames(int32_t sizeClass, int32_t code, int32_t runMode) {
    if (const int32_t special = SpecialCode(code); special != 0) return special;
    return BurnValue(sizeClass, code, runMode) / 5;
}

// The set-piece counterpart, with the divisor 2 that the lance total uses.
int32_t StarPool::SetPieceStageBurnFrames(int32_t sizeClass, int32_t code, int32_t runMode) {
    if (const int32_t special = SpecialCode(code); special != 0) return special;
    return BurnValue(sizeClass, code, runMode) / 2;
}

int32_t StarPool::StarBurnFrames(const Hoshibako& box, const Kayaku* stages, int32_t sizeClass,
                                 int32_t runMode) {
    return StarBurnFramesOfKind(box.syurui, stages, sizeClass, runMode);
}

int32_t StarPool::StarBurnFramesOfKind(int32_t kind, const Kayaku* stages, int32_t sizeClass,
                                       int32_t runMode) {
    // Stands in for missing stages. It is one record, not an array, so count must be 1 with it and
    // only index 0 may be read.
    static constexpr Kayaku kSingleStage{0, 0, kFastest, 0, 0};
    const int count = stages != nullptr ? kStagesPerStar : 1;
    if (stages == nullptr) stages = &kSingleStage;
    const int32_t code0 = stages[0].jumyou;
    const int32_t z = Clamp(sizeClass, kSizeClassCount);

    // Kinds are stored in 16 bits, so the upper bits are dropped before comparing.
    switch (kind & 0xFFFF) {
        case records::kStarCodeKakeboshi:
            return WalkStages(stages, count, sizeClass, runMode, 5);
        case records::kStarCodeLance:
            // A lance burns at most its first three stages.
            return WalkStages(stages, std::min(count, 3), sizeClass, runMode, 2);
        case records::kStarCodeTaki:
            if (const int32_t special = SpecialCode(code0); special != 0) return special;
            // Halved before it is tripled, so an odd value loses its half: 45 gives 66.
            return BurnValue(sizeClass, code0, runMode) / 2 * 3;
        case records::kStarCodeKowari:
        case records::kStarCodeBunpo:
            if (code0 > 9) return 32;
            // Rounded down to a multiple of 5, so 47 counts as 45, then capped by the split life
            // of the size class.
            return std::min(BurnValue(sizeClass, code0, runMode) / 5 * 5, SplitStarLife[z]);
        case records::kStarKindBunpoSub:
        case records::kStarKindKowariSub:
            if (code0 > 9) return 32;
            return BurnValue(sizeClass, code0, runMode) / 5;
        case records::kStarKindSakiwariFlash:
            return 10;
        default: {
            // In the built-in shows the code is itself the number of frames. The cap of 64 below
            // also covers the special codes there, as 9256 comes out as 64.
            const int32_t frames = runMode == engine::run_mode::kBuiltinShows
                                       ? code0
                                       : BurnValue(sizeClass, code0, runMode) / 5 * 5;
            return std::min(frames, 64);
        }
    }
}

// Shortens d by a random part of up to a sixth and a fixed eighth, and gives the eighth back when
// r2 is a multiple of 8. For 48 that is 34 to 42, or 40 to 48; the low end equals
// MinJitteredDuration(48).
int32_t StarPool::JitterDuration(int32_t d) {
    // Both numbers are drawn up front on every call, so each call takes the same share of the
    // common random sequence.
    const int32_t r1 = Rand();
    const int32_t r2 = Rand();
    // For d of -11 to -6 the range d/6 + 1 would be 0; a one-value range stands in.
    int32_t range = d / 6 + 1;
    if (range <= 0) range = 1;
    int32_t result = d - r1 % range - d / 8;
    if (r2 % 8 == 0) result += d / 8;
    return result;
}

// Sets only the life left; the display count and the life at spawn stay as they were.
void StarPool::SetSplitStarLife(int32_t index, int32_t sizeClass) {
    records_[index].lifeLeft =
        static_cast<int16_t>(JitterDuration(SplitStarLife[Clamp(sizeClass, kSizeClassCount)]));
}

int32_t StarPool::PickBrightnessRow(int32_t index) {
    const StarParticle& r = records_[index];
    // Brightness sliders outside 0-9 are clamped to the table; a record without stages reads 0.
    const int32_t b = r.stages != nullptr ? Clamp(r.stages[r.stage].akarusa, 10) : 0;
    // Uses the record's own random word, so repeated calls pick the same column and a star's
    // brightness does not flicker within a stage.
    const size_t pick = r.randomWord % 8;
    switch (r.kind) {
        case records::kStarCodeHachi:
        case records::kStarKindHachiTrail:
            return BrightTableBee[b][pick];
        case records::kStarKindTrailSpark: {
            // The table is read in reverse and the result capped at 2. At sky level 0 the row
            // moves up by 1 or 2: a table value of 1 gives row 1, then 2 or 3, and both end as 2.
            // Only this level draws a random number.
            int32_t row = 2 - BrightTableSpark[b][pick];
            if (context_.scene.skyLevel == 0) row += (Rand() % 3 != 0) ? 2 : 1;
            return row >= 3 ? 2 : row;
        }
        default:
            return BrightTable[b][pick];
    }
}

// Needs the record's kind, stages and demo row already set, and for split tips the parent's frame
// base too.
int32_t StarPool::PickFrameBase(int32_t index, int32_t sizeClass, int32_t parent) {
    const StarParticle& r = records_[index];
    // SkyLevel 3 (reached by the show keys) uses the SkyLevel 2 tables.
    const int32_t s = std::clamp(context_.scene.skyLevel, 0, 2);
    const int32_t row = Clamp(
        context_.scene.runMode == engine::run_mode::kBuiltinShows ? int32_t{r.demoRow} : sizeClass,
        kSizeClassCount);
    const int32_t q = context_.scene.fireworksQuality;
    // Drawn for every kind, even those that ignore it, so moving it into the cases would shift the
    // random sequence for all later draws.
    const int32_t pick = Rand() % 8;
    auto entry = [&](FrameBaseGroup group, int32_t column) -> int32_t {
        return FrameBaseTables[static_cast<size_t>(group)][s][row][column];
    };
    // Same test as the draw pass, so that a spark gets a base on the lamp scale and a flame an
    // even one.
    const bool firstSpark = r.stages != nullptr && r.stages[0].syurui == kStageSpark;
    // Only split tips read their parent; without a parent record they size as frame base 0.
    const int32_t parentBase =
        (parent >= 0 && parent < kRecordCount) ? records_[parent].frameBase : 0;

    int32_t result = 0;
    switch (r.kind) {
        case records::kStarKindPlainSpark:
            result = entry(FrameBaseGroup::Spark, pick) - q;
            break;
        case records::kStarCodeHachi:
            result = entry(FrameBaseGroup::Bee, pick) - q;
            break;
        case records::kStarKindHachiTrail:
            result = entry(FrameBaseGroup::BeeTrail, pick) - q;
            break;
        case records::kStarCodeRyu:
            result = entry(FrameBaseGroup::Dragon, pick) - q;
            break;
        case records::kStarKindRyuTail:
            result = entry(FrameBaseGroup::DragonTail, pick) - q;
            break;
        case records::kStarCodeUchiboshi:
            result = entry(FrameBaseGroup::EmberShedder, pick) - q;
            break;
        case records::kStarKindEmber:
            result = entry(FrameBaseGroup::Ember, pick) - q;
            break;
        case records::kStarKindPlainFlame:
            // Draws a second number and keeps to columns 0-3, while the next case keeps to 3-7.
            // Flames lose 2 per quality step instead of 1, which keeps the base even.
            result = Even(entry(FrameBaseGroup::Default, Rand() % 4)) - 2 * q;
            break;
        case records::kStarKindPlainFlameAcross:
        case records::kStarCodeLance:
            result = Even(entry(FrameBaseGroup::Default, 3 + Rand() % 5)) - 2 * q;
            break;
        case records::kStarKindBunpoSub:
        case records::kStarCodeYoraku:
        case records::kStarCodeBunpo:
        case records::kStarKindBunpoEmpty:
            // Sizes are raised first and capped last, at 4 for sparks and 22 for flames. A flame
            // entry of 10 at quality 1 gives Even(14) = 12, then 10.
            result = firstSpark
                         ? std::min(entry(FrameBaseGroup::Spark, pick) + 2 - q, 4)
                         : std::min(Even(entry(FrameBaseGroup::Default, pick) + 4) - 2 * q, 22);
            break;
        case records::kStarCodeKowari:
        case records::kStarKindKowariSub:
        case records::kStarKindKowariEmpty:
            result = firstSpark ? entry(FrameBaseGroup::Spark, pick) - q
                                : Even(entry(FrameBaseGroup::Default, pick)) - 2 * q;
            break;
        case records::kStarKindHachiFlame:
            result = std::min(Even(entry(FrameBaseGroup::Default, pick) + 4) - 2 * q, 22);
            break;
        case records::kStarKindSakiwariFlash:
            // Flame tips index by the parent's size step, half its base; spark tips below use the
            // base itself. Neither is lowered by quality here.
            result = Even(TipFrameTable[Clamp(parentBase / 2, int32_t(TipFrameTable.size()))]);
            break;
        case records::kStarKindSakiwariSpark:
            result = TipSparkFrameTable[Clamp(parentBase, int32_t(TipSparkFrameTable.size()))];
            break;
        default:
            result = Even(entry(FrameBaseGroup::Default, pick)) - 2 * q;
            break;
    }
    // A small entry at poor quality can go below zero, such as 1 - 3 = -2. Frame bases are used as
    // indices, so they stop at 0.
    return std::max(result, 0);
}

// Spreads the life over 17 frames in 1/1024 fixed point and adds a one-frame flicker on odd
// counts. For a life of 36, a is 34 and the divisor 2049; with 17 left this gives 8 + 1 = 9. The +
// 1 in the divisor keeps the last step at 16 and prevents a zero divisor when a is 0.
int32_t StarPool::FlameFrame(const StarParticle& r) {
    const int32_t a = r.lifeAtSpawn - 2;
    return (a - r.displayLeft) * 1024 / (a * 1024 / 17 + 1) + r.displayLeft % 2;
}

// Steps at a pace of 11 frames per life but holds at 4, so the last shape is reached well before
// the end. For a life of 22, 16 left gives 2 and 11 left gives 4 + 1 = 5.
int32_t StarPool::TrailFrame(const StarParticle& r) {
    const int32_t frame = (r.lifeAtSpawn - r.displayLeft) * 1024 / (r.lifeAtSpawn * 1024 / 11 + 1);
    return std::min(frame, 4) + r.displayLeft % 2;
}

// Ages 0-5 open with frames 0, 0, 1, 2, 2, 3. After that frames 4-7 cycle, except for ages 20-23,
// which play 8-11 once.
int32_t StarPool::BeeFrame(const StarParticle& r) {
    const int32_t age = r.Age();
    if (age < 6) return age * 4 / 6;
    if (age >= 20 && age < 24) return age - 12;
    return age % 4 + 4;
}

}  // namespace simulation
