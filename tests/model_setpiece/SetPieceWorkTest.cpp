/*
 * Exercises the workshop's editable set piece: its view, its zoom steps, the star list that
 * follows the vertices, and the drawing. Stars are added at screen points, which the view turns
 * into model points, and the fire times and fuse colours follow from the distances between those.
 * The drawing tests fill the graph directly in model coordinates and read single pixels of the
 * work bitmap. One fixture supplies the user, free mode and a fresh work object for each test.
 */
#include <gtest/gtest.h>

#include "model/setpiece/ShikakeSorbelWork.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/media/Bmp.hpp"
#include "tests/model_setpiece/SetPieceFixtures.hpp"
#include "tests/support/ModelTestFolder.hpp"

using model::TPoint;
using model::TRect;
using model::TShikakeSorbelWork;

namespace {

class SetPieceWork : public ModelFolderTest {
  protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        MakeUser("tester");
        model::SetGameMode(model::TGameMode::Free);
    }
    TShikakeSorbelWork work;
};

TEST_F(SetPieceWork, ScreenPointsMapThroughTheView) {
    // The two mappings are not exact inverses: model y 240 shows at 144, and 144 maps back to 239.
    // A point converted both ways may come back one unit off.
    EXPECT_EQ(work.ScreenToModel({193, 144}), (TPoint{320, 239}));
    EXPECT_EQ(work.ModelToScreen({320, 240}), (TPoint{193, 144}));
    work.SetRect({0, 0, 236, 192});
    EXPECT_EQ(work.ScreenToModel({193, 144}), (TPoint{118, 95}));
    work.SetRect({100, 50, 336, 242});
    EXPECT_EQ(work.ScreenToModel({0, 0}), (TPoint{100, 50}));
}

TEST_F(SetPieceWork, ZoomSteps) {
    // One step divides both sides by 1.4 and rounds: 640 / 1.4 = 457 and 480 / 1.4 = 343, then 326
    // and 245. A refused step returns false and leaves the view as it was.
    EXPECT_TRUE(work.ShrinkDrawRect());
    EXPECT_EQ(work.GetRect(), (TRect{0, 0, 457, 343}));
    EXPECT_TRUE(work.ShrinkDrawRect());
    EXPECT_EQ(work.GetRect(), (TRect{0, 0, 326, 245}));
    EXPECT_FALSE(work.ShrinkDrawRect());  // 233 × 175 is below the minimum view
    EXPECT_EQ(work.GetRect(), (TRect{0, 0, 326, 245}));

    work.SetRect({0, 0, 457, 343});
    EXPECT_TRUE(work.ExpandDrawRect());
    EXPECT_EQ(work.GetRect(), (TRect{0, 0, 640, 480}));
    EXPECT_FALSE(work.ExpandDrawRect());
    EXPECT_EQ(work.GetRect(), (TRect{0, 0, 640, 480}));

    // The view of 240 × 180 grows by 1.4 to 336 × 252. It may not pass the edge at 640 × 480, so
    // its corner moves back to 640 - 336 = 304 and 480 - 252 = 228.
    work.SetRect({400, 300, 640, 480});
    EXPECT_TRUE(work.ExpandDrawRect());
    EXPECT_EQ(work.GetRect(), (TRect{304, 228, 640, 480}));
}

TEST_F(SetPieceWork, StarListFollowsTheVertices) {
    EXPECT_EQ(work.Undo(), nullptr);
    EXPECT_EQ(work.VertexCount(), 0);

    const auto v0 = work.AddStar(-1, setpiece::Kake(300, "赤星"), 0, 0, 2);
    // An equal star raises the count of the entry already there. Screen x 193 is model x 320,
    // which gives the fuse length used below.
    const auto v1 = work.AddStar(v0, setpiece::Kake(300, "赤星"), 193, 0, 2);
    ASSERT_EQ(work.stars.size(), 1u);
    EXPECT_EQ(work.stars[0]->count, 2);
    EXPECT_EQ(work.GetVertexStar(v1), work.stars[0]->star);
    EXPECT_TRUE(work.isSetChakkaten(v0));
    EXPECT_EQ(work.GetFireTime(v1), 320 / 22);
    EXPECT_EQ(work.GetSideNo(v1, v0), 0);

    const auto v2 = work.AddStar(-1, setpiece::Kake(301, "青星"), 0, 200, 1);
    EXPECT_EQ(work.stars.size(), 2u);
    EXPECT_FALSE(work.AllVerticesLit());
    (void)work.LinkVertex(v2, v0, 3);
    EXPECT_TRUE(work.IsModified());
    // AllVerticesLit recalculates the fire times before it answers, which is also what clears the
    // modified flag set by linking.
    EXPECT_TRUE(work.AllVerticesLit());
    EXPECT_FALSE(work.IsModified());

    // Deleting renumbers: the vertex of v2 becomes number 1, so v1 and v2 no longer name what they
    // did. Undo then takes the vertex with the highest number, the one with star 301.
    auto taken = work.DeleteVertex(v1);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->id, 300);
    EXPECT_EQ(work.stars[0]->count, 1);
    auto last = work.Undo();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->id, 301);
    EXPECT_EQ(work.VertexCount(), 1);
    EXPECT_EQ(work.stars.size(), 1u);  // the used-up entry went
}

