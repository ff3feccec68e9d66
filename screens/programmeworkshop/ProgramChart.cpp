/*
 * Converts between chart pixels and programme units, and keeps the visible part of the timeline
 * consistent. ChartTop, ChartSpan, ChartLength and the scroll position depend on each other: a
 * change of level or length recomputes the scroll range first and then sets the position, which
 * gives the top. The free functions turn playback times into text, CD positions and burn frames
 * and use none of that state.
 */
#include "screens/programmeworkshop/ProgramChart.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/media/CdAudio.hpp"

namespace screens {

void TProgramChart::Reset() {
    ChartTop = 0;
    ChartLength = kStartLength;
    scrollPosition_ = 0;
    ApplyZoom(0);
}

// At the default size, x -500, 0 and 499 give columns 0, 134 and 268. With top 0 and span 300,
// time 150 gives row 180.
ChartPixel TProgramChart::PixelOf(int32_t x, int32_t time, int32_t width, int32_t height) const {
    return {width * (x + 500) / 1000, (time - ChartTop) * height / ChartSpan};
}

// Column 134 is x 0, and columns 0 and 268 give -498 and 498, so a round trip through PixelOf can
// shift x slightly.
ChartPoint TProgramChart::PointAt(int32_t px, int32_t py, int32_t width, int32_t height) const {
    return {(px - width / 2) * 1000 / width, ChartTop + ChartSpan * py / height};
}

// The time distance is scaled by the zoom: up to 7 ticks match at zoom 1, 3 at zoom 2 and 1 at
// zoom 4.
bool TProgramChart::WithinPick(int32_t x, int32_t time, int32_t entryX, int32_t entryTime) const {
    return std::abs(x - entryX) <= kPickX &&
           std::abs(time - entryTime) * ChartZoom <= kPickZoomedTicks;
}

void TProgramChart::UpdateScrollRange() {
    // For the 600-tick start this gives (600 - 300) / 5 / 10 = 6 steps at level 0 and 21 at level
    // 2.
    scrollMaximum_ = std::max(0, (ChartLength - ChartSpan) / kTicksPerSecond / Zoom().stepSeconds);
}

void TProgramChart::ApplyZoom(int32_t level) {
    level_ = std::clamp(level, 0, static_cast<int32_t>(kChartZoomLevels.size()) - 1);
    ChartZoom = Zoom().zoom;
    ChartSpan = Zoom().span;
    UpdateScrollRange();
    // Zooming out shows more time from the same top; the position is kept in the new range so
    // the chart ends at the timeline's end at the latest.
    SetScrollPosition(ChartTop / kTicksPerSecond / Zoom().stepSeconds);
}

void TProgramChart::SetScrollPosition(int32_t position) {
    scrollPosition_ = std::clamp(position, 0, scrollMaximum_);
    ChartTop = scrollPosition_ * StepTicks();
}

bool TProgramChart::ScrollPastEnd() {
    if (scrollPosition_ < scrollMaximum_) return false;
    if (ChartTop + ChartSpan != ChartLength) return false;
    ChartLength += kGrowth;
    UpdateScrollRange();
    // At level 0 a 600-tick timeline grows to 750 and the top goes from 300 to 450, again showing
    // the end.
    const int32_t top = ChartTop + (level_ == 0 ? ChartSpan / 2 : ChartSpan);
    SetScrollPosition(top / StepTicks());
    return true;
}

void TProgramChart::CoverTime(int32_t time) {
    bool grew = false;
    // A launch exactly at the end counts as outside: time 600 makes the length 750.
    while (time >= ChartLength) {
        ChartLength += kGrowth;
        grew = true;
    }
    if (grew) {
        UpdateScrollRange();
        SetScrollPosition(scrollPosition_);
    }
}

void TProgramChart::FollowPlayback(int32_t position) {
    if (position < ChartTop) {
        ChartTop = std::max(0, ChartTop - ChartSpan);
    } else if (position - ChartTop >= ChartSpan) {
        ChartTop = std::min(ChartLength - ChartSpan, ChartTop + ChartSpan);
    }
    // The guard keeps a chart that shows the whole timeline from dividing by zero.
    const int32_t range = ChartLength - ChartSpan;
    SetScrollPosition(range > 0 ? scrollMaximum_ * ChartTop / range : 0);
}

int32_t TProgramChart::TimeBarY(int32_t position, int32_t height) const {
    return (position - ChartTop) * height / ChartSpan;
}

std::array<std::optional<int32_t>, kTimeLabels> TProgramChart::LabelOffsets() const {
    std::array<std::optional<int32_t>, kTimeLabels> offsets{};
    if (ChartSpan >= 300) {
        for (int32_t i = 0; i < kTimeLabels; ++i) offsets[i] = i * 10;
    } else {
        // Every other label, a quarter span apart.
        const int32_t quarter = ChartSpan / kTicksPerSecond / 3;
        // Slots 0, 2, 4 and 6 get 0, 10, 20 and 30 s at span 150, or 0, 5, 10 and 15 s at span 75;
        // the odd slots stay empty.
        for (int32_t i = 0; i < 4; ++i) offsets[i * 2] = i * quarter;
    }
    return offsets;
}

std::string TProgramChart::LabelText(int32_t i) const {
    const auto offsets = LabelOffsets();
    if (i < 0 || i >= kTimeLabels || !offsets[i]) return {};
    return FormatMinSec(ChartTop / kTicksPerSecond + *offsets[i]);
}

std::string FormatMinSec(int32_t seconds) {
    const int32_t s = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

// A tick is 15 frames and a minute 300 ticks: playTime 437 becomes 1 min, 27 s, frame 30. Negative
// times count as 0.
uint32_t CdPositionOf(int32_t track, int32_t playTime) {
    const int32_t t = std::max(0, playTime);
    return platform::cdaudio::PackTmsf(static_cast<uint32_t>(track), static_cast<uint32_t>(t / 300),
                                       static_cast<uint32_t>(t / 5 % 60),
                                       static_cast<uint32_t>(t % 5 * 15));
}

int32_t BurnFrameOf(int32_t entryTime, int32_t position) {
    if (position < entryTime || position > entryTime + kBurnFrames) return 0;
    // The last tick of the range would give 6, so the clamp holds frame 5 for one tick more.
    return std::clamp(position - entryTime + 1, 1, kBurnFrames);
}

bool InBurnWindow(int32_t entryTime, int32_t position, bool winding) {
    if (winding) return position >= entryTime - 10 && position <= entryTime + 20;
    return position >= entryTime - 1 && position < entryTime + 7;
}

bool BurnEnded(int32_t entryTime, int32_t position) {
    return position < entryTime || position >= entryTime + 6;
}

}  // namespace screens
