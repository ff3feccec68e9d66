// Text drawn by the engine: the text surface, and the score panel of bPalam.
#include <algorithm>
#include <array>

#include "engine/core/EngineGlobals.hpp"
#include "engine/core/ShowSimulation.hpp"
#include "engine/surfaces/Blits.hpp"

namespace engine {

namespace {

using platform::display::Rect;
using platform::display::Rgb;

constexpr int32_t kBoldWeight = 700;

// The entry of `palette` nearest to `colour`, entry 0 (every picture's colour key) left out, so
// the text never turns transparent.
uint8_t NearestTextEntry(const Palette& palette, Rgb colour) {
    Palette candidates = palette;
    // Entry 0 is made the farthest colour there is, so it never wins.
    candidates[0] = Rgb{static_cast<uint8_t>(colour.r < 128 ? 255 : 0),
                        static_cast<uint8_t>(colour.g < 128 ? 255 : 0),
                        static_cast<uint8_t>(colour.b < 128 ? 255 : 0)};
    return platform::gdi::NearestPaletteIndex(candidates, colour);
}

}  // namespace

Rect Engine::DrawTextInEntry(Surface& target, std::string_view utf8, int32_t x, int32_t y,
                             int32_t height, std::string_view face, uint8_t entry, int32_t weight) {
    if (!textSurface || entry == 0) return {};
    Engine::FillSurface(textSurface.get(), 0);
    const platform::gdi::FontSpec font{face, height, weight};
    const platform::gdi::TextResult drawn =
        Fonts().Draw(textSurface->view(), 0, 0, utf8, font, entry);
    if (!drawn.ok()) return {};
    const Rect measured{0, 0, std::min(drawn.extent.width, textSurface->width()),
                        std::min(drawn.extent.height, textSurface->height())};
    // Cut to the target, so text near an edge still shows what fits.
    const int32_t left = std::max(x, 0);
    const int32_t top = std::max(y, 0);
    const int32_t right = std::min(x + measured.right, target.width());
    const int32_t bottom = std::min(y + measured.bottom, target.height());
    if (left < right && top < bottom) {
        (void)BltFastKeyed(target, left, top, *textSurface,
                           Rect{left - x, top - y, right - x, bottom - y});
    }
    return Rect{0, 0, drawn.extent.width, drawn.extent.height};
}

void Engine::DrawText(Surface& target, std::string_view utf8, int32_t x, int32_t y, int32_t height,
                      std::string_view face, Rgb colour) {
    (void)DrawTextInEntry(target, utf8, x, y, height, face,
                          NearestTextEntry(paletteEntries, colour), kBoldWeight);
}

void Engine::DrawScorePanel() {
    Surface* back = backBuffer();
    if (back == nullptr) return;
    // Captions of the partial scores 0-7, then the totals of the four contest ratings.
    static constexpr std::array<const char*, 8> kFieldCaptions{
        "  破裂力:60点中", "開発位置:40点中", "  星値段:10点中", "      星:20点中",
        "層組合せ:10点中", "ボーナス:10点中", "花火合せ:10点中", "  ﾀｲﾐﾝｸﾞ:20or40点中"};
    static constexpr std::array<const char*, 4> kTotalCaptions{"大会1", "大会2", "大会3", "大会4"};
    constexpr std::string_view kFace = "ＭＳ Ｐゴシック";
    constexpr Rgb kCyan{0, 255, 255};
    constexpr int32_t kCaptionX = 460;
    constexpr int32_t kNumberX = 560;
    for (size_t i = 0; i < kFieldCaptions.size(); ++i) {
        const auto y = static_cast<int32_t>(i) * 20;
        DrawText(*back, kFieldCaptions[i], kCaptionX, y, 11, kFace, kCyan);
        DrawNumber4(kNumberX, y,
                    simulation != nullptr ? simulation->ScoreField(static_cast<int32_t>(i)) : 0);
    }
    for (size_t mode = 0; mode < kTotalCaptions.size(); ++mode) {
        const int32_t y = 170 + static_cast<int32_t>(mode) * 20;
        DrawText(*back, kTotalCaptions[mode], kCaptionX, y, 13, kFace, kCyan);
        DrawNumber4(kNumberX, y,
                    simulation != nullptr ? simulation->ScoreTotal(static_cast<int32_t>(mode)) : 0);
    }
}

}  // namespace engine
