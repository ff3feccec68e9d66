// The arithmetic the shell workshops share: the ring scroll bar, the volume gauge and the
// capacities, the pokamono's chamber, and the random points of the fills.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/common/MainRandom.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/shells/SorbelTama.hpp"
#include "screens/shellworkshops/RingScroll.hpp"
#include "screens/shellworkshops/VolumeFill.hpp"
#include "screens/shellworkshops/VolumeGauge.hpp"

namespace {

using screens::TRingScroll;
using screens::TVolumeGauge;

TEST(RingScroll, MarkerRingAndLabelsFollowThePosition) {
    struct Case {
        int32_t position, minimum, maximum, markerLeft;
    };
    // position × 40 div (max - min) + 22, and 22 for an empty range.
    const std::vector<Case> cases = {
        {0, 0, 3, 22}, {1, 0, 3, 35}, {2, 0, 3, 48}, {3, 0, 3, 62},
        {1, 0, 1, 62}, {0, 0, 0, 22}, {4, 0, 6, 48},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TRingScroll::MarkerLeft(c.position, c.minimum, c.maximum), c.markerLeft)
            << c.position << " in " << c.minimum << ".." << c.maximum;
    }
    // Position 0 is the equator; position p the p-th pair, whose ring on the near side (1) is
    // even and on the far side (0) odd. A ring shows at position (ring + 1) div 2.
    EXPECT_EQ(TRingScroll::RingAt(0, 1), 0);
    EXPECT_EQ(TRingScroll::RingAt(0, 0), 0);
    EXPECT_EQ(TRingScroll::RingAt(1, 1), 2);
    EXPECT_EQ(TRingScroll::RingAt(1, 0), 1);
    EXPECT_EQ(TRingScroll::RingAt(3, 1), 6);
    EXPECT_EQ(TRingScroll::RingAt(3, 0), 5);
    for (int32_t position = 0; position <= 4; ++position) {
        for (const int32_t side : {0, 1}) {
            EXPECT_EQ(TRingScroll::PositionOf(TRingScroll::RingAt(position, side)), position);
        }
    }
    EXPECT_EQ(TRingScroll::CurrentCaption(0), "1");
    EXPECT_EQ(TRingScroll::TotalCaption(3), "/    4段");
}

TEST(VolumeGauge, ShowsPerCentOfTheCapacityAndNeverGoesBelowEmpty) {
    TVolumeGauge gauge;
    gauge.SetCapacity(1000);
    gauge.Add(333);
    EXPECT_EQ(gauge.Percent(), 33);
    gauge.Add(667);
    EXPECT_EQ(gauge.Percent(), 100);
    EXPECT_TRUE(gauge.IsFull());
    gauge.Add(150);
    EXPECT_EQ(gauge.Percent(), 115);  // a drop may overshoot; the display clamps
    gauge.Subtract(2000);
    EXPECT_EQ(gauge.Volume(), 0);
    EXPECT_FALSE(gauge.IsFull());
}

TEST(VolumeGauge, AShellWithoutCapacityIsFullInsteadOfDividingByZero) {
    TVolumeGauge gauge;
    gauge.SetCapacity(0);
    gauge.Add(10);
    EXPECT_EQ(gauge.Percent(), 100);
    EXPECT_TRUE(gauge.IsFull());
}

TEST(VolumeGauge, CapacitiesOfThePokamonoAndTheThrowOutTube) {
    // r × r × r div 10 over the drawing radius.
    EXPECT_EQ(screens::PokamonoCapacity(145), 304862);
    EXPECT_EQ(screens::PokamonoCapacity(54), 15746);
    struct Case {
        int32_t size, capacity;
    };
    // Trunc(h × (w div 2) × 220 × π / 2 / 29) over the tube's drawing rect.
    for (const Case& c : {Case{5, 291951}, Case{8, 478025}, Case{10, 601515}}) {
        model::TSorbelTama tube;
        tube.SetType(model::TTamaType::Uchidashi);
        tube.SetSize(c.size);
        EXPECT_EQ(screens::ShellCapacity(tube), c.capacity) << c.size;
    }
    model::TSorbelTama poka;
    poka.SetType(model::TTamaType::Pokamono);
    poka.SetSize(8);
    EXPECT_EQ(screens::ShellCapacity(poka), 304862);
    // A size without a drawing radius has no room at all.
    poka.SetSize(4);
    EXPECT_EQ(screens::ShellCapacity(poka), 0);
}

TEST(PokamonoChamber, ThePointsOnTheEllipseCountAsOutside) {
    struct Case {
        int32_t size, a, x, y;
        bool outside;
    };
    // Size 8 (class 3): half axes a + 80 and a + 48 around (0, -97).
    // Size 3 (class 1): a + 30 and a + 18 around (0, -36); size 30 (class 4): a + 100, a + 60
    // around (0, -120).
    const std::vector<Case> cases = {
        {8, 0, 80, -97, true},   {8, 0, 79, -97, false}, {8, 0, 0, -49, true},
        {8, 0, 0, -50, false},   {8, 0, 0, -145, true},  {8, 0, 0, -144, false},
        {8, 10, 89, -97, false}, {8, 10, 90, -97, true}, {3, 5, 35, -36, true},
        {3, 5, 34, -36, false},  {30, 0, 0, -60, true},  {30, 0, 0, -61, false},
        {5, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screens::OutsideChamber(c.size, c.a, {c.x, c.y}), c.outside)
            << "size " << c.size << " a " << c.a << " at " << c.x << "," << c.y;
    }
}

TEST(RandomPoints, DiscPointsStayInTheDiscAndRectPointsInTheRect) {
    model::MainRandom::SetSeed(20240607);
    for (int i = 0; i < 2000; ++i) {
        const model::TPoint p = screens::RandomPointInDisc(37);
        ASSERT_LE(p.x * p.x + p.y * p.y, 37 * 37);
        const model::TPoint q = screens::RandomPointInRect(40, 11);
        ASSERT_GE(q.x, -20);
        ASSERT_LT(q.x, 20);
        ASSERT_GE(q.y, -5);
        ASSERT_LT(q.y, 6);
    }
    // No room: the centre, and no draw that could loop or divide by zero.
    EXPECT_EQ(screens::RandomPointInDisc(0), (model::TPoint{0, 0}));
    EXPECT_EQ(screens::RandomPointInDisc(-5), (model::TPoint{0, 0}));
    EXPECT_EQ(screens::RandomPointInRect(0, -3), (model::TPoint{0, 0}));
}

}  // namespace
