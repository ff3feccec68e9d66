// The counters of the key-mode screens: the question timer, the remaining-shells counter and the
// score comment picture.
#pragma once

#include <cstdint>

#include "showscreens/keybase/KeyPictures.hpp"
#include "showscreens/keywidgets/KeyStrips.hpp"

namespace showscreens {

class LimitTimer : public LimitDigitStrip {
  public:
    // Blanks the screen and loads the frame and the digits.
    LimitTimer();
    void SetLimit(int32_t seconds) { limit_ = seconds; }
    void Start();
    void Stop() { stopped_ = 1; }
    void Update();
    [[nodiscard]] bool Expired() const { return left_ < 1; }
    void Draw(int32_t x, int32_t y) const;
    [[nodiscard]] int32_t SecondsLeft() const { return left_; }

  private:
    int32_t limit_ = 20;
    int32_t left_ = 20;
    uint32_t start_ = 0;
    int32_t stopped_ = 0;
    KeyPicture frame_;
};

class RemainingCounter : public RemainingDigitStrip {
  public:
    void Load() override;
    void Set(int32_t n) { count_ = n; }
    void Decrement() {
        if (count_ > 0) --count_;
    }
    [[nodiscard]] int32_t Count() const { return count_; }
    void Draw(int32_t x, int32_t y) const;
    void FreeAll() {
        Free();
        frame_.Release();
    }

  private:
    int32_t count_ = 0;
    KeyPicture frame_;
};

// The comment picture 0-14 of a score.
[[nodiscard]] int32_t ScoreRankIndex(int32_t score);

class ScoreRank {
  public:
    // The comment of the score: its picture (whose colours become the engine palette).
    void SetScore(int32_t score);
    [[nodiscard]] int32_t Index() const { return index_; }
    void Draw(int32_t x, int32_t y) const;
    void Free() { picture_.Release(); }

  private:
    int32_t index_ = 0;
    KeyPicture picture_;
};

}  // namespace showscreens
