// Reading the set-piece graph files: the fields of a good file, every way a file can be short or
// damaged, and the file found by its number under "data" of the current directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Fs.hpp"
#include "simulation/setpiece/SetPieceGraph.hpp"
#include "simulation/setpiece/SetPieceShow.hpp"
#include "tests/support/SetPieceGraph.hpp"

namespace {

namespace fs = std::filesystem;
using namespace simulation;
using GraphBytes = lumivar_test::Bytes;
using setpiece_test::SmallGraphBlock;

// A shell body with two placed stars.
struct Body {
    // The pointers run from `body` through `placements` into `stars` of the same object, so a
    // copied Body would still point at the original's members. Use it where it was built.
    Hoshibako stars[2]{};
    Sorbelhoshi placements[2]{};
    Hoshibako body{};
    Body() {
        for (int i = 0; i < 2; ++i) placements[i].pHoshibako = &stars[i];
        // This count is the bound for a vertex's star index: with 2 placements, only 0 and 1 name
        // a star.
        body.numberHoshi = 2;
        body.pSorbelhoshi = placements;
    }
};

TEST(GraphRead, SmallGraphGivesVerticesFusesTimesAndStars) {
    Body b;
    SetPieceGraph g;
    // The second value is the launch time. It is added to each timed vertex: the last vertex has
    // an offset of 500, so 1000 gives 1500 here, and the launch at -200 further down gives 300.
    const GraphPlacement at{&b.body, 1000, -50, 7};
    ASSERT_EQ(g.Parse(SmallGraphBlock(), at), GraphLoad::Loaded);
    ASSERT_EQ(g.vertices().size(), 4u);
    struct Expect {
        int32_t x, y, t;
        bool done;
    };
    // A vertex waiting for its fuse starts as not done, while one that can never be lit counts as
    // done from the start, so it does not hold up the end of the show.
    const Expect expected[4] = {{50, 107, 1000, false},
                                {150, 107, kLitByFuse, false},
                                {250, 307, kNeverLit, true},
                                {450, 107, 1500, false}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SetPieceVertex& v = g.vertices()[i];
        EXPECT_EQ(v.x, expected[i].x);
        EXPECT_EQ(v.y, expected[i].y);
        EXPECT_EQ(v.ignitionTime, expected[i].t);
        EXPECT_EQ(v.done, expected[i].done);
        // The address is compared, not the contents: a vertex points at the shell body's own star,
        // so the body must outlive the graph.
        EXPECT_EQ(v.star, &b.stars[0]);
    }
    ASSERT_EQ(g.fuses().size(), 1u);
    const SetPieceFuse& f = g.fuses()[0];
    EXPECT_EQ(f.end1, 1);
    EXPECT_EQ(f.end2, 0);
    EXPECT_EQ(f.length, 100);
    // The direction runs from end2 to end1: 150 - 50 = 100 across and 107 - 107 = 0 down, which
    // also gives the length of 100.
    EXPECT_EQ(f.dx, 100);
    EXPECT_EQ(f.dy, 0);
    EXPECT_EQ(f.speed, 44);
    EXPECT_EQ(f.state, FuseState::Idle);
    // Both ends list the fuse by its index in `fuses()`. The braces matter: they make a vector
    // holding one 0, where parentheses would make an empty one.
    EXPECT_EQ(g.vertices()[0].fuses, std::vector<int32_t>{0});
    EXPECT_EQ(g.vertices()[1].fuses, std::vector<int32_t>{0});
    EXPECT_TRUE(g.vertices()[3].fuses.empty());

    // A launch before the show's start (programmes allow it): times that fall before the start
    // light at once rather than never, which would keep the show from ending.
    ASSERT_EQ(g.Parse(SmallGraphBlock(), {nullptr, -200, 0, 0}), GraphLoad::Loaded);
    // Parsing again replaces the earlier vertices. Here 0 - 200 is raised to 0, while the last
    // vertex keeps its 500 - 200 = 300.
    EXPECT_EQ(g.vertices()[0].ignitionTime, 0);
    EXPECT_EQ(g.vertices()[3].ignitionTime, 300);
}

TEST(GraphRead, StarIndicesOutsideTheBodyMeanNoStar) {
    Body b;
    GraphBytes bytes;
    // The indices sit on both sides of the valid range 0 to 1: -1 just below, 2 just past it, and
    // then the largest int32_t. A bad index costs the vertex its star but does not reject the
    // file.
    bytes.ascii("shikake1").i32(4).vertex(0, 0, 0, -1).vertex(0, 0, 0, 1).vertex(0, 0, 0, 2);
    bytes.vertex(0, 0, 0, 0x7FFFFFFF).i32(0);
    SetPieceGraph g;
    ASSERT_EQ(g.Parse(bytes.v, {&b.body, 0, 0, 0}), GraphLoad::Loaded);
    EXPECT_EQ(g.vertices()[0].star, nullptr);
    EXPECT_EQ(g.vertices()[1].star, &b.stars[1]);
    EXPECT_EQ(g.vertices()[2].star, nullptr);
    EXPECT_EQ(g.vertices()[3].star, nullptr);
    // A launch without a shell record: no vertex has a star.
    ASSERT_EQ(g.Parse(bytes.v, {nullptr, 0, 0, 0}), GraphLoad::Loaded);
    EXPECT_EQ(g.vertices()[1].star, nullptr);
}

TEST(GraphRead, DamagedFilesLeaveTheSetPieceEmpty) {
    // Builds a good tag and two good vertices, then lets `edit` append the fuse part, so that part
    // alone decides the result of such a case.
    auto with = [](auto edit) {
        GraphBytes b;
        b.ascii("shikake1").i32(2).vertex(0, 0, 0).vertex(10, 0, -1);
        edit(b);
        return b.v;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        GraphLoad result;
    };
    // Counts are tried against the bytes that follow, fuse ends against the two vertices (0 and 1
    // are valid), and fuse types just outside 1 to 3. A nonzero fifth word in a vertex record
    // gives WrongVersion, not Empty.
    const std::vector<Case> cases = {
        {"another tag", GraphBytes{}.ascii("shikake2").i32(0).i32(0).v, GraphLoad::Empty},
        {"empty file", {}, GraphLoad::Empty},
        {"more vertices than bytes", GraphBytes{}.ascii("shikake1").i32(3).vertex(0, 0, 0).v,
         GraphLoad::Empty},
        {"huge vertex count", GraphBytes{}.ascii("shikake1").i32(0x7FFFFFFF).v, GraphLoad::Empty},
        {"negative vertex count", GraphBytes{}.ascii("shikake1").i32(-1).v, GraphLoad::Empty},
        {"no fuse count", with([](GraphBytes&) {}), GraphLoad::Empty},
        {"more fuses than bytes", with([](GraphBytes& b) { b.i32(2).fuse(0, 1, 1); }),
         GraphLoad::Empty},
        {"fuse end out of range", with([](GraphBytes& b) { b.i32(1).fuse(0, 2, 1); }),
         GraphLoad::Empty},
        {"negative fuse end", with([](GraphBytes& b) { b.i32(1).fuse(-1, 1, 1); }),
         GraphLoad::Empty},
        {"fuse type 0", with([](GraphBytes& b) { b.i32(1).fuse(0, 1, 0); }), GraphLoad::Empty},
        {"fuse type 4", with([](GraphBytes& b) { b.i32(1).fuse(0, 1, 4); }), GraphLoad::Empty},
        {"vertex far off the plane",
         GraphBytes{}.ascii("shikake1").i32(1).vertex(1 << 30, 0, 0).i32(0).v, GraphLoad::Empty},
        {"check word of another version",
         GraphBytes{}.ascii("shikake1").i32(2).vertex(0, 0, 0).i32s({0, 0, 0, 0, 1}).i32(0).v,
         GraphLoad::WrongVersion},
        {"no trailer needed", with([](GraphBytes& b) { b.i32(1).fuse(0, 1, 3); }),
         GraphLoad::Loaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPieceGraph g;
        EXPECT_EQ(g.Parse(c.bytes, {}), c.result);
        // Several cases fail only after good vertices have been read, such as fuse type 4, so this
        // proves that a failed parse keeps no partial graph.
        if (c.result != GraphLoad::Loaded) {
            EXPECT_TRUE(g.vertices().empty());
            EXPECT_TRUE(g.fuses().empty());
        }
    }
    // Every cut of a good file reads as empty or as the part before the fuse records' end.
    const std::vector<uint8_t> full = SmallGraphBlock();
    for (size_t n = 0; n < full.size(); ++n) {
        SetPieceGraph g;
        const std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<long>(n));
        const GraphLoad r = g.Parse(cut, {});
        // The last 4 bytes are the trailer, which may be cut or missing. A cut at size - 4 still
        // loads, while one at size - 5 takes a byte from the last fuse record and gives Empty.
        EXPECT_EQ(r, n >= full.size() - 4 ? GraphLoad::Loaded : GraphLoad::Empty) << n;
    }
}

class GraphFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders. Tests within one process share the name, so leftovers are removed first.
        folder = fs::temp_directory_path() / ("lumivar_setpiece_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // The error_code overload keeps a failed clean-up from throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

TEST_F(GraphFileTest, FileOfTheNumberUnderDataOfTheCurrentFolder) {
    // The capitals differ from the lower-case names in the next test, so the lookup must ignore
    // case even on a file system that does not.
    setpiece_test::WriteFile(folder / "Data" / "SHIKAKE12.tmp", SmallGraphBlock());
    // This must be a named local: a temporary would be destroyed before Load runs.
    const platform::fs::ScopedCurrentDirectory here(folder);
    ASSERT_TRUE(here.ok());
    SetPieceGraph g;
    EXPECT_EQ(g.Load(12, {}), GraphLoad::Loaded);
    EXPECT_EQ(g.vertices().size(), 4u);
    // A missing file reads as Empty and also drops the four vertices loaded just before.
    EXPECT_EQ(g.Load(13, {}), GraphLoad::Empty);
    EXPECT_TRUE(g.vertices().empty());
}

TEST_F(GraphFileTest, ShowBuildsOneSlotPerSetPieceLaunchAndStopsAtAWrongVersion) {
    setpiece_test::WriteFile(folder / "data" / "shikake1.tmp", SmallGraphBlock());
    // The fuse count is left out as well, yet the version error is still reported, because the
    // vertex's check word is judged first.
    setpiece_test::WriteFile(folder / "data" / "shikake2.tmp",
                             GraphBytes{}.ascii("shikake1").i32(1).i32s({0, 0, 0, 0, 9}).v);
    const platform::fs::ScopedCurrentDirectory here(folder);
    ASSERT_TRUE(here.ok());

    struct NoEffects final : SetPieceEffects {
        void FuseSpark(int32_t, int32_t) override {}
        void IgniteStar(Hoshibako&, int32_t, int32_t) override {}
    } effects;
    int errors = 0;
    SetPieceShow show(effects, [&] { ++errors; });
    EXPECT_TRUE(show.IsFinished());  // no slots

    tagSorbel launches[4]{};
    launches[0].shikakeNo = 0;  // a shell
    launches[1].shikakeNo = 1;
    launches[1].x = 100;
    launches[2].shikakeNo = 7;  // no such file: an empty set piece
    launches[3].shikakeNo = 2;
    ShowEntry entry;
    entry.pLaunch = launches;
    // Leaves out the fourth launch, whose file has the wrong version, until the second Build.
    entry.numberLaunch = 3;
    show.Build(entry, 0);
    // The shell gets no slot, so slot 0 belongs to launch 1 and slot 1 to launch 2. Slot numbers
    // are not launch numbers.
    ASSERT_EQ(show.slots().size(), 2u);
    EXPECT_EQ(show.slots()[0].graph().vertices()[0].x, 150);
    EXPECT_TRUE(show.slots()[1].finished());
    // One finished slot is not enough: slot 0 still has vertices to burn.
    EXPECT_FALSE(show.IsFinished());
    EXPECT_EQ(errors, 0);

    entry.numberLaunch = 4;
    show.Build(entry, 0);
    EXPECT_EQ(errors, 1);
    // Build starts afresh, giving 3 slots rather than 2 + 3. The launch with the wrong version
    // still gets a slot, with an empty graph.
    ASSERT_EQ(show.slots().size(), 3u);
    EXPECT_TRUE(show.slots()[2].graph().vertices().empty());
    show.Clear();
    EXPECT_TRUE(show.slots().empty());
    EXPECT_TRUE(show.IsFinished());

    ShowRequest request;
    request.pEntry = &entry;
    request.numberEntry = 1;
    EXPECT_TRUE(RequestHasSetPieces(&request));
    // Only the shell launch is counted now, so the set pieces further along the array must not be
    // seen.
    entry.numberLaunch = 1;
    EXPECT_FALSE(RequestHasSetPieces(&request));
    EXPECT_FALSE(RequestHasSetPieces(nullptr));
}

}  // namespace
