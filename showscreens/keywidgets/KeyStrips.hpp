// Bitmap letter and digit strips of the key-mode screens. A letter strip holds a to z in 7 × 4
// cells; a digit strip 0 to 9 in one row. Each kind of strip has its own picture key.
#pragma once

#include <cstdint>
#include <string>

#include "showscreens/keybase/KeyPictures.hpp"

namespace showscreens {

class AlphabetStrip {
  public:
    AlphabetStrip() : AlphabetStrip("fn2_KeyScoreAlphabet") {}
    virtual ~AlphabetStrip() = default;
    AlphabetStrip(const AlphabetStrip&) = delete;
    AlphabetStrip& operator=(const AlphabetStrip&) = delete;

    // The picture; the rectangle becomes one cell (width / 7 by height / 4).
    virtual void Load();
    void Free() { picture_.Release(); }
    // Letter "a" to "z" at (x, y), opaque; other characters draw nothing.
    void DrawLetter(int32_t x, int32_t y, char letter) const;

  protected:
    explicit AlphabetStrip(std::string key) : key_(std::move(key)) {}

  private:
    std::string key_;
    KeyPicture picture_;
    platform::display::Rect cell_{};
};

class SmallAlphabetStrip : public AlphabetStrip {
  public:
    SmallAlphabetStrip() : AlphabetStrip("fn2_KeyScoreAlphabetSmall") {}
};

class DigitStrip {
  public:
    DigitStrip() : DigitStrip("fn2_KeyScoreNumber") {}
    virtual ~DigitStrip() = default;
    DigitStrip(const DigitStrip&) = delete;
    DigitStrip& operator=(const DigitStrip&) = delete;

    virtual void Load();
    void Free() { picture_.Release(); }
    // The last `digits` decimal digits of n, one cell width apart, keyed; leading zeros are left
    // blank but the last digit is always drawn. Nothing for n below 0.
    void DrawNumber(int32_t x, int32_t y, int32_t n, int32_t digits) const;
    [[nodiscard]] int32_t CellWidth() const { return picture_.rect.right / 10; }
    [[nodiscard]] bool Loaded() const { return static_cast<bool>(picture_); }

  protected:
    explicit DigitStrip(std::string key) : key_(std::move(key)) {}
    [[nodiscard]] const std::string& Key() const { return key_; }

  private:
    std::string key_;
    KeyPicture picture_;
};

class SmallDigitStrip : public DigitStrip {
  public:
    SmallDigitStrip() : DigitStrip("fn2_KeyScoreNumberSmall") {}
};
class LimitDigitStrip : public DigitStrip {
  public:
    LimitDigitStrip() : DigitStrip("fn2_KeyScoreNumberLimit") {}
};
// Loading it also sets the whole engine palette from its picture.
class ScoreDigitStrip : public DigitStrip {
  public:
    ScoreDigitStrip() : DigitStrip("fn2_KeyScoreNumberScore") {}
    void Load() override;
};
class RemainingDigitStrip : public DigitStrip {
  public:
    RemainingDigitStrip() : DigitStrip("fn2_KeyScoreNumberRemaining") {}
};

}  // namespace showscreens
