// The programme chart's arithmetic without widgets: pixels and launches both ways (truncating
// toward zero), the pick tolerance of each zoom level, zoom and scroll ranges with the timeline's
// growth, the time labels, the CD positions and the burn frames.
#include <gtest/gtest.h>

#include "screens/programmeworkshop/ProgramChart.hpp"

namespace {

using screens::ChartPixel;
using screens::ChartPoint;
using screens::TProgramChart;

TEST(ProgramChartTest, PixelsAndLaunchesConvertWithTruncationTowardZero) {
    TProgramChart chart;
    chart.Reset();
    struct Case {
        int level;
        int scroll;
        ChartPixel pixel;
        ChartPoint point;
    };
    // W = 269, H = 360; x = (px - 134) * 1000 / 269, t = top + span * py / 360.
    const Case cases[] = {
        {0, 0, {134, 0}, {0, 0}},        // the middle is 0
        {0, 0, {0, 0}, {-498, 0}},       // -134000 / 269 = -498.1 toward zero
        {0, 0, {268, 359}, {498, 299}},  // 134000 / 269 = 498.1; 300 * 359 / 360 = 299.2
        {0, 0, {133, 1}, {-3, 0}},       // -1000 / 269 = -3.7 toward zero, not -4
        {0, 3, {200, 180}, {245, 300}},  // top 150 at level 0 (step 10 s)
        {2, 0, {10, 181}, {-460, 37}},   // span 75: 75 * 181 / 360 = 37.7
        {2, 5, {10, 359}, {-460, 199}},  // top 125 at level 2 (step 5 s)
    };
    for (const Case& c : cases) {
        chart.Reset();
        chart.ApplyZoom(c.level);
        chart.SetScrollPosition(c.scroll);
        EXPECT_EQ(chart.PointAt(c.pixel.x, c.pixel.y), c.point)
            << "level " << c.level << " pixel " << c.pixel.x << "," << c.pixel.y;
    }
    // Launch to pixel: W * (x + 500) / 1000 and (t - top) * H / span, a launch above the top
    // truncating toward zero as well.
    chart.Reset();
    EXPECT_EQ(chart.PixelOf(0, 0), (ChartPixel{134, 0}));
    EXPECT_EQ(chart.PixelOf(-500, 300), (ChartPixel{0, 360}));
    EXPECT_EQ(chart.PixelOf(499, 1), (ChartPixel{268, 1}));
    chart.SetScrollPosition(1);  // top 50
    EXPECT_EQ(chart.PixelOf(0, 49).y, -1);
    EXPECT_EQ(chart.PixelOf(0, 50).y, 0);
}

TEST(ProgramChartTest, APickReachesTwentyFivePositionsAndSevenTicksDividedByTheZoom) {
    TProgramChart chart;
    struct Case {
        int level;
        int dx;
        int dt;
        bool picked;
    };
    const Case cases[] = {
        {0, 25, 7, true}, {0, 26, 0, false}, {0, 0, 8, false}, {0, -25, -7, true}, {1, 0, 3, true},
        {1, 0, 4, false}, {2, 0, 1, true},   {2, 0, 2, false}, {2, -25, -1, true},
    };
    for (const Case& c : cases) {
        chart.Reset();
        chart.ApplyZoom(c.level);
        EXPECT_EQ(chart.WithinPick(100 + c.dx, 200 + c.dt, 100, 200), c.picked)
            << "level " << c.level << " dx " << c.dx << " dt " << c.dt;
    }
}

TEST(ProgramChartTest, ZoomLevelsSetSpanStepAndScrollRange) {
    TProgramChart chart;
    chart.Reset();
    struct Expect {
        int zoom, span, step, maximum;
    };
    const Expect levels[] = {{1, 300, 10, 6}, {2, 150, 10, 9}, {4, 75, 5, 21}};
    for (int level = 0; level < 3; ++level) {
        chart.ApplyZoom(level);
        EXPECT_EQ(chart.ChartZoom, levels[level].zoom);
        EXPECT_EQ(chart.ChartSpan, levels[level].span);
        EXPECT_EQ(chart.Zoom().stepSeconds, levels[level].step);
        EXPECT_EQ(chart.ScrollMaximum(), levels[level].maximum);
    }
}

TEST(ProgramChartTest, ZoomingOutAtTheEndKeepsTheChartInsideTheTimeline) {
    TProgramChart chart;
    chart.Reset();
    chart.ApplyZoom(2);
    chart.SetScrollPosition(21);  // the last 15 s: top 525
    ASSERT_EQ(chart.ChartTop, 525);
    chart.ApplyZoom(1);  // 525 / 50 = 10 > 9: the last 30 s
    EXPECT_EQ(chart.ScrollPosition(), 9);
    EXPECT_EQ(chart.ChartTop, 450);
    chart.ApplyZoom(0);
    EXPECT_EQ(chart.ScrollPosition(), 6);
    EXPECT_EQ(chart.ChartTop, 300);
    EXPECT_EQ(chart.ChartTop + chart.ChartSpan, chart.ChartLength);
    // Zooming in keeps the top on its step.
    chart.SetScrollPosition(3);  // top 150
    chart.ApplyZoom(2);
    EXPECT_EQ(chart.ChartTop, 150);
    EXPECT_EQ(chart.ScrollPosition(), 6);
}

TEST(ProgramChartTest, ScrollingPastTheEndGrowsTheTimelineByThirtySeconds) {
    TProgramChart chart;
    chart.Reset();
    EXPECT_FALSE(chart.ScrollPastEnd());  // not at the end yet
    chart.SetScrollPosition(6);
    ASSERT_TRUE(chart.ScrollPastEnd());
    EXPECT_EQ(chart.ChartLength, 750);
    EXPECT_EQ(chart.ScrollMaximum(), 9);
    EXPECT_EQ(chart.ChartTop, 450);  // half a span on at level 0
    EXPECT_EQ(chart.ScrollPosition(), 9);
    ASSERT_TRUE(chart.ScrollPastEnd());
    EXPECT_EQ(chart.ChartLength, 900);
    chart.ApplyZoom(2);
    chart.SetScrollPosition(chart.ScrollMaximum());
    ASSERT_TRUE(chart.ScrollPastEnd());
    EXPECT_EQ(chart.ChartLength, 1050);
    EXPECT_EQ(chart.ChartTop, 900);  // a whole span at level 2
    // A reopened programme's last launch is on the timeline.
    chart.Reset();
    chart.CoverTime(899);
    EXPECT_EQ(chart.ChartLength, 900);
    chart.CoverTime(900);
    EXPECT_EQ(chart.ChartLength, 1050);
}

TEST(ProgramChartTest, PlaybackPagesTheChartAndPlacesTheTimeBar) {
    TProgramChart chart;
    chart.Reset();
    chart.FollowPlayback(299);
    EXPECT_EQ(chart.ChartTop, 0);
    EXPECT_EQ(chart.TimeBarY(299), 358);
    chart.FollowPlayback(300);
    EXPECT_EQ(chart.ChartTop, 300);
    EXPECT_EQ(chart.ScrollPosition(), 6);
    EXPECT_EQ(chart.TimeBarY(330), 36);
    chart.FollowPlayback(650);  // never past the timeline's end
    EXPECT_EQ(chart.ChartTop, 300);
    chart.FollowPlayback(100);  // rewound: a span back
    EXPECT_EQ(chart.ChartTop, 0);
    chart.ApplyZoom(2);
    chart.FollowPlayback(80);
    EXPECT_EQ(chart.ChartTop, 75);
    EXPECT_EQ(chart.ScrollPosition(), 3);
}

TEST(ProgramChartTest, TimeLabelsFollowTheSpanAndTheTop) {
    TProgramChart chart;
    chart.Reset();
    std::vector<std::string> shown;
    for (int i = 0; i < 7; ++i) shown.push_back(chart.LabelText(i));
    EXPECT_EQ(shown,
              (std::vector<std::string>{"0:00", "0:10", "0:20", "0:30", "0:40", "0:50", "1:00"}));
    chart.ApplyZoom(1);
    chart.SetScrollPosition(9);  // top 90 s
    shown.clear();
    for (int i = 0; i < 7; ++i) shown.push_back(chart.LabelText(i));
    EXPECT_EQ(shown, (std::vector<std::string>{"1:30", "", "1:40", "", "1:50", "", "2:00"}));
    chart.ApplyZoom(2);
    shown.clear();
    for (int i = 0; i < 7; ++i) shown.push_back(chart.LabelText(i));
    EXPECT_EQ(shown, (std::vector<std::string>{"1:30", "", "1:35", "", "1:40", "", "1:45"}));
    EXPECT_EQ(screens::FormatMinSec(5), "0:05");
    EXPECT_EQ(screens::FormatMinSec(750), "12:30");
}

TEST(ProgramChartTest, CdPositionsAreTrackMinutesSecondsAndFramesFromTheLowByteUp) {
    struct Case {
        int track, playTime;
        uint32_t packed;
    };
    const Case cases[] = {
        {2, 0, 0x00000002u},
        {2, 1, 0x0F000002u},             // 0.2 s = 15 frames
        {3, 5, 0x00010003u},             // 1 s
        {5, 304, 0x3C000105u},           // 1 min 0.8 s: 1:00 and 4 * 15 = 60 frames
        {19, 299 * 5 + 4, 0x3C3B0413u},  // 4:59 and 60 frames
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screens::CdPositionOf(c.track, c.playTime), c.packed)
            << "track " << c.track << " time " << c.playTime;
    }
}

TEST(ProgramChartTest, MarkersBurnForSixTicksFromTheirTime) {
    // Positions t - 1 .. t + 6: frame k = position - t + 1, the last frame held at t + 5.
    const int frames[] = {0, 1, 2, 3, 4, 5, 5, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(screens::BurnFrameOf(100, 99 + i), frames[i]) << "position " << 99 + i;
    }
    EXPECT_TRUE(screens::InBurnWindow(100, 99, false));
    EXPECT_TRUE(screens::InBurnWindow(100, 106, false));
    EXPECT_FALSE(screens::InBurnWindow(100, 107, false));
    EXPECT_TRUE(screens::InBurnWindow(100, 120, true));
    EXPECT_TRUE(screens::InBurnWindow(100, 90, true));
    EXPECT_FALSE(screens::InBurnWindow(100, 89, true));
    EXPECT_TRUE(screens::BurnEnded(100, 106));
    EXPECT_FALSE(screens::BurnEnded(100, 105));
    EXPECT_TRUE(screens::BurnEnded(100, 99));
}

}  // namespace
