/*
 * Checks reading and writing of 8-bit and 24-bit BMP files through round trips, hand-written RLE
 * data and damaged headers. The 8-bit pictures come from one generator, and input the encoder
 * would not produce is made by encoding a good file and then overwriting bytes in it. The byte
 * positions follow the usual layout: 14 bytes of file header, 40 of info header, four per palette
 * entry, then the pixels. Refusals are compared by their exact error, so the order of the
 * decoder's checks matters as well.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Fs.hpp"
#include "platform/media/Bmp.hpp"

namespace gdi = platform::gdi;

namespace {

// A picture with runs, single pixels and odd widths, so both packing modes are exercised.
gdi::Bitmap8 MakePicture(int32_t width, int32_t height, int32_t colours) {
    // colours must be at least 1, because the pixel formula takes a remainder by it.
    gdi::Bitmap8 b;
    b.width = width;
    b.height = height;
    b.colours = colours;
    // Each entry has a different first value, so a shifted or reordered palette cannot compare
    // equal. The third wraps at 256: entry 37 gives 259 and stores 3.
    for (int i = 0; i < colours; ++i)
        b.palette[static_cast<size_t>(i)] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                                             static_cast<uint8_t>(i * 7)};
    b.pixels.resize(static_cast<size_t>(width * height));
    // The left third of a row repeats one value and forms a run; further right the value moves by
    // 31 per pixel. At width 37, x = 0 to 11 is the run, and with 16 colours the neighbours after
    // it differ. The remainder keeps each pixel inside the palette.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.pixels[static_cast<size_t>(y * width + x)] =
                static_cast<uint8_t>(x < width / 3 ? y % colours : (x * 31 + y * 17) % colours);
    return b;
}

void Put32(std::vector<uint8_t>& f, size_t at, uint32_t v) {
    // Stores the lowest byte first, as BMP fields require: 0x00010000 becomes 00 00 01 00. The
    // four bytes must already exist, since the vector is not grown.
    for (int i = 0; i < 4; ++i) f[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

TEST(Bmp8, AllEncodingsDecodeToTheSamePixelsAndPalette) {
    // A width of 37 is no multiple of 4, so uncompressed rows carry 3 padding bytes that must not
    // reach the decoded pixels.
    const gdi::Bitmap8 picture = MakePicture(37, 11, 16);
    for (auto compression : {gdi::BmpCompression::Rgb, gdi::BmpCompression::Rle8}) {
        for (auto order : {gdi::BmpRowOrder::BottomUp, gdi::BmpRowOrder::TopDown}) {
            const auto file = gdi::EncodeBmp8(picture, {compression, order});
            ASSERT_TRUE(file);
            const auto back = gdi::DecodeBmp8(*file);
            ASSERT_TRUE(back.ok()) << gdi::BmpErrorText(back.error);
            EXPECT_EQ(back.value.width, 37);
            EXPECT_EQ(back.value.height, 11);
            EXPECT_EQ(back.value.colours, 16);
            EXPECT_EQ(back.value.pixels, picture.pixels);
            EXPECT_EQ(back.value.palette, picture.palette);
        }
    }
}

TEST(Bmp8, RleWithDeltaAndPaddedAbsoluteRunDecodes) {
    // 4 x 3, bottom-up: row 2 (bottom) "1 1 2 3" then end of line, then a delta skipping to the
    // top row's x = 1, absolute run 5 6 7 (odd, padded), end of bitmap.
    gdi::Bitmap8 shell = MakePicture(4, 3, 8);
    // Only the headers and the palette of this file are used; its pixel data is cut off at offset
    // 86 and replaced.
    auto file = *gdi::EncodeBmp8(shell, {gdi::BmpCompression::Rle8, gdi::BmpRowOrder::BottomUp});
    const size_t offBits = 14 + 40 + 8 * 4;
    file.resize(offBits);
    // Most pairs are a count and a value, and a leading 0 marks a command. After the end of line
    // the position is x = 0 in the middle row, and the delta 0 2 1 1 moves it one right and one
    // up. The 0 after 7 pads the absolute run to an even length; without it the end mark 0 1 would
    // be read one byte off.
    const std::vector<uint8_t> rle{2, 1, 1, 2, 1, 3, 0, 0, 0, 2, 1, 1, 0, 3, 5, 6, 7, 0, 0, 1};
    file.insert(file.end(), rle.begin(), rle.end());
    // Offset 2 holds the file size, now 86 + 20 = 106, and offset 34 the size of the compressed
    // data, 20. Both still described the data that was cut off.
    Put32(file, 2, static_cast<uint32_t>(file.size()));
    Put32(file, 34, static_cast<uint32_t>(rle.size()));
    const auto back = gdi::DecodeBmp8(file);
    ASSERT_TRUE(back.ok()) << gdi::BmpErrorText(back.error);
    // Rows are listed top first, the reverse of the file. Pixels that the delta skips come out as
    // 0.
    const std::vector<uint8_t> expected{0, 5, 6, 7,  //
                                        0, 0, 0, 0,  //
                                        1, 1, 2, 3};
    EXPECT_EQ(back.value.pixels, expected);
}

TEST(Bmp8, SavedFileReloadsByteIdentical) {
    const auto folder = platform::fs::TempFolder() / "bmp_roundtrip";
    std::filesystem::create_directories(folder);
    // 1 and 256 are the smallest and largest palettes an 8-bit picture can have.
    for (int colours : {1, 2, 255, 256}) {
        for (auto compression : {gdi::BmpCompression::Rgb, gdi::BmpCompression::Rle8}) {
            const gdi::Bitmap8 picture = MakePicture(13, 7, colours);
            const auto path = folder / "a.bmp";
            ASSERT_TRUE(gdi::SaveBmp8(path, picture, {compression, gdi::BmpRowOrder::BottomUp}));
            const auto first = platform::fs::ReadFile(path);
            const auto loaded = gdi::LoadBmp8(path);
            ASSERT_TRUE(loaded.ok());
            // The row order is left to its default here, so matching bytes also require that
            // default to be bottom-up.
            ASSERT_TRUE(gdi::SaveBmp8(path, loaded.value, {compression}));
            EXPECT_EQ(platform::fs::ReadFile(path), first) << colours;
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(Bmp8, PixelsStartAtTheFilesPixelOffset) {
    const gdi::Bitmap8 picture = MakePicture(5, 4, 4);
    for (auto compression : {gdi::BmpCompression::Rgb, gdi::BmpCompression::Rle8}) {
        auto file = *gdi::EncodeBmp8(picture, {compression});
        const size_t offBits = 14 + 40 + 4 * 4;
        // With 4 colours the palette ends at 70, so the pixels now start at 76. A decoder that
        // read on straight after the palette would take the 0xEE bytes as pixels.
        file.insert(file.begin() + offBits, 6, 0xEE);  // a gap before the pixels
        Put32(file, 10, offBits + 6);
        Put32(file, 2, static_cast<uint32_t>(file.size()));
        const auto back = gdi::DecodeBmp8(file);
        ASSERT_TRUE(back.ok()) << gdi::BmpErrorText(back.error);
        EXPECT_EQ(back.value.pixels, picture.pixels);
    }
}

TEST(Bmp8, LyingOrBrokenFilesAreRefused) {
    // The palette fills 1024 bytes, so pixels start at 1078, and the uncompressed file has 64 of
    // them, 1142 bytes in all.
    const gdi::Bitmap8 picture = MakePicture(8, 8, 256);
    const auto good = *gdi::EncodeBmp8(picture);
    const auto rle = *gdi::EncodeBmp8(picture, {gdi::BmpCompression::Rle8});
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        gdi::BmpError error;
    };
    std::vector<Case> cases;
    // Works on a copy of the base file, so each patched case differs from a valid one in a single
    // field and the error can be traced to it.
    auto patched = [&](const char* name, size_t at, uint32_t v, gdi::BmpError e,
                       const std::vector<uint8_t>& base) {
        auto f = base;
        Put32(f, at, v);
        cases.push_back({name, f, e});
    };
    cases.push_back({"empty", {}, gdi::BmpError::NotBmp});
    cases.push_back({"signature", std::vector<uint8_t>(good.size(), 'X'), gdi::BmpError::NotBmp});
    // 30 bytes cover the file header and 16 bytes of the info header. The signature is intact, so
    // the answer is Truncated and not NotBmp.
    cases.push_back({"headers only", {good.begin(), good.begin() + 30}, gdi::BmpError::Truncated});
    // Rows of 8 bytes need no padding, so the byte removed is a real pixel.
    cases.push_back({"short pixels", {good.begin(), good.end() - 1}, gdi::BmpError::Truncated});
    patched("core header", 14, 12, gdi::BmpError::UnsupportedHeader, good);
    patched("huge info header", 14, 0x7FFFFFF0, gdi::BmpError::UnsupportedHeader, good);
    patched("offset past end", 10, 0xFFFFFF00, gdi::BmpError::BadPixelOffset, good);
    // Offset 100 lies after the 54 header bytes but leaves only 46 for a table that needs 1024.
    // The next case, 20, points into the headers themselves and gets a different error.
    patched("offset in table", 10, 100, gdi::BmpError::BadColourTable, good);
    patched("offset in header", 10, 20, gdi::BmpError::BadPixelOffset, good);
    patched("zero width", 18, 0, gdi::BmpError::BadSize, good);
    // The field is signed, so this reads as -16.
    patched("negative width", 18, 0xFFFFFFF0, gdi::BmpError::BadSize, good);
    patched("huge height", 22, 0x00100000, gdi::BmpError::BadSize, good);
    // A negative height means top-down rows, but this is the lowest 32-bit value and its positive
    // counterpart does not fit in 32 bits, so it must be refused before the sign is removed.
    patched("min height", 22, 0x80000000, gdi::BmpError::BadSize, good);
    patched("too many colours", 46, 257, gdi::BmpError::BadColourTable, good);
    patched("4-bit", 28, 4, gdi::BmpError::UnsupportedFormat, good);
    patched("bitfields", 30, 3, gdi::BmpError::UnsupportedFormat, good);
    patched("rle size past end", 34, 0x10000, gdi::BmpError::Truncated, rle);
    {
        // The run asks for 200 bytes and 2 are left. The data size is set to the true 4, so the
        // size check passes and the failure comes from the run.
        auto f = rle;  // an absolute run that claims more bytes than remain
        f.resize(14 + 40 + 1024);
        f.insert(f.end(), {0, 200, 1, 2});
        Put32(f, 34, 4);
        cases.push_back({"rle run past data", f, gdi::BmpError::BadRle});
    }
    for (const Case& c : cases) {
        const auto r = gdi::DecodeBmp8(c.file);
        EXPECT_EQ(r.error, c.error) << c.name << ": " << gdi::BmpErrorText(r.error);
    }
    // A file that cannot be opened has its own error, apart from the NotBmp that empty data gives.
    EXPECT_EQ(gdi::LoadBmp8("/nonexistent/x.bmp").error, gdi::BmpError::Unreadable);
}

TEST(Bmp8, ColourTableReadsFromAFilePrefix) {
    const auto file = *gdi::EncodeBmp8(MakePicture(64, 64, 16));
    // The 118 bytes hold the headers and the whole table but no pixels. The span only refers to
    // the vector, which must outlive it.
    const std::span<const uint8_t> prefix(file.data(), 14 + 40 + 16 * 4);
    const auto table = gdi::DecodeBmpColourTable(prefix);
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(table.value.colours, 16);
    // Entry 15 of the generator is 15, 255 - 15 = 240 and 15 * 7 = 105.
    EXPECT_EQ(table.value.palette[15], (platform::display::Rgb{15, 240, 105}));
    // 60 bytes leave 6 for the table, one and a half entries of the 16.
    EXPECT_EQ(gdi::DecodeBmpColourTable(prefix.first(60)).error, gdi::BmpError::Truncated);
}

TEST(Bmp24, RoundTripKeepsPixelsAndBytes) {
    gdi::Bitmap24 picture;
    picture.width = 5;  // 15 bytes a row: padded to 16
    picture.height = 3;
    // The values run from 0 to 220 without wrapping, so all 45 differ and any swapped channel or
    // row shows.
    for (int i = 0; i < 45; ++i) picture.rgb.push_back(static_cast<uint8_t>(i * 5));
    const auto file = gdi::EncodeBmp24(picture);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), 54u + 16 * 3);
    const auto back = gdi::DecodeBmp24(*file);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value.rgb, picture.rgb);
    EXPECT_EQ(gdi::EncodeBmp24(back.value), file);
    // The bottom row comes first in the file, blue first.
    EXPECT_EQ((*file)[54], picture.rgb[30 + 2]);
    // The 8-bit decoder must refuse 24-bit data by its format instead of reading it as palette
    // indexes.
    EXPECT_EQ(gdi::DecodeBmp8(*file).error, gdi::BmpError::UnsupportedFormat);
}

TEST(Bmp8, InconsistentPicturesAreNotEncoded) {
    gdi::Bitmap8 b = MakePicture(4, 4, 4);
    // 15 pixels no longer match the 4 x 4 size.
    b.pixels.pop_back();
    EXPECT_FALSE(gdi::EncodeBmp8(b));
    b = MakePicture(4, 4, 4);
    // Zero is set after the picture is built, as MakePicture cannot take it. The picture was made
    // anew, so this is its only inconsistency.
    b.colours = 0;
    EXPECT_FALSE(gdi::EncodeBmp8(b));
}
