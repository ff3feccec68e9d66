/*
 * Exercises the bitmap set, which splits a picture into an image and a mask so that it can be
 * drawn with index 15 transparent, and the DIB parser that feeds it. Sprites are written as rows
 * of characters, encoded to BMP bytes and parsed back, so encoder and parser are both part of the
 * path. The file tests run in the fixture's program folder, and further tests cover truncated
 * files and the rectangle of a picture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "model/pictures/BitmapSet.hpp"
#include "model/pictures/Dib.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "tests/model_pictures/PictureFixtures.hpp"
#include "tests/support/ModelTestFolder.hpp"

using namespace pictures;

namespace {

QImage Sprite() { return FromRows({"..r..", ".rbr.", "r.b.r"}); }

// Google Test allows its fatal assertions only in functions returning void, so a failed parse is
// recorded with EXPECT and an empty Dib is returned instead of dereferencing nothing.
model::Dib DibOf(const QImage& image) {
    const auto bytes = model::EncodeBmp8(image);
    auto dib = model::ParseBmpImage(bytes);
    EXPECT_TRUE(dib);
    return dib ? *dib : model::Dib{};
}

}  // namespace

TEST(BitmapSet, ImageAndMaskSplitOnIndex15) {
    model::TBitmapSet set;
    set.LoadFromDIB(DibOf(Sprite()));
    ASSERT_EQ(set.width(), 5);
    ASSERT_EQ(set.height(), 3);
    ASSERT_TRUE(set.palette());
    EXPECT_EQ(set.palette()->at(15), kWhite);
    // Image: index 15 becomes 0; mask: every other index becomes 0.
    EXPECT_EQ(set.image().pixelIndex(0, 0), 0);
    EXPECT_EQ(set.image().pixelIndex(2, 0), 1);
    EXPECT_EQ(set.image().pixelIndex(2, 1), 2);
    EXPECT_EQ(set.mask().pixelIndex(0, 0), 15);
    EXPECT_EQ(set.mask().pixelIndex(2, 0), 0);
    EXPECT_EQ(set.mask().pixelIndex(1, 2), 15);
}

TEST(BitmapSet, DrawShowsThePictureWithIndex15Transparent) {
    model::TBitmapSet set;
    set.LoadFromDIB(DibOf(Sprite()));
    QImage target(9, 7, QImage::Format_RGB32);
    target.fill(kGreen);
    // The 5 × 3 sprite starts at 4 - 5 / 2 = 2 and 3 - 3 / 2 = 2 with integer division, so it
    // covers columns 2 to 6 and rows 2 to 4.
    set.Draw(target, 4, 3);  // centred: top-left (2, 2)

    const char* expected[] = {".........", ".........", "....r....", "...rbr...",
                              "..r.b.r..", ".........", "........."};
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) {
            const char c = expected[y][x];
            const QRgb want = c == 'r' ? kRed : c == 'b' ? kBlue : kGreen;
            EXPECT_EQ(target.pixel(x, y), want) << x << "," << y;
        }
    }
}

TEST(BitmapSet, TwentyFourBitPicturesGetNoPaletteAndStillLoseTheirFifteens) {
    model::Dib dib;
    dib.width = 1;
    dib.height = 1;
    dib.bitCount = 24;
    // The split works on bytes, not on whole pixels. The image turns the two 15s into 0 and keeps
    // 200; the mask keeps the 15s and turns 200 into 0.
    dib.pixels = {15, 15, 200, 0};  // blue 15, green 15, red 200, row padding
    model::TBitmapSet set;
    set.LoadFromDIB(dib);
    EXPECT_FALSE(set.palette());
    EXPECT_EQ(set.image().pixel(0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(set.mask().pixel(0, 0), qRgb(0, 15, 15));
}

using BitmapSetFile = ModelFolderTest;

TEST_F(BitmapSetFile, ReloadingReplacesTheFirstPictureAndAMissingFileKeepsIt) {
    const auto write = [&](const char* name, const QImage& image) {
        const auto bytes = model::EncodeBmp8(image);
        std::ofstream(program_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return program_ / name;
    };
    const auto first = write("first.bmp", Sprite());
    const auto second = write("second.BMP", FromRows({"rr", "bb"}));

    model::TBitmapSet set;
    set.LoadFromFile(first);
    ASSERT_EQ(set.width(), 5) << "the packed-file library must lie beside the program";
    set.LoadFromFile(program_ / "SECOND.bmp");  // found whatever the case
    EXPECT_EQ(set.width(), 2);
    EXPECT_EQ(set.image().pixelIndex(0, 1), 2);
    // A failed load leaves the set as it was, so the width is still that of the second picture.
    set.LoadFromFile(program_ / "missing.bmp");
    EXPECT_EQ(set.width(), 2);

    const model::TBitmapSet copy(set);
    EXPECT_EQ(copy.image(), set.image());
    EXPECT_FALSE(copy.palette());  // the palette stays with the source
    // Clearing the source must not touch the copy, which holds its pictures independently.
    set.Clear();
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(copy.empty());
    (void)second;
}

TEST(Dib, DamagedFilesAreRefused) {
    const auto good = model::EncodeBmp8(Sprite());
    ASSERT_TRUE(model::ParseBmpImage(good));
    // The cuts leave nothing, the signature alone, the file header alone, one byte less than both
    // headers (14 + 40 = 54), headers and 256 four-byte colours without pixels, and all but the
    // last byte.
    for (const size_t cut :
         {size_t{0}, size_t{2}, size_t{14}, size_t{53}, size_t{54 + 1024}, good.size() - 1}) {
        const std::vector<uint8_t> part(good.begin(), good.begin() + static_cast<long>(cut));
        EXPECT_FALSE(model::ParseBmpImage(part)) << cut;
    }
    std::vector<uint8_t> hugeTable = good;
    // Bytes 46 and 47 are the low half of the colour count (14 + 32). Set to 0xFFFF they ask for
    // at least 65535 * 4 = 262140 bytes of table.
    hugeTable[46] = 0xFF;  // colours used: far more than the file holds
    hugeTable[47] = 0xFF;
    EXPECT_FALSE(model::ParseBmpImage(hugeTable));
}

TEST(PictureLoading, BitmapRectCoversThePicture) {
    EXPECT_EQ(model::BitmapRect(QImage(7, 3, QImage::Format_Indexed8)), QRect(0, 0, 7, 3));
    EXPECT_TRUE(model::BitmapRect(QImage()).isEmpty());
}
