/*
 * Writes one small picture both plain and run-length packed and expects the loader to give the
 * same image for each. The plain file acts as the reference, while a few fixed pixels are compared
 * with the source data, since two equally wrong images would still match. The other test damages
 * an encoded picture in memory and expects the parser to refuse it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/pictures/BitmapSet.hpp"
#include "model/pictures/Dib.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "platform/core/Fs.hpp"
#include "platform/media/Bmp.hpp"

namespace {

// 7 × 5 (rows not a multiple of four), with runs and single pixels, 16 colours.
platform::gdi::Bitmap8 Picture() {
    platform::gdi::Bitmap8 picture;
    picture.width = 7;
    picture.height = 5;
    picture.colours = 16;
    for (int i = 0; i < 16; ++i) {
        // Each index gets a colour of its own, and the largest values, such as 15 * 16 = 240,
        // still fit in a byte. A mixed-up colour table therefore shows in the comparison.
        picture.palette[static_cast<size_t>(i)] = {static_cast<uint8_t>(i * 16),
                                                   static_cast<uint8_t>(255 - i * 8),
                                                   static_cast<uint8_t>(i * 3)};
    }
    picture.pixels = {15, 15, 15, 15, 15, 15, 15,  //
                      15, 1,  1,  1,  2,  3,  15,  //
                      15, 4,  5,  6,  7,  8,  15,  //
                      0,  0,  9,  9,  9,  9,  9,   //
                      15, 14, 13, 12, 11, 10, 15};
    return picture;
}

std::filesystem::path Save(const std::string& name, platform::gdi::BmpCompression compression) {
    const auto folder = platform::fs::HomeFolder() / "pictures";
    std::filesystem::create_directories(folder);
    const auto path = folder / name;
    EXPECT_TRUE(platform::gdi::SaveBmp8(path, Picture(), {compression}));
    return path;
}

}  // namespace

TEST(PictureRle8, PackedAndPlainFilesLoadToTheSamePicture) {
    const auto plainPath = Save("plain.bmp", platform::gdi::BmpCompression::Rgb);
    const auto packedPath = Save("packed.bmp", platform::gdi::BmpCompression::Rle8);
    const auto packedFile = platform::fs::ReadFile(packedPath);
    // The assertion has to stop the test here, because the next line dereferences the result and
    // reads byte 30.
    ASSERT_TRUE(packedFile && packedFile->size() > 30);
    // Byte 30 is 14 bytes of file header plus offset 16 in the info header. Without this check, an
    // encoder that ignored the packing request would let the comparison pass without any packed
    // data.
    ASSERT_EQ((*packedFile)[30], 1);  // biCompression: BI_RLE8

    const QImage plain = model::LoadBmp(plainPath);
    const QImage packed = model::LoadBmp(packedPath);
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(packed.isNull());
    EXPECT_EQ(packed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(packed.colorTable(), plain.colorTable());
    EXPECT_EQ(packed, plain);
    EXPECT_EQ(packed.pixelIndex(1, 1), 1);
    // Column 6, row 3 is the last pixel of the fourth row, so this also fails if rows come out
    // upside down.
    EXPECT_EQ(packed.pixelIndex(6, 3), 9);

    // The bitmap set reads packed pictures too.
    model::TBitmapSet set;
    set.LoadFromFile(packedPath);
    EXPECT_EQ(set.width(), 7);
    EXPECT_EQ(set.height(), 5);
}

TEST(PictureRle8, DamagedPackedDataIsNoPicture) {
    auto image = platform::gdi::EncodeBmp8(Picture(), {platform::gdi::BmpCompression::Rle8});
    ASSERT_TRUE(image);
    ASSERT_TRUE(model::ParseBmpImage(*image));
    // Only the end is cut off; the headers still announce the full 7 × 5 picture.
    image->resize(image->size() - 6);  // the packed rows end early
    EXPECT_FALSE(model::ParseBmpImage(*image));
    // Packed pixels without a file header cannot be placed.
    const auto whole = platform::gdi::EncodeBmp8(Picture(), {platform::gdi::BmpCompression::Rle8});
    // Skipping 14 bytes removes the file header, so the data starts at the info header.
    EXPECT_FALSE(model::ParseDib(std::span<const uint8_t>(*whole).subspan(14)));
}
