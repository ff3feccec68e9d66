// The cursor of the letter shells A-Z on a grid of 16 launch positions (8 columns × 2 rows).
#pragma once

#include <cstdint>

#include "model/records/ShowRecords.hpp"

namespace simulation {

class ShowLauncher;

class LetterCursor {
  public:
    static constexpr int32_t kPositions = 16;
    static constexpr int32_t kColumns = 8;
    static constexpr int32_t kIdleReset = 20;  // frames without a letter before the cursor resets

    // Launches the letter shell of `item` at the cursor and advances it.
    void LaunchLetter(ShowLauncher& launcher, const tagSorbel& item);
    void Tick();
    void NewLine();
    void Skip();
    void Reset() { position_ = 0; }

    [[nodiscard]] int32_t position() const { return position_; }
    [[nodiscard]] int32_t idleFrames() const { return idleFrames_; }

  private:
    int32_t position_ = 0;
    int32_t idleFrames_ = 0;
};

}  // namespace simulation
