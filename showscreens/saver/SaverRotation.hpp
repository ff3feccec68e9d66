// The screen saver's rotation (run modes 16-19): every few seconds the night scene and sky level
// change to the next of a list, through a fade to black and back.
#pragma once

#include <cstdint>
#include <vector>

namespace showscreens {

class SaverRotation {
  public:
    static constexpr int32_t kDefaultChangeCount = 150;  // frames between changes
    static constexpr int32_t kFadeFrames = 16;

    // With 1 the built-in list, with 0 the saver's settings. The first change begins at the
    // first update after `frameCounter`.
    void Start(int32_t useDefaults, uint16_t frameCounter);
    // Once a frame with the engine's frames-in-scene counter. The counter is 16 bits; the
    // rotation counts across its wrap.
    void Update(uint16_t frameCounter);

    // Four night scenes 10-13, each at sky level 1.
    void SetDefaults();
    // The lists and the change count from the settings; entries whose scene (5-17) or sky level
    // (0-2) is out of range are left out, and no entry left means the built-in list.
    void LoadFromRegistry();

    [[nodiscard]] bool running() const { return running_; }
    [[nodiscard]] int32_t index() const { return index_; }
    [[nodiscard]] int32_t count() const { return static_cast<int32_t>(scenes_.size()); }
    [[nodiscard]] int32_t changeCount() const { return changeCount_; }
    [[nodiscard]] const std::vector<uint8_t>& scenes() const { return scenes_; }
    [[nodiscard]] const std::vector<uint8_t>& skyLevels() const { return skyLevels_; }
    // Frames since the phase began (16-bit difference).
    [[nodiscard]] int32_t PhaseFrames(uint16_t frameCounter) const {
        return static_cast<uint16_t>(frameCounter - phaseStart_);
    }

  private:
    void FadeOut();
    void ChangeScene();

    bool running_ = false;
    uint16_t phaseStart_ = 0;
    int32_t index_ = 0;
    int32_t changeCount_ = kDefaultChangeCount;
    std::vector<uint8_t> scenes_;
    std::vector<uint8_t> skyLevels_;
};

}  // namespace showscreens
