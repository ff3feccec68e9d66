// The key-mode widgets on the engine's globals with the generated pictures: digit cells, the
// timer's expiry, the comment pictures by score, the choosers' limits, the palettes' grid and the
// composer's display, drawn onto the back buffer of a headless engine window.
#include <gtest/gtest.h>

#include <set>

#include "engine/surfaces/Blits.hpp"
#include "showscreens/keyshells/KeyStarTable.hpp"
#include "showscreens/keywidgets/KeyCounters.hpp"
#include "showscreens/keywidgets/KeySelectors.hpp"
#include "showscreens/keywidgets/KeyStrips.hpp"
#include "showscreens/keywidgets/PresetPalette.hpp"
#include "showscreens/keywidgets/TypicalDisplay.hpp"
#include "tests/support/ScreensFixture.hpp"

namespace showscreens::test {
namespace {

using platform::display::Rect;

// Each test drives a widget directly, then judges it by its return values and state or by what it
// left on the back buffer. SetUp starts the engine in show mode before the first Clear, because
// the buffer belongs to the engine. Drawings are checked by counting pixels that are not 0 or by
// comparing two captures, so a test clears the buffer before each drawing it measures; ink left
// from an earlier one would count too. The tests that load pictures and look at the engine's load
// error expect it to be None at their end.
class KeyWidgetsTest : public ScreensFixture {
  protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Start(engine::run_mode::kShow, nullptr);
        Clear();
    }
    static void Clear() { engine::Engine::FillSurface(e().backBuffer(), 0); }
    // Pixels of the back buffer inside r that are not 0.
    static int Inked(const Rect& r) {
        const auto v = e().backBuffer()->view();
        int n = 0;
        // Right and bottom are exclusive, so neighbouring cells share no column. Nothing is
        // clipped here: r has to lie inside the buffer.
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x) n += v.at(x, y) != 0 ? 1 : 0;
        return n;
    }
    static std::vector<uint8_t> Pixels(const Rect& r) {
        const auto v = e().backBuffer()->view();
        // Row by row without the position, so captures from rectangles of equal size can be
        // compared wherever they lie.
        std::vector<uint8_t> out;
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x) out.push_back(v.at(x, y));
        return out;
    }
};

TEST_F(KeyWidgetsTest, DigitsFillTheirCellsFromTheRightWithLeadingZerosBlank) {
    SmallDigitStrip strip;
    strip.Load();
    ASSERT_TRUE(strip.Loaded());
    const int32_t w = strip.CellWidth();
    const auto cell = [w](int32_t k) { return Rect{100 + k * w, 100, 100 + (k + 1) * w, 140}; };
    struct Case {
        int32_t n;
        std::array<bool, 3> inked;
    };
    // 7 inks only the last cell, 0 still shows one digit, and the inner zero of 105 is drawn
    // because only leading zeros stay blank.
    for (const Case c : {Case{7, {false, false, true}}, Case{0, {false, false, true}},
                         Case{1234, {true, true, true}}, Case{105, {true, true, true}}}) {
        Clear();
        strip.DrawNumber(100, 100, c.n, 3);
        for (int32_t k = 0; k < 3; ++k)
            EXPECT_EQ(Inked(cell(k)) > 0, c.inked[static_cast<size_t>(k)]) << c.n << " " << k;
    }
    // 1234 in three digits shows 234: its first cell is the 2 drawn alone.
    Clear();
    strip.DrawNumber(100, 100, 1234, 3);
    const auto first = Pixels(cell(0));
    Clear();
    // A field of one digit puts the 2 into cell 0, the same rectangle as the first capture.
    strip.DrawNumber(100, 100, 2, 1);
    EXPECT_EQ(Pixels(cell(0)), first);
    Clear();
    // A negative number draws nothing at all, not even a zero.
    strip.DrawNumber(100, 100, -1, 3);
    EXPECT_EQ(Inked({0, 0, 640, 480}), 0);
}

TEST_F(KeyWidgetsTest, AFifteenSecondLimitExpiresOnceMoreThanFourteenSecondsPassed) {
    LimitTimer timer;
    timer.SetLimit(15);
    platform::clock::SetVirtualTime(1000);
    const uint32_t start = engine::EngineElapsed();
    timer.Start();
    const auto at = [&](uint32_t ms) {
        // Times count from the start at 1000, not from the previous call, so a later call can also
        // set the clock back.
        platform::clock::SetVirtualTime(1000 + ms);
        (void)start;
        timer.Update();
    };
    // At exactly 14000 ms one second is left of the 15; one millisecond more and the limit has
    // expired.
    at(14000);
    EXPECT_FALSE(timer.Expired());
    EXPECT_EQ(timer.SecondsLeft(), 1);
    at(14001);
    EXPECT_TRUE(timer.Expired());
    at(30000);
    Clear();
    timer.Draw(10, 10);
    EXPECT_GT(Inked({10, 10, 80, 100}), 0);  // the frame, with 00 (never a negative count)
    timer.Stop();
    // Only one second after the start by the clock, yet a stopped timer stays expired through an
    // Update.
    at(1000);
    EXPECT_TRUE(timer.Expired());
}

