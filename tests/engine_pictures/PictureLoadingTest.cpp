/*
 * Writes small 8-bit bitmaps to a fresh folder, loads them back and compares pixels, colours,
 * rectangles and error reports with what went in. A test builds a picture in memory, encodes it,
 * in some cases alters header bytes directly, writes it and loads it by a relative name, which
 * works because the fixture makes the folder current. Surfaces, colour tables and the display
 * palette have separate load calls. A failed surface load gives null, and a failed colour table
 * load gives a count of 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/pictures/DibImage.hpp"
#include "engine/pictures/PictureLoading.hpp"
#include "engine/surfaces/KeyedSurface.hpp"
#include "tests/engine_pictures/PictureTestSupport.hpp"

using namespace engine_test;
using platform::display::Rect;
using platform::gdi::BmpCompression;
using platform::gdi::BmpRowOrder;

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with an emptied folder. The
// folder is a member, so the current directory has changed before SetUp runs.
class PictureLoadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed ASSERT here skips the test body, so the tests can use api() without checking it
        // again.
        ASSERT_TRUE(CrateonLoaded::Api().ready()) << "Crateon.so not found in the program folder";
        ASSERT_TRUE(folder_.ok());
    }
    const engine::CrateonApi& api() const { return CrateonLoaded::Api(); }

    // The surface's pixels as a top-down array, the layout of Bitmap8::pixels.
    static std::vector<uint8_t> PixelsOf(const platform::display::Surface& s) {
        // Copies width × height bytes in one go, which relies on the rows lying back to back with
        // no padding.
        return {s.pixels(), s.pixels() + static_cast<size_t>(s.width() * s.height())};
    }

    InFreshFolder folder_{"pictures"};
};

TEST_F(PictureLoadingTest, PlainAndPackedPicturesLoadToTheSameIndices) {
    const auto picture = PatternPicture(37, 23);  // odd width: rows are padded in the file
    WriteBytes("plain.bmp", Encode(picture));
    // The upper-case name is opened below as packed.bmp, so the load must find a file whatever the
    // case of its letters.
    WriteBytes("PACKED.BMP", Encode(picture, {BmpCompression::Rle8, BmpRowOrder::BottomUp}));
    WriteBytes("topdown.bmp", Encode(picture, {BmpCompression::Rgb, BmpRowOrder::TopDown}));

    for (const char* name : {"plain.bmp", "packed.bmp", "topdown.bmp"}) {
        SCOPED_TRACE(name);
        Rect rect{9, 9, 9, 9};
        const engine::SurfacePtr surface = engine::LoadSurfaceFromBmp(api(), name, rect);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(rect, (Rect{0, 0, 37, 23}));
        EXPECT_EQ(surface->width(), 37);
        EXPECT_EQ(surface->height(), 23);
        EXPECT_FALSE(surface->colorKey().has_value());
        EXPECT_EQ(PixelsOf(*surface), picture.pixels);
    }
}

TEST_F(PictureLoadingTest, PixelsStartAtThePixelOffsetEvenAfterAGap) {
    const auto picture = PatternPicture(20, 9);
    for (const auto compression : {BmpCompression::Rgb, BmpCompression::Rle8}) {
        auto bytes = Encode(picture, {compression, BmpRowOrder::BottomUp});
        const uint32_t offset = GetU32(bytes, 10);
        // A loader that took the pixels to start right after the table would read this filler. The
        // pixel offset and the file size field both grow by 100, since a size field too small for
        // the pixels is refused.
        bytes.insert(bytes.begin() + offset, 100, 0xEE);  // a gap between table and pixels
        PutU32(bytes, 10, offset + 100);
        PutU32(bytes, 2, static_cast<uint32_t>(bytes.size()));
        WriteBytes("gap.bmp", bytes);

        Rect rect;
        const auto surface = engine::LoadSurfaceFromBmp(api(), "gap.bmp", rect);
        ASSERT_NE(surface, nullptr) << (compression == BmpCompression::Rle8 ? "packed" : "plain");
        EXPECT_EQ(PixelsOf(*surface), picture.pixels);
    }
}

TEST_F(PictureLoadingTest, KeyedSurfaceGetsColourKeyZero) {
    WriteBytes("sprite.bmp", Encode(PatternPicture(8, 8)));
    RecordingReporter reporter;
    Rect rect;
    const auto surface = engine::LoadKeyedSurface(api(), reporter, "sprite.bmp", rect);
    ASSERT_NE(surface, nullptr);
    // Unlike LoadSurfaceFromBmp, the keyed load makes index 0 transparent; a successful load must
    // not call the reporter.
    EXPECT_EQ(surface->colorKey(), std::optional<uint8_t>(0));
    EXPECT_EQ(reporter.reports, 0);
}

// Each case damages a good picture; every one must fail to load, be reported with its name, and
// read nothing outside the file (the test runs under AddressSanitizer).
struct BadPicture {
    const char* what;
    BmpCompression compression;
    std::function<void(std::vector<uint8_t>&)> damage;
};

TEST_F(PictureLoadingTest, BadPicturesFailCleanlyAndAreReported) {
    const auto set32 = [](size_t at, uint32_t v) {
        // The inner lambda copies at and v, because it runs after set32 has returned.
        return [=](std::vector<uint8_t>& b) { PutU32(b, at, v); };
    };
    const auto plain = BmpCompression::Rgb;
    const auto packed = BmpCompression::Rle8;
    // The numbers are byte offsets in the bitmap headers: 2 file size, 10 pixel offset, 14 info
    // header size, 18 width, 22 height, 28 bits per pixel, 30 compression, 34 image data size, 46
    // colours used. The undamaged picture is 16 × 8; a plain one has 54 header bytes, 1024 table
    // bytes and 128 pixel bytes.
    const std::vector<BadPicture> cases = {
        {"empty file", plain, [](auto& b) { b.clear(); }},
        {"shorter than the headers", plain, [](auto& b) { b.resize(30); }},
        {"cut short (file size field unchanged)", plain, [](auto& b) { b.resize(b.size() - 10); }},
        {"file size field claims more", plain, [](auto& b) { PutU32(b, 2, GetU32(b, 2) + 1); }},
        {"file size field too small for the pixels", plain,
         [](auto& b) { PutU32(b, 2, GetU32(b, 2) - 10); }},
        {"file size field below the headers", plain, set32(2, 20)},
        {"file size field huge", plain, set32(2, 0xFFFFFFF0u)},
        {"no BM signature", plain, [](auto& b) { b[0] = 'X'; }},
        {"pixel offset beyond the file", plain, set32(10, 0x7FFFFFFF)},
        {"pixel offset inside the colour table", plain, set32(10, 100)},
        {"core info header", plain, set32(14, 12)},
        {"width huge", plain, set32(18, 100000)},
        {"width negative", plain, set32(18, 0xFFFFFFF0u)},
        {"height zero", plain, set32(22, 0)},
        {"height huge", plain, set32(22, 0x40000000)},
        {"width and height multiply past the limit", plain,
         [](auto& b) {
             PutU32(b, 18, 16384);
             PutU32(b, 22, 16384);
         }},
        {"24 bits per pixel", plain, [](auto& b) { b[28] = 24; }},
        {"4-bit packing", plain, set32(30, 2)},
        {"more than 256 colours", plain, set32(46, 1000)},
        {"packed stream cut short", packed,
         [](auto& b) {
             // The file size field is corrected and the data size set to 0, so that neither length
             // field gives the cut away and only the stream itself is short.
             b.resize(b.size() - 6);
             PutU32(b, 2, static_cast<uint32_t>(b.size()));
             PutU32(b, 34, 0);
         }},
        {"packed size field beyond the file", packed, set32(34, 0x100000)},
        {"packed top-down", packed, [](auto& b) { PutU32(b, 22, static_cast<uint32_t>(-8)); }},
        {"packed run past the row end", packed,
         [](auto& b) {
             const uint32_t at = GetU32(b, 10);
             b[at] = 0x00;  // a literal run of 255 pixels in a 16-pixel row
             b[at + 1] = 0xFF;
         }},
    };

    for (const BadPicture& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = Encode(PatternPicture(16, 8), {c.compression, BmpRowOrder::BottomUp});
        c.damage(bytes);
        WriteBytes("bad.bmp", bytes);

        RecordingReporter reporter;
        Rect rect;
        const auto surface = engine::LoadKeyedSurface(api(), reporter, "bad.bmp", rect);
        EXPECT_EQ(surface, nullptr);
        EXPECT_EQ(reporter.reports, 1);
        EXPECT_EQ(reporter.fileName, "bad.bmp");
    }
}

TEST_F(PictureLoadingTest, MissingFileOrLibraryIsAFailedLoad) {
    WriteBytes("here.bmp", Encode(PatternPicture(4, 4)));
    RecordingReporter reporter;
    Rect rect;
    EXPECT_EQ(engine::LoadKeyedSurface(api(), reporter, "absent.bmp", rect), nullptr);
    EXPECT_EQ(reporter.fileName, "absent.bmp");

    // An empty library resolves to an api that is not ready. The picture here.bmp exists, so the
    // second failure comes from the library alone; the shared reporter then stands at 2.
    const engine::CrateonApi none = engine::ResolveCrateon(platform::library::Library{});
    EXPECT_FALSE(none.ready());
    EXPECT_EQ(engine::LoadKeyedSurface(none, reporter, "here.bmp", rect), nullptr);
    EXPECT_EQ(reporter.reports, 2);
    platform::display::Palette entries{};
    EXPECT_EQ(engine::LoadPaletteFromBmp(none, entries, "here.bmp"), 0);
}

// One read of a picture gives the colours that reading its colour table alone gives, packed or
// plain, with a full or a short table.
TEST_F(PictureLoadingTest, ColoursFromTheWholePictureMatchTheColourTableAlone) {
    for (const int32_t colours : {256, 16}) {
        for (const auto compression : {BmpCompression::Rgb, BmpCompression::Rle8}) {
            SCOPED_TRACE(::testing::Message()
                         << colours << " colours, "
                         << (compression == BmpCompression::Rle8 ? "packed" : "plain"));
            WriteBytes("colours.bmp", Encode(PatternPicture(19, 11, colours),
                                             {compression, BmpRowOrder::BottomUp}));
            platform::display::Palette alone;
            alone.fill({1, 2, 3});
            // Both palettes start with the same marker, so with 16 colours the comparison also
            // shows that both ways of loading treat entries 16 to 255 alike.
            platform::display::Palette whole = alone;
            const int32_t expected = engine::LoadPaletteFromBmp(api(), alone, "colours.bmp");
            EXPECT_EQ(expected, colours);
            engine::DibImage image(api());
            ASSERT_TRUE(image.LoadFile("colours.bmp"));
            EXPECT_EQ(image.GetFilePaletteEntries(whole), expected);
            EXPECT_EQ(whole, alone);
        }
    }
}

TEST_F(PictureLoadingTest, PaletteFromABitmapReplacesOnlyItsColours) {
    const platform::display::Rgb marker{1, 2, 3};
    // 16 colours, big enough for the one-read path (at least 1078 bytes) and a small one.
    for (const int32_t size : {40, 4}) {
        // The 40 × 40 picture has 1600 pixel bytes, already more than 54 + 1024 = 1078; the 4 × 4
        // one has just 16.
        SCOPED_TRACE(size);
        WriteBytes("sixteen.bmp", Encode(PatternPicture(size, size, 16)));
        platform::display::Palette entries;
        entries.fill(marker);
        EXPECT_EQ(engine::LoadPaletteFromBmp(api(), entries, "sixteen.bmp"), 16);
        for (size_t i = 0; i < 16; ++i) {
            EXPECT_EQ(entries[i], (platform::display::Rgb{static_cast<uint8_t>(i),
                                                          static_cast<uint8_t>(255 - i),
                                                          static_cast<uint8_t>(i * 7)}));
        }
        for (size_t i = 16; i < 256; ++i) EXPECT_EQ(entries[i], marker);
    }

    // Failures change nothing.
    platform::display::Palette entries;
    entries.fill(marker);
    EXPECT_EQ(engine::LoadPaletteFromBmp(api(), entries, "absent.bmp"), 0);
    auto bytes = Encode(PatternPicture(40, 40));
    PutU32(bytes, 14, 12);  // not the 40-byte info header: no colours
    WriteBytes("core.bmp", bytes);
    EXPECT_EQ(engine::LoadPaletteFromBmp(api(), entries, "core.bmp"), 0);
    // Restores the header size so that the colour count alone makes this load fail.
    PutU32(bytes, 14, 40);
    PutU32(bytes, 46, 300);  // a table larger than any palette
    WriteBytes("many.bmp", bytes);
    EXPECT_EQ(engine::LoadPaletteFromBmp(api(), entries, "many.bmp"), 0);
    // One check covers all three failed loads, because entries is not refilled in between.
    for (const auto& e : entries) EXPECT_EQ(e, marker);
}

TEST_F(PictureLoadingTest, DisplayPaletteIsTheColourCubeUnderTheBitmapsColours) {
    const platform::display::Palette cube = engine::CreatePaletteFromBitmap("");
    EXPECT_EQ(cube[0], (platform::display::Rgb{0, 0, 0}));
    EXPECT_EQ(cube[255], (platform::display::Rgb{255, 255, 255}));
    // The index bits are red, green and blue as 3, 3 and 2, each scaled to 255: red 5 × 255 / 7 =
    // 182, green 3 × 255 / 7 = 109, blue 2 × 255 / 3 = 170.
    EXPECT_EQ(cube[0b101'011'10], (platform::display::Rgb{182, 109, 170}));
    EXPECT_EQ(engine::CreatePaletteFromBitmap("absent.bmp"), cube);

    WriteBytes("system.bmp", Encode(PatternPicture(4, 4, 16)));
    // The bitmap's 16 colours replace entries 0 to 15 and the rest keep the cube; the name again
    // differs in case from the file.
    const platform::display::Palette p = engine::CreatePaletteFromBitmap("SYSTEM.bmp");
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(p[i].b, static_cast<uint8_t>(i * 7)) << i;
    for (size_t i = 16; i < 256; ++i) EXPECT_EQ(p[i], cube[i]) << i;
}

TEST_F(PictureLoadingTest, ColourTableOnlyLoadKeepsNoPixels) {
    WriteBytes("pal.bmp", Encode(PatternPicture(40, 40)));
    engine::DibImage image(api());
    ASSERT_TRUE(image.LoadColorTable("pal.bmp"));
    EXPECT_FALSE(image.hasPixels());
    Rect rect;
    // Without pixels no surface can be made, yet the rectangle still receives the picture's size.
    EXPECT_EQ(image.CreateSurface(rect), nullptr);
    EXPECT_EQ(rect, (Rect{0, 0, 40, 40}));
    // A colour count of 0 stands for the full table, 256 × 4 = 1024 bytes. 16 colours take 64
    // bytes, and 257 is more than an 8-bit index can reach, so no size is given.
    EXPECT_EQ(engine::DibImage::ColorTableSize(0), 1024u);
    EXPECT_EQ(engine::DibImage::ColorTableSize(16), 64u);
    EXPECT_FALSE(engine::DibImage::ColorTableSize(257).has_value());
}

}  // namespace
