#include "simulation/builtin/PowderSets.hpp"

namespace simulation::builtin {

namespace {

constexpr int32_t kBrightness = 7;  // every stage that is set burns at brightness 7

// A flame stage, a spark stage, and a stage of another kind code; burn is the burn code.
constexpr Kayaku F(int32_t colour, int32_t burn, int32_t blink = 0) {
    return {colour, 1, burn, blink, kBrightness};
}
constexpr Kayaku S(int32_t colour, int32_t burn) { return {colour, 0, burn, 0, kBrightness}; }
constexpr Kayaku Other(int32_t colour, int32_t kind, int32_t burn) {
    return {colour, kind, burn, 0, kBrightness};
}
constexpr Kayaku kEmpty{};  // all zero: reads as a spark of colour 0 with burn code 0

}  // namespace

std::array<PowderSet, kPowderSetCount> MakePowderSets() {
    std::array<PowderSet, kPowderSetCount> sets{};  // K0 and the unused numbers: all empty
    // clang-format off
    sets[1]  = {F(0, 9256), F(0, 9256), kEmpty, kEmpty, kEmpty};
    sets[2]  = {F(1, 9256), kEmpty, kEmpty, kEmpty, kEmpty};
    sets[3]  = {S(0, 9256), S(0, 9256), S(0, 9256), S(0, 9256), S(0, 9256)};
    sets[4]  = {F(0, 9256), kEmpty, kEmpty, kEmpty, kEmpty};
    sets[6]  = {S(0, 9256), kEmpty, kEmpty, kEmpty, kEmpty};
    sets[8]  = {Other(0, kNoStage, 9256), kEmpty, kEmpty, kEmpty, kEmpty};
    sets[10] = {F(0, 9257), kEmpty, kEmpty, kEmpty, kEmpty};
    sets[11] = {S(0, 9257), kEmpty, kEmpty, kEmpty, kEmpty};
    sets[12] = {F(5, 9257), kEmpty, kEmpty, kEmpty, kEmpty};
    sets[13] = {F(0, 6), S(0, 6), F(1, 6), S(1, 6), F(2, 9256)};
    sets[14] = {Other(0, kNoStage, 4), S(0, 9), S(1, 9), F(0, 9256), kEmpty};
    sets[15] = {F(0, 9256), F(0, 7), F(0, 7), F(0, 7), F(0, 7)};
    sets[16] = {F(0, 24), F(0, 9256, 1), kEmpty, kEmpty, kEmpty};
    sets[17] = {F(0, 12), F(1, 9256), kEmpty, kEmpty, kEmpty};
    sets[18] = {F(0, 9256), F(0, 9256), kEmpty, kEmpty, kEmpty};
    sets[19] = {F(0, 28), F(1, 9256), F(2, 9256), kEmpty, kEmpty};
    // clang-format on
    return sets;
}

}  // namespace simulation::builtin
