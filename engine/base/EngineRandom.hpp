// The engine's one random generator. Every draw of the engine's firework code comes from here.
#pragma once

#include <cstdint>

namespace engine {

class EngineRandom {
  public:
    // The state a freshly loaded engine starts from, so the built-in fireworks, which are built
    // before the window seeds the generator, come out the same in every run.
    static constexpr uint32_t kLoadTimeState = 1;
    static constexpr int32_t kMax = 32767;

    void Seed(uint32_t seed) { state_ = seed; }

    // state × 214013 + 2531011 (mod 2^32); the draw is bits 16-30 of the new state (0-32767).
    int32_t Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int32_t>((state_ >> 16) & 0x7FFFu);
    }

    [[nodiscard]] uint32_t state() const { return state_; }

  private:
    uint32_t state_ = kLoadTimeState;
};

}  // namespace engine
