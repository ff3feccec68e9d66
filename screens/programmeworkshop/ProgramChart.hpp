// The arithmetic of the programme workshop's time chart, free of widgets: launch positions run
// across (-500 at the left edge to 499 at the right), time runs down in ticks of 0.2 s. The chart
// shows `span` ticks from `top`; three zoom levels show 60, 30 and 15 seconds; the scroll bar
// moves the top in steps of 10 or 5 seconds; the timeline starts 2 minutes long and grows by 30
// seconds when the player scrolls past its end. Every division truncates toward zero.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace screens {

// A launch's marker burns through this many frames while playback passes it.
inline constexpr int32_t kBurnFrames = 5;
// The time labels beside the chart (lblTime0..6).
inline constexpr int32_t kTimeLabels = 7;

// One zoom level of the chart.
struct ChartZoomLevel {
    int32_t zoom;            // ChartZoom: 1, 2 or 4
    int32_t stepSeconds;     // one scroll step, seconds
    int32_t largeChange;     // scroll steps of a page
    int32_t span;            // ticks visible in the chart
    const char* background;  // "Data\Bmp\Program\" + name + ".BMP"
};
inline constexpr std::array<ChartZoomLevel, 3> kChartZoomLevels = {{
    {1, 10, 4, 300, "p_graf60"},
    {2, 10, 2, 150, "p_graf30"},
    {4, 5, 2, 75, "p_graf15"},
}};

// A point of the chart in programme units.
struct ChartPoint {
    int32_t x = 0;     // launch position, -500..499
    int32_t time = 0;  // ticks
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

struct ChartPixel {
    int32_t x = 0, y = 0;
    friend bool operator==(const ChartPixel&, const ChartPixel&) = default;
};

class TProgramChart {
  public:
    static constexpr int32_t kWidth = 269;  // the chart picture, pixels
    static constexpr int32_t kHeight = 360;
    static constexpr int32_t kTicksPerSecond = 5;
    static constexpr int32_t kStartLength = 600;  // 2 minutes
    static constexpr int32_t kGrowth = 150;       // 30 seconds
    // A click picks an entry within this many position units, and within this many ticks
    // multiplied by the zoom factor.
    static constexpr int32_t kPickX = 25;
    static constexpr int32_t kPickZoomedTicks = 7;

    int32_t ChartTop = 0;
    int32_t ChartLength = kStartLength;
    int32_t ChartSpan = 300;
    int32_t ChartZoom = 1;

    // Back to zoom level 0 at the start of a 2-minute timeline.
    void Reset();

    [[nodiscard]] int32_t Level() const { return level_; }
    [[nodiscard]] const ChartZoomLevel& Zoom() const { return kChartZoomLevels[level_]; }
    [[nodiscard]] int32_t StepTicks() const { return Zoom().stepSeconds * kTicksPerSecond; }
    [[nodiscard]] int32_t ScrollMaximum() const { return scrollMaximum_; }
    [[nodiscard]] int32_t ScrollPosition() const { return scrollPosition_; }

    // The pixel of a launch (x, t), and the launch a pixel means.
    [[nodiscard]] ChartPixel PixelOf(int32_t x, int32_t time, int32_t width = kWidth,
                                     int32_t height = kHeight) const;
    [[nodiscard]] ChartPoint PointAt(int32_t px, int32_t py, int32_t width = kWidth,
                                     int32_t height = kHeight) const;
    // An entry at (entryX, entryTime) is picked by a click meaning (x, time).
    [[nodiscard]] bool WithinPick(int32_t x, int32_t time, int32_t entryX, int32_t entryTime) const;

    // Level 0-2: span, zoom and scroll range; the scroll position is kept inside the new range
    // and the top follows it, so the chart never shows time past the timeline's end.
    void ApplyZoom(int32_t level);
    // The scroll bar moved: the top snaps to its step.
    void SetScrollPosition(int32_t position);
    // A line-down scroll at the end of the scroll range: when the chart shows the timeline's end,
    // the timeline grows by 30 s and the chart moves on (half a span at level 0). True when it
    // grew.
    bool ScrollPastEnd();
    // Makes the timeline long enough for a launch at `time` (in whole growth steps).
    void CoverTime(int32_t time);
    // Playback moved to `position`: the chart pages back or on by a span when the position left
    // it, and the scroll position follows (the top snapped to its step).
    void FollowPlayback(int32_t position);
    // The time bar's row in the chart for a playback position.
    [[nodiscard]] int32_t TimeBarY(int32_t position, int32_t height = kHeight) const;

    // The time labels: the offset in seconds from the top of each visible one.
    [[nodiscard]] std::array<std::optional<int32_t>, kTimeLabels> LabelOffsets() const;
    // The caption of label i (empty for a hidden one).
    [[nodiscard]] std::string LabelText(int32_t i) const;

  private:
    void UpdateScrollRange();

    int32_t level_ = 0;
    int32_t scrollMaximum_ = 6;
    int32_t scrollPosition_ = 0;
};

// Minutes, ":", then the seconds with a leading zero below 10: "0:05", "12:30".
[[nodiscard]] std::string FormatMinSec(int32_t seconds);

// The CD position of a playback time on a track, packed TMSF (track in the lowest byte, then
// minutes, seconds, and frames of 1/75 s).
[[nodiscard]] uint32_t CdPositionOf(int32_t track, int32_t playTime);

// The burn frame 1-kBurnFrames of an entry at `entryTime` while playback is at `position` (frame
// k = position - time + 1), or 0 while it does not burn (before its time or more than kBurnFrames
// ticks after).
[[nodiscard]] int32_t BurnFrameOf(int32_t entryTime, int32_t position);

// Playback at `position` concerns an entry at `entryTime` for the burn redraw: [t - 1, t + 7), or
// [t - 10, t + 20] while fast-forward or rewind is held.
[[nodiscard]] bool InBurnWindow(int32_t entryTime, int32_t position, bool winding);
// The marker is to be wiped first: the position is outside [t, t + 6).
[[nodiscard]] bool BurnEnded(int32_t entryTime, int32_t position);

}  // namespace screens
