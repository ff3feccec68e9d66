#include <gtest/gtest.h>

#include <vector>

#include "model/setpiece/ShikakeData.hpp"

using model::kNoFireTime;
using model::TShikakeData;
using model::TVertexNo;

namespace {

constexpr int32_t kSlow = 1;
constexpr int32_t kMedium = 2;
constexpr int32_t kFast = 3;

// Vertices at the given points, none lit.
TShikakeData Points(std::initializer_list<std::pair<int32_t, int32_t>> points) {
    TShikakeData g;
    for (const auto& [x, y] : points) (void)g.AddVertexAt(x, y);
    return g;
}

TEST(FuseGraph, FirstVertexIsIgnitionPointAtZero) {
    TShikakeData g;
    g.SetModified(true);
    const TVertexNo v = g.AddVertex(-1, 10, 20, kMedium);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(g.Getchakkaten(0), 0);
    EXPECT_EQ(g.GetFireTime(0), 0);
    EXPECT_EQ(g.Vertex(0).predecessor, kNoFireTime);
    EXPECT_FALSE(g.IsModified());
    // A second vertex without a predecessor is neither lit nor reached.
    const TVertexNo w = g.AddVertex(-1, 50, 50, kMedium);
    EXPECT_FALSE(g.IsChakkaten(w));
    EXPECT_FALSE(g.HasFireTime(w));
    EXPECT_EQ(g.Vertex(w).predecessor, kNoFireTime);
}

TEST(FuseGraph, FuseSpeedGivesFireTime) {
    // Length 220: medium (22 units per 1/30 s) burns in 10, slow (5) in 44, fast (39) in 5.
    for (const auto& [type, expected] : {std::pair{kMedium, 10}, {kSlow, 44}, {kFast, 5}}) {
        TShikakeData g;
        (void)g.AddVertex(-1, 100, 100, type);
        const TVertexNo v = g.AddVertex(0, 320, 100, type);
        EXPECT_EQ(g.GetFireTime(v), expected) << "type " << type;
        EXPECT_EQ(g.Vertex(v).predecessor, 0);
        g.SetAllFireTime();
        EXPECT_EQ(g.GetFireTime(v), expected) << "type " << type;
    }
}

TEST(FuseGraph, CycleShortestTimeWinsAndUnreachableStayUnlit) {
    // 0 ─fast─ 1 ─fast─ 4 ─fast─ 2 ─medium─ 3, and 0 ─slow─ 2 directly: fire first reaches 2 by
    // the slow fuse (40) and passes it on to 3, then the fast way (15) improves 2 and 3 again.
    // 5 and 6 are joined to each other only.
    TShikakeData g =
        Points({{0, 0}, {200, 0}, {0, 200}, {0, 240}, {200, 200}, {600, 400}, {600, 440}});
    const std::vector<std::tuple<int, int, int>> sides = {
        {0, 1, kFast}, {0, 2, kSlow}, {1, 4, kFast}, {4, 2, kFast}, {2, 3, kMedium}, {5, 6, kFast}};
    for (const auto& [a, b, type] : sides) (void)g.LinkVertex(a, b, type);
    g.SetChakkaten(0, 0);
    g.SetAllFireTime();

    const std::vector<int32_t> times = {0, 5, 15, 16, 10, kNoFireTime, kNoFireTime};
    const std::vector<int32_t> from = {0, 0, 4, 2, 1, kNoFireTime, kNoFireTime};
    for (TVertexNo v = 0; v < g.VertexCount(); ++v) {
        EXPECT_EQ(g.GetFireTime(v), times[v]) << "vertex " << v;
        EXPECT_EQ(g.Vertex(v).predecessor, from[v]) << "vertex " << v;
    }
    EXPECT_EQ(kNoFireTime, 0xFFFF0);
    EXPECT_FALSE(g.HasFireTime(5));
    EXPECT_TRUE(g.IsModified());  // the recalculation leaves the flag to the work object
}

TEST(FuseGraph, TwoIgnitionPointsAndZeroTimeRing) {
    // A ring of fuses shorter than one time unit: every vertex of it burns at once, and the
    // calculation ends.
    TShikakeData g = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {400, 0}});
    for (const auto& [a, b] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 0}}) {
        (void)g.LinkVertex(a, b, kFast);
    }
    (void)g.LinkVertex(2, 4, kSlow);  // length 390ish: 78
    g.SetChakkaten(2, 30);
    g.SetChakkaten(4, 60);  // lit by hand before the fuse from 2 arrives (108)
    g.SetAllFireTime();
    for (TVertexNo v = 0; v < 4; ++v) EXPECT_EQ(g.GetFireTime(v), 30) << v;
    EXPECT_EQ(g.GetFireTime(4), 60);
    EXPECT_EQ(g.Vertex(4).predecessor, 4);
}