TEST_F(KeyWidgetsTest, CommentsByScoreAndTheirPictures) {
    // The index does not rise steadily with the score: 5 gives 3 but 20 gives 2, and 87 gives 11
    // but 94 gives 10. A negative score counts as 0.
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {0, 0},  {1, 1},  {5, 3},   {20, 2},  {27, 4},  {35, 5},  {45, 6},   {60, 7},
        {77, 8}, {85, 9}, {87, 11}, {94, 10}, {98, 12}, {99, 14}, {100, 14}, {-3, 0}};
    std::set<int32_t> seen;
    for (const auto& [score, index] : cases) {
        EXPECT_EQ(ScoreRankIndex(score), index) << score;
        seen.insert(ScoreRankIndex(score));
    }
    EXPECT_EQ(seen.count(13), 0u);
    ScoreRank rank;
    rank.SetScore(77);
    Clear();
    rank.Draw(30, 205);
    EXPECT_GT(Inked({30, 205, 290, 315}), 0);
    EXPECT_EQ(engine::Values().LoadErrorCode, engine::LoadError::None);
}

TEST_F(KeyWidgetsTest, ChoosersStopAtTheirEndsAndATrackListChangeClampsThePosition) {
    TrackSelector tracks;
    EXPECT_EQ(tracks.Previous(), 0);
    EXPECT_EQ(tracks.Position(), 0);
    // List 0 has positions 0 to 4: four steps succeed, and the fifth returns 0 without moving.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tracks.Next(), 1);
    EXPECT_EQ(tracks.Next(), 0);
    EXPECT_EQ(tracks.Position(), 4);
    // Position and track number differ: position 4 is track 2 here, and position 21 of list 1 is
    // track 20.
    EXPECT_EQ(engine::Music().SelectedTrack(), 2);
    tracks.SetList(1);
    while (tracks.Next() != 0) {
    }
    EXPECT_EQ(tracks.Position(), 21);
    EXPECT_EQ(engine::Music().SelectedTrack(), 20);
    // Position 21 does not exist in list 0, so it falls back to the last one, 4, and the track
    // follows.
    tracks.SetList(0);
    EXPECT_EQ(tracks.Position(), 4);
    EXPECT_FALSE(tracks.HasNext());
    EXPECT_EQ(tracks.Track(), 2);

    SceneSelector scenes;
    scenes.Load();
    std::set<std::vector<uint8_t>> names;
    int32_t steps = 0;
    // The starting scene is drawn before the first Next, so scenes 5 to 17 give 13 passes with 12
    // successful moves.
    do {
        Clear();
        scenes.Draw(0, 0);
        names.insert(Pixels({36, 26, 220, 60}));
        ++steps;
    } while (scenes.Next() != 0);
    EXPECT_EQ(steps, 13);
    EXPECT_EQ(scenes.Scene(), 17);
    EXPECT_EQ(names.size(), 13u);  // every night scene shows its own name
    while (scenes.Previous() != 0) {
    }
    EXPECT_EQ(scenes.Scene(), 5);
}

TEST_F(KeyWidgetsTest, PaletteGridIsInKeypadOrderAndARowPastTheFileKeepsItsPictures) {
    PresetPalette presets;
    presets.Load();
    EXPECT_EQ(presets.Count(), 30);
    // The address serves as the picture's identity: it stays the same as long as the surface is
    // not replaced.
    const platform::display::Surface* before = presets.Picture(0).surface.get();
    ASSERT_NE(before, nullptr);
    Clear();
    presets.Draw(0, 0);
    // Preset 0 sits bottom left (cell centre (49, 253)), preset 8 top right (253, 49).
    EXPECT_GT(Inked({39, 243, 59, 263}), 0);
    EXPECT_GT(Inked({243, 39, 263, 59}), 0);
    // 99 is past the 30 presets, so Reload finds nothing to show and leaves the old surfaces in
    // place.
    presets.SetIndex(99);
    presets.Reload();
    EXPECT_EQ(presets.Picture(0).surface.get(), before);
    presets.SetIndex(29);
    // Index 29 is in the last row, so there is no way forward; going back succeeds and changes
    // picture 0 without a call to Reload.
    EXPECT_EQ(presets.Next(), 0);
    EXPECT_EQ(presets.Previous(), 1);
    EXPECT_NE(presets.Picture(0).surface.get(), before);
    EXPECT_EQ(engine::Values().LoadErrorCode, engine::LoadError::None);
}

TEST_F(KeyWidgetsTest, ComposerDisplayIgnoresSymbolsPastTheNineStars) {
    KeyStars().LoadSet(0);
    ASSERT_EQ(KeyStars().Count(), 9);
    TypicalDisplay display;
    display.Prepare();
    ASSERT_TRUE(display.Prepared());
    const Rect area{400, 300, 640, 480};
    std::array<uint8_t, 6> symbols{};
    // 255 is no star number, so this capture is the shell with every slot empty.
    symbols.fill(255);
    Clear();
    display.DrawShell(475, 324, symbols);
    const auto empty = Pixels(area);
    // 9 is the first number past stars 0 to 8 and 200 lies far beyond; both must look like an
    // empty slot.
    symbols[0] = 9;
    symbols[4] = 200;
    Clear();
    display.DrawShell(475, 324, symbols);
    EXPECT_EQ(Pixels(area), empty);
    symbols[0] = 4;
    Clear();
    display.DrawShell(475, 324, symbols);
    // Star 4 at slot 0 (+2, +2).
    EXPECT_GT(Inked({477, 326, 517, 366}), 0);
    // The cursor moves along its table.
    for (int32_t n = 0; n < 6; ++n) {
        Clear();
        display.DrawCursor(475, 324, n);
        // The table holds offsets from the shell's corner, the same point that is passed to
        // DrawCursor.
        const int32_t x = 475 + CursorPositions[static_cast<size_t>(n)][0];
        const int32_t y = 324 + CursorPositions[static_cast<size_t>(n)][1];
        EXPECT_GT(Inked({x, y, x + 4, y + 44}), 0) << n;
    }
    EXPECT_EQ(engine::Values().LoadErrorCode, engine::LoadError::None);
}

}  // namespace
}  // namespace showscreens::test
