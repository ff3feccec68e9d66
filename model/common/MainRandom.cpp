/*
 * Both kinds of draw take 32 bits from NextBits, which asks the test source if one is set and
 * otherwise steps the shared seed.
 */
#include "model/common/MainRandom.hpp"

#include <chrono>

namespace model {
namespace {

uint32_t g_seed = 0;
std::function<uint32_t()> g_source;

uint32_t NextBits() {
    if (g_source) return g_source();
    // Unsigned overflow is the generator's modulus of 2^32.
    g_seed = g_seed * 134775813u + 1u;
    return g_seed;
}

}  // namespace

void MainRandom::Randomize() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    g_seed =
        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void MainRandom::SetSeed(uint32_t seed) { g_seed = seed; }

int32_t MainRandom::Next(int32_t range) {
    // The draw comes before the range test, so even Next(0) advances the sequence.
    const uint32_t bits = NextBits();
    if (range <= 0) return 0;
    // The bits act as a fraction of 2^32: 0x80000000 with range 6 gives 3.
    return static_cast<int32_t>((static_cast<uint64_t>(bits) * static_cast<uint32_t>(range)) >> 32);
}

double MainRandom::NextDouble() { return static_cast<double>(NextBits()) / 4294967296.0; }

void MainRandom::SetSourceForTest(std::function<uint32_t()> source) {
    g_source = std::move(source);
}

}  // namespace model