TEST_F(SetPieceWork, FusesAreColouredByFireTime) {
    // Colours are written blue, green, red from the high byte down, so 0x0000FF is red. The limit
    // 120 (4 s) still belongs to the orange step; red begins at 121.
    EXPECT_EQ(model::FireTimeColour(model::kNoFireTime), 0x7F7F7Fu);
    EXPECT_EQ(model::FireTimeColour(121), 0x0000FFu);
    EXPECT_EQ(model::FireTimeColour(120), 0x007FFFu);
    EXPECT_EQ(model::FireTimeColour(90), 0x00FFFFu);
    EXPECT_EQ(model::FireTimeColour(60), 0x7FFFFFu);
    EXPECT_EQ(model::FireTimeColour(30), 0xFFFFFFu);

    // Lit end to unlit end: red; two unlit ends: grey. Points chosen off the grid lines.
    model::TShikakeData& g = work.Graph();
    (void)g.AddVertex(-1, 100, 100, 2);
    (void)g.AddVertex(-1, 300, 100, 2);
    (void)g.AddVertex(-1, 100, 300, 2);
    (void)g.AddVertex(-1, 300, 300, 2);
    (void)g.addSide(0, 1);
    g.Side(0).type = 2;
    (void)g.addSide(2, 3);
    g.Side(1).type = 2;
    // Drawing goes by the fire times as they stand. After a recalculation vertex 1 would burn at
    // 200 / 22 = 9, and its fuse would be far from red.
    work.Draw();
    EXPECT_EQ(work.WorkBitmap().pixel(210, 100), qRgb(255, 0, 0));
    EXPECT_EQ(work.WorkBitmap().pixel(210, 300), qRgb(127, 127, 127));
    EXPECT_EQ(work.WorkBitmap().pixel(210, 210), qRgb(0, 0, 0));
}

// An ignition point shows the fire picture of the program's parts folder over its vertex, and a
// picture replaced on disk is the one shown at the next drawing.
TEST_F(SetPieceWork, IgnitionPointsShowTheFirePictureOnDisk) {
    const auto folder = model::ExeFolder / "DATA" / "BMP" / "Buhin";
    std::filesystem::create_directories(folder);
    // The assertion inside ends the lambda alone, so after a failed save the test goes on to the
    // drawing checks.
    const auto writeFire = [&](int32_t side, platform::display::Rgb colour) {
        platform::gdi::Bitmap8 b;
        b.width = side;
        b.height = side;
        b.palette[1] = colour;
        b.colours = 2;
        b.pixels.assign(static_cast<size_t>(side * side), 1);
        ASSERT_TRUE(platform::gdi::SaveBmp8(folder / "cu_Fire.bmp", b));
    };
    model::TShikakeData& g = work.Graph();
    const auto v = g.AddVertex(-1, 100, 100, 2);  // off the grid lines
    ASSERT_TRUE(g.IsChakkaten(v));

    writeFire(9, {255, 0, 0});
    work.Draw();
    const QRgb red = work.WorkBitmap().pixel(100, 100);
    EXPECT_GT(qRed(red), 0);
    EXPECT_EQ(qGreen(red), 0);
    // A second drawing starts afresh: the picture must not add up over the previous one.
    work.Draw();
    EXPECT_EQ(work.WorkBitmap().pixel(100, 100), red);

    writeFire(11, {0, 255, 0});
    work.Draw();
    const QRgb green = work.WorkBitmap().pixel(100, 100);
    EXPECT_EQ(qRed(green), 0);
    EXPECT_GT(qGreen(green), 0);
    // Centred on the vertex, a picture 9 wide reaches 4 pixels to each side and one 11 wide
    // reaches 5, so x = 105 is covered by the new picture alone.
    EXPECT_EQ(qGreen(work.WorkBitmap().pixel(105, 100)), qGreen(green));  // the larger picture
}

}  // namespace
