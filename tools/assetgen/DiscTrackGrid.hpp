// The beat grid of a scored track: the tempo and the place of the first beat that give every beat
// window of the scoring's table an accent on a beat (or on a half or quarter of one) well inside
// the window, so that a launch placed where the accent is heard, at the programme chart's steps,
// counts.
#pragma once

#include <vector>

namespace assetgen::disc {

struct BeatWindow {
    double from = 0;  // seconds
    double to = 0;
};

// The windows of scored track `track` (2-6) that can count a launch; none for other tracks.
[[nodiscard]] std::vector<BeatWindow> ScoredWindows(int track);

// The part of a window an accent may take: at least 0.15 s (or a third of a shorter window) after
// it opens and at least 0.1 s (or a third) before it closes, with the chart's step nearest the
// accent inside the window.
[[nodiscard]] bool AccentFitsWindow(double accent, const BeatWindow& window);

struct BeatGrid {
    double beatSeconds = 0.5;
    double firstBeat = 0;         // seconds, under one beat
    std::vector<double> accents;  // in order, one or more windows to each
    int offBeatAccents = 0;       // accents on a half or quarter of a beat
};

// The grid with beats of `shortest` to `longest` seconds that gives every window an accent,
// accents on the beat before those on its halves and those before its quarters, and among equal
// fits the beat nearest `preferred`. Empty accents when no grid fits.
[[nodiscard]] BeatGrid FitBeatGrid(const std::vector<BeatWindow>& windows, double preferred,
                                   double shortest, double longest);

}  // namespace assetgen::disc