TEST(FuseGraph, TimesPastTheLastBecomeNone) {
    TShikakeData g = Points({{0, 0}, {220, 0}});
    (void)g.LinkVertex(0, 1, kMedium);
    g.SetChakkaten(0, model::kLastFireTime - 5);
    g.SetAllFireTime();
    EXPECT_EQ(g.GetFireTime(1), kNoFireTime);
    // -1 and -2 stand for "no ignition time".
    g.SetChakkaten(0, -2);
    EXPECT_FALSE(g.IsChakkaten(0));
    g.SetAllFireTime();
    EXPECT_FALSE(g.HasFireTime(0));
}

TEST(FuseGraph, EditingRules) {
    TShikakeData g = Points({{0, 0}, {15, 0}, {300, 300}});
    EXPECT_EQ(g.HitVertex(10, 0), 1);  // both within 20: the higher number
    EXPECT_EQ(g.HitVertex(-20, 0), 0);
    EXPECT_EQ(g.HitVertex(100, 100), -1);
    EXPECT_EQ(g.FindSide(0, 1), -1);  // no side at all

    EXPECT_EQ(g.LinkVertex(2, 0, kSlow), 0);
    EXPECT_EQ(g.LinkVertex(0, 2, kFast), 2);  // already joined: only the type changes
    EXPECT_EQ(g.SideCount(), 1);
    EXPECT_EQ(g.GetSideType(0), kFast);
    (void)g.LinkVertex(1, 1, kSlow);  // never a side to itself
    EXPECT_EQ(g.SideCount(), 1);
    EXPECT_TRUE(g.IsLinked(1, 1));
    EXPECT_EQ(g.SideEnds(0), std::make_pair(0, 2));
    EXPECT_EQ(g.Side(0).length, 424);  // 424.26 rounded
    EXPECT_EQ(g.Side(0).dx, 300);

    EXPECT_EQ(g.MoveVertex(2, 0, 100), 2);
    EXPECT_EQ(g.Side(0).length, 100);
    EXPECT_EQ(g.Side(0).dx, 0);
    EXPECT_EQ(g.MoveVertex(3, 0, 0), model::kMoveFailed);
    EXPECT_FALSE(g.DeleteVertex(7));
    EXPECT_FALSE(g.RemoveSide(1));
}

TEST(FuseGraph, DeletingRenumbersVerticesAndSides) {
    TShikakeData g = Points({{0, 0}, {40, 0}, {80, 0}, {120, 0}, {160, 0}});
    (void)g.LinkVertex(0, 1, kSlow);  // side 0
    (void)g.LinkVertex(1, 2, kSlow);  // side 1, goes with vertex 2
    (void)g.LinkVertex(3, 4, kMedium);
    (void)g.LinkVertex(1, 4, kFast);
    g.SetModified(false);
    ASSERT_TRUE(g.DeleteVertex(2));
    EXPECT_TRUE(g.IsModified());
    ASSERT_EQ(g.VertexCount(), 4);
    ASSERT_EQ(g.SideCount(), 3);
    EXPECT_EQ(g.Vertex(2).X, 120);
    EXPECT_EQ(g.Vertex(3).X, 160);
    EXPECT_EQ(g.SideEnds(1), std::make_pair(2, 3));
    EXPECT_EQ(g.GetSideType(1), kMedium);
    EXPECT_EQ(g.SideEnds(2), std::make_pair(1, 3));
    EXPECT_EQ(g.SidesOf(1), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(g.Neighbours(3), (std::vector<TVertexNo>{2, 1}));
    EXPECT_EQ(g.Degree(3), 2);
    EXPECT_EQ(g.FindSide(3, 1), 2);
}

}  // namespace
