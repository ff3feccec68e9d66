// The plan of a music track of the disc: its tempo and its bars, so that other generators can
// write files that follow the music (the rhythm game's timing tables).
#pragma once

namespace assetgen::disc {

struct TrackPlan {
    double beatSeconds = 0.5;  // four beats to the bar
    int bars = 4;              // bars before the closing chord
    double closingSeconds = 3.5;

    [[nodiscard]] double BarSeconds() const { return 4 * beatSeconds; }
    // The music's length in seconds.
    [[nodiscard]] double Seconds() const { return bars * BarSeconds() + closingSeconds; }
};

// Track 2-23 of the disc.
[[nodiscard]] TrackPlan PlanOfTrack(int track);

}  // namespace assetgen::disc
