/*
 * Draws the timer, the remaining count and the score comment, each from its own picture, the first
 * two with digits from the strip they inherit. The timer runs on the engine clock: Start() takes
 * the time, Update() derives the seconds left, and Stop() freezes them until the next Start().
 */
#include "showscreens/keywidgets/KeyCounters.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/EngineGlobals.hpp"
#include "engine/surfaces/Blits.hpp"
#include "showscreens/keywidgets/WidgetPictures.hpp"

namespace showscreens {

LimitTimer::LimitTimer() {
    BlankScreen();
    frame_ = LoadKeyPicture("fn2_KeyPaletteLimitTime");
    Load();
}

void LimitTimer::Start() {
    start_ = engine::EngineElapsed();
    left_ = limit_;
    stopped_ = 0;
}

void LimitTimer::Update() {
    if (stopped_ != 0) return;
    const int64_t now = engine::EngineElapsed();
    // The division drops the fraction: with a limit of 20, 1 ms after the start gives 19, and
    // 19,001 ms gives 0, which Expired() reports.
    left_ = static_cast<int32_t>((int64_t{limit_} * 1000 + int64_t{start_} - now) / 1000);
}

void LimitTimer::Draw(int32_t x, int32_t y) const {
    DrawOpaque(frame_, x, y);
    // DrawNumber draws nothing below 0, so an overrun timer is shown as 0.
    DrawNumber(x + 6, y + 45, std::max(left_, 0), 2);
}

void RemainingCounter::Load() {
    frame_ = LoadKeyPicture("fn2_KeyPaletteRemaining");
    RemainingDigitStrip::Load();
}

void RemainingCounter::Draw(int32_t x, int32_t y) const {
    DrawKeyed(frame_, x, y);
    DrawNumber(x + 96, y + 38, count_, 2);
}

int32_t ScoreRankIndex(int32_t s) {
    // These exact scores must be tested before the ranges: 77 gives 8, while its neighbours 76 and
    // 78 give 9.
    switch (s) {
        case 1:
            return 1;
        case 77:
            return 8;
        case 87:
            return 11;
        case 99:
            return 14;
        default:
            break;
    }
    if (s < 1) return 0;
    if (s < 10) return 3;
    if (s < 25) return 2;
    if (s < 30) return 4;
    if (s < 40) return 5;
    if (s < 50) return 6;
    if (s < 70) return 7;
    if (s < 90) return 9;
    if (s < 95) return 10;
    if (s < 100) return 12;
    return 14;
}

void ScoreRank::SetScore(int32_t score) {
    index_ = ScoreRankIndex(score);
    picture_.Release();
    BlankScreen();
    char suffix[8];
    // Hexadecimal keeps the suffix to one character, so index 14 becomes "e".
    std::snprintf(suffix, sizeof suffix, "%x", static_cast<unsigned>(index_));
    const std::string key = std::string("fn2_KeyPaletteRank") + suffix;
    picture_ = LoadKeyPicture(key);
    SetPaletteFromKeyPicture(key);
}

void ScoreRank::Draw(int32_t x, int32_t y) const { DrawKeyed(picture_, x, y); }

}  // namespace showscreens
