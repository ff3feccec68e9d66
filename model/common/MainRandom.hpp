// The main program's random generator: one process-wide linear congruential generator, seeded
// from the clock at start-up and reseeded by the workshops; tests seed it or replace its source.
#pragma once

#include <cstdint>
#include <functional>

namespace model {

class MainRandom {
  public:
    // Seeds from the clock.
    static void Randomize();
    static void SetSeed(uint32_t seed);
    // A whole number in [0, range); 0 for a range of 0 or less.
    [[nodiscard]] static int32_t Next(int32_t range);
    // A number in [0, 1).
    [[nodiscard]] static double NextDouble();

    // For tests: every draw takes its 32 raw bits from `source` instead (an empty function
    // returns to the generator).
    static void SetSourceForTest(std::function<uint32_t()> source);
};

}  // namespace model
