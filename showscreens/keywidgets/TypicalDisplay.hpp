// The composer's display: the palette of the nine key stars, the shell being composed (a star and
// a colour swatch per body layer and tail slot, under the frame), the wrong-answer marks and the
// cursor.
#pragma once

#include <array>
#include <cstdint>

#include "showscreens/keybase/KeyPictures.hpp"

namespace showscreens {

class TypicalDisplay {
  public:
    static constexpr int32_t kSlots = 6;
    static constexpr int32_t kColours = 11;

    // Blanks the screen, then loads the nine small star pictures, the frame, the mark, the cursor
    // and the four colour strips (each built from its eleven swatch pictures).
    void Prepare();
    void DrawPalette(int32_t x, int32_t y) const;
    // symbols[k]: a star 0-8 of the palette, or anything else for an empty slot.
    void DrawShell(int32_t x, int32_t y, const std::array<uint8_t, kSlots>& symbols) const;
    void DrawMarks(int32_t x, int32_t y, const std::array<int32_t, kSlots>& marks) const;
    void DrawCursor(int32_t x, int32_t y, int32_t n) const;
    void Free();
    [[nodiscard]] bool Prepared() const { return static_cast<bool>(frame_); }

  private:
    std::array<KeyPicture, 9> stars_;
    KeyPicture frame_, mistake_, cursor_;
    std::array<KeyPicture, 4> strips_;
};

inline constexpr std::array<std::array<int32_t, 2>, 6> SlotPositions{
    {{2, 2}, {110, 22}, {2, 47}, {110, 67}, {2, 92}, {110, 110}}};
inline constexpr std::array<std::array<int32_t, 2>, 6> SwatchPositions{
    {{42, 25}, {42, 25}, {42, 25}, {79, 97}, {55, 112}, {79, 127}}};
inline constexpr std::array<std::array<int32_t, 2>, 6> CursorPositions{
    {{0, 2}, {108, 20}, {0, 46}, {108, 65}, {0, 91}, {108, 109}}};
// Picture-name suffixes of the swatches by colour code 0-10.
inline constexpr std::array<const char*, 11> ColourSuffixes{"ak", "ki", "mi", "ao", "mu", "si",
                                                            "di", "kn", "ni", "gi", "ku"};

}  // namespace showscreens
