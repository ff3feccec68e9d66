#include <gtest/gtest.h>

#include "model/pictures/Raster.hpp"
#include "model/pictures/TransparentDraw.hpp"
#include "tests/model_pictures/PictureFixtures.hpp"

using namespace pictures;

namespace {

// A red ring on white with a white hole in the middle: the hole is not joined to a corner.
QImage Ring() { return FromRows({".....", ".rrr.", ".r.r.", ".rrr.", "....."}); }

}  // namespace

TEST(TransparentDraw, CornerRegionsShowTheTargetAndInnerWhiteIsDrawn) {
    QImage target(7, 7, QImage::Format_RGB32);
    target.fill(kBlue);
    model::BlitTransparent(target, QPoint(1, 1), Ring());

    EXPECT_EQ(target.pixel(1, 1), kBlue);   // corner region: target shows through
    EXPECT_EQ(target.pixel(2, 2), kRed);    // the ring
    EXPECT_EQ(target.pixel(3, 3), kWhite);  // inner white, not joined to a corner
    EXPECT_EQ(target.pixel(5, 5), kBlue);
    EXPECT_EQ(target.pixel(0, 0), kBlue);  // outside the picture untouched
}

TEST(TransparentDraw, CentredAndClippedAtTheTargetsEdge) {
    QImage target(4, 4, QImage::Format_RGB32);
    target.fill(kBlue);
    model::BlitTransparentCentred(target, QPoint(0, 0), Ring());  // top-left at (-2, -2)
    EXPECT_EQ(target.pixel(0, 0), kWhite);                        // the hole
    EXPECT_EQ(target.pixel(1, 1), kRed);
    EXPECT_EQ(target.pixel(2, 2), kBlue);
    EXPECT_EQ(target.pixel(3, 3), kBlue);
}

TEST(TransparentDraw, ACornerColourOtherThanWhiteTintsTheTarget) {
    QImage picture = FromRows({"gg", "gr"});
    QImage target(2, 2, QImage::Format_RGB32);
    target.fill(qRgb(0xFF, 0xFF, 0x00));
    model::BlitTransparent(target, QPoint(0, 0), picture);
    // The grey region (joined to three corners) ANDs the target: 0xFFFF00 & 0x808080.
    EXPECT_EQ(target.pixel(0, 0), qRgb(0x80, 0x80, 0x00));
    EXPECT_EQ(target.pixel(1, 1), qRgb(0xFF, 0x00, 0x00));  // the red corner region tints red
}

TEST(TransparentDraw, CornerMaskFloodFillsTheFourCorners) {
    // Two separate white corner areas split by a blue bar; a white island in the middle.
    const QImage picture = FromRows({"..b..", "..b..", "bb.bb", "..b..", "..b.."});
    const QImage mask = model::CornerMask(picture);
    ASSERT_EQ(mask.format(), QImage::Format_RGB32);
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(4, 0), QPoint(0, 4), QPoint(4, 4)}) {
        EXPECT_EQ(mask.pixel(p), kBlack) << p.x() << "," << p.y();
    }
    EXPECT_EQ(mask.pixel(2, 2), kWhite);  // the island is no corner region
    EXPECT_EQ(mask.pixel(2, 0), kBlue);
}

TEST(TransparentDraw, PaintWhiteCornersOnlyFromWhiteCorners) {
    QImage image = FromRows({"..r", ".rr", "rr."}).convertToFormat(QImage::Format_RGB32);
    model::PaintWhiteCorners(image, kGrey, kWhite);
    EXPECT_EQ(image.pixel(0, 0), kGrey);
    EXPECT_EQ(image.pixel(1, 0), kGrey);
    EXPECT_EQ(image.pixel(2, 2), kGrey);
    EXPECT_EQ(image.pixel(2, 0), kRed);
}

TEST(Raster, OperationsOnIndicesAndOnColours) {
    QImage a = FromRows({"r"});
    const QImage b = FromRows({"b"});
    model::RasterBlit(a, QPoint(0, 0), b, model::Rop::Or);
    EXPECT_EQ(a.pixelIndex(0, 0), 3);  // indices 1 | 2
    model::RasterBlit(a, QPoint(0, 0), b, model::Rop::Xor);
    EXPECT_EQ(a.pixelIndex(0, 0), 1);

    QImage rgb(1, 1, QImage::Format_RGB32);
    rgb.fill(kWhite);
    model::RasterBlit(rgb, QPoint(0, 0), b, model::Rop::And);  // through b's palette
    EXPECT_EQ(rgb.pixel(0, 0), kBlue);
    model::RasterBlit(rgb, QPoint(5, 5), b, model::Rop::Copy);  // wholly outside: nothing
    EXPECT_EQ(rgb.pixel(0, 0), kBlue);
}
