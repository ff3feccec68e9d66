#include "gradex/StarValue.hpp"

#include <algorithm>

#include "gradex/StarTables.hpp"
#include "gradex/Tree.hpp"
#include "model/records/RecordCodes.hpp"

namespace gradex {
namespace {

constexpr int32_t kSakiwariColumnIndex = 22;

bool IsFlame(const Kayaku& stage) { return stage.syurui == kStageFlame; }

// A negative step counts twice.
int32_t Step(int32_t difference) { return difference < 0 ? 2 * difference : difference; }

// Value of a slider in value row 1-9.
int32_t SliderValue(int32_t row, int32_t slider) {
    return KayakuValueTable[std::clamp(row, 1, 9) - 1][Slider(slider)];
}

// Row of KayakuRowMap for stage k of a star kind.
int KindRow(int32_t starSyurui, int k) {
    switch (starSyurui) {
        case 2:
            return 5;
        case 6:
            return 7;
        case 7:
            return 6;
        case records::kStarCodeKowari:
            return k == 0 ? 1 : 2;
        case records::kStarCodeBunpo:
            return k == 0 ? 3 : 4;
        default:
            return 0;
    }
}

int32_t StarKindScore(const Hoshibako& star, const Hoshibako& body) {
    // Body codes other than 33-35 score as a round body (32), as the shell kind code maps them.
    const int32_t row = (body.syurui >= 33 && body.syurui <= 35) ? body.syurui - 32 : 0;
    return KindScoreTable[row][KindColumnOf(star)];
}

int32_t StarGradientScore(const Hoshibako& star) {
    const auto level = [&star](int k) { return KayakuLevel(Stage(star, k)); };
    int32_t sum = 0;
    switch (star.syurui) {
        case records::kStarCodeKakeboshi:
            for (int k = 1; k < 5; ++k) sum += Step(level(k) - level(k - 1));
            break;
        case records::kStarCodeKowari:
            sum = Step(level(1) - level(0));
            break;
        case records::kStarCodeBunpo:
            sum = Step((level(1) + level(2)) / 2 - level(0));
            break;
        default:
            return 4;
    }
    return sum / 2;
}

int32_t StarStageScore(const Hoshibako& star) {
    const int count = StageCount(star.syurui);
    int32_t burn = 0;
    int32_t brightness = 0;
    for (int k = 0; k < count; ++k) {
        const Kayaku& stage = Stage(star, k);
        if (stage.syurui == kNoStage) continue;  // skipped, but still counts in the divisor
        const auto& rows = KayakuRowMap[KindRow(star.syurui, k)];
        const bool flame = IsFlame(stage);
        brightness += SliderValue(rows[flame ? 0 : 3], stage.akarusa);
        burn += SliderValue(rows[flame ? 2 : 5], stage.jumyou);
    }
    return (burn / count + brightness / count) / 2;
}

int32_t StarVarietyScore(const Hoshibako& star, const Hoshibako& body) {
    if (star.syurui != records::kStarCodeKakeboshi) return 2;
    int changes = 0;
    for (int k = 1; k < 5; ++k) {
        const Kayaku& now = Stage(star, k);
        const Kayaku& before = Stage(star, k - 1);
        if (now.color != before.color || now.syurui != before.syurui) ++changes;
    }
    const int sizeClass = body.size < 2 ? 0 : body.size <= 5 ? 1 : body.size <= 9 ? 2 : 3;
    return VarietyTable[sizeClass][changes];
}

}  // namespace

int StageCount(int32_t starSyurui) {
    switch (starSyurui) {
        case records::kStarCodeKakeboshi:
            return 5;
        case records::kStarCodeKowari:
            return 2;
        case records::kStarCodeBunpo:
            return 3;
        default:
            return 1;
    }
}

int32_t KayakuLevel(const Kayaku& stage) {
    // Colour index: flame colours 0-5, spark colours 6-9, 10 for no stage. A colour outside its
    // kind's range has no level of its own and takes the no-stage entry.
    int colour = 10;
    if (stage.syurui != kNoStage) {
        if (IsFlame(stage)) {
            if (stage.color >= 0 && stage.color <= 5) colour = stage.color;
        } else if (stage.color >= 0 && stage.color <= 3) {
            colour = 6 + stage.color;
        }
    }
    return LevelByBrightness[Slider(stage.akarusa)] + LevelByBlink[Slider(stage.tenmetu)] +
           LevelByColour[colour];
}

int32_t MeanKayakuLevel(const Hoshibako& star) {
    const int count = StageCount(star.syurui);
    int32_t sum = 0;
    for (int k = 0; k < count; ++k) sum += KayakuLevel(Stage(star, k));
    return sum / count;
}

int32_t KindColumnOf(const Hoshibako& star) {
    if (star.bSakiwari != 0) return KindColumn[kSakiwariColumnIndex];
    // Codes beyond the table (the lance and waterfall kinds 1040/1041, body codes) take the
    // table's own entry for every other kind, column 0.
    if (star.syurui < 0 || star.syurui >= static_cast<int32_t>(KindColumn.size())) return 0;
    return KindColumn[star.syurui];
}

int32_t StarValue(const Hoshibako& star, const Hoshibako& body) {
    return StarKindScore(star, body) + StarGradientScore(star) + StarStageScore(star) +
           StarVarietyScore(star, body);
}

}  // namespace gradex
