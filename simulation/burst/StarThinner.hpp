// Thins the glow sprites of large bursts: every star of a small burst glows, a quarter of a
// middle one's and half of a large one's stars do not.
#pragma once

#include <cstdint>

#include "engine/base/RandomSource.hpp"
#include "model/records/ShowRecords.hpp"

namespace simulation {

class StarThinner {
  public:
    // Class 0 below 200 placements, 1 below 400, else 2.
    void Classify(const Hoshibako& body) {
        class_ = body.numberHoshi < 200 ? 0 : body.numberHoshi < 400 ? 1 : 2;
    }
    // The glow flag of the next star: 1 in class 0; one draw in classes 1 and 2.
    [[nodiscard]] uint32_t Keep(engine::RandomSource& random) const {
        if (class_ == 0) return 1;
        const int32_t limit = class_ == 1 ? 25 : 50;
        return random.Rand() % 100 >= limit ? 1u : 0u;
    }

  private:
    int32_t class_ = 0;
};

}  // namespace simulation
