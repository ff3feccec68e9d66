// Random sources for the simulation tests: scripted draws that are recorded, falling back to the
// engine's generator once the script is spent.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/base/EngineRandom.hpp"
#include "engine/base/RandomSource.hpp"

class ScriptedRandom final : public engine::RandomSource {
  public:
    void Script(std::initializer_list<int32_t> values) { script_.insert(script_.end(), values); }
    [[nodiscard]] int32_t Rand() override {
        int32_t value = 0;
        if (!script_.empty()) {
            value = script_.front();
            script_.pop_front();
        } else {
            value = fallback_.Next();
        }
        drawn_.push_back(value);
        return value;
    }
    [[nodiscard]] const std::vector<int32_t>& drawn() const { return drawn_; }
    [[nodiscard]] size_t count() const { return drawn_.size(); }
    [[nodiscard]] size_t scriptLeft() const { return script_.size(); }
    void ClearLog() { drawn_.clear(); }

  private:
    std::deque<int32_t> script_;
    std::vector<int32_t> drawn_;
    engine::EngineRandom fallback_;
};
