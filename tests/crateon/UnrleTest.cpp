/*
 * Checks that Unrle turns a packed 8-bit bitmap into the headers and pixels of the plain one, and
 * that it leaves its outputs zero when the image or the pointers do not fit together. Tests build
 * the 5 × 3 sample, alter it, pass it through a helper that derives the pointers from the headers,
 * and compare three separate output blocks. Images are copied to heap blocks of their exact size
 * so that a sanitizer can catch reads past the end. ExpandPackedPicture, which takes the image
 * with its length, is held to the same refusals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "crateon/Crateon.hpp"
#include "crateon/PackedPicture.hpp"
#include "tests/crateon/BmpBuilder.hpp"

using namespace crateon_test;

namespace {

// Three heap blocks of exact size, so a sanitizer can also catch writes past the end of one.
// make_unique sets them to zero, so AllZero holds both for outputs that were not touched and for
// outputs that were cleared.
struct Outputs {
    explicit Outputs(size_t pixelBytes)
        : fileHeader(std::make_unique<uint8_t[]>(14)),
          infoHeader(std::make_unique<uint8_t[]>(40)),
          pixels(std::make_unique<uint8_t[]>(pixelBytes)),
          pixelBytes(pixelBytes) {}

    [[nodiscard]] std::vector<uint8_t> File() const { return {&fileHeader[0], &fileHeader[14]}; }
    [[nodiscard]] std::vector<uint8_t> Info() const { return {&infoHeader[0], &infoHeader[40]}; }
    [[nodiscard]] std::vector<uint8_t> Pixels() const {
        return {&pixels[0], &pixels[0] + pixelBytes};
    }
    [[nodiscard]] bool AllZero() const {
        const auto zero = [](const std::vector<uint8_t>& v) {
            return std::all_of(v.begin(), v.end(), [](uint8_t b) { return b == 0; });
        };
        return zero(File()) && zero(Info()) && zero(Pixels());
    }

    std::unique_ptr<uint8_t[]> fileHeader, infoHeader, pixels;
    // Initialized after pixels, so the constructor sizes that block from the parameter of the same
    // name, not from this member.
    size_t pixelBytes;
};

// Calls Unrle as the engine does: the image block, its info header, and the packed pixels taken
// to follow the colour table directly.
void CallUnrle(const std::vector<uint8_t>& image, Outputs& out) {
    const auto block = ExactCopy(image);
    const uint32_t used = GetU32(image, 46);
    // 0 colours stands for 256. The limit in the call keeps the pointer within the block when the
    // count is false: 257 colours would need 1028 bytes, but a 138-byte image has 84 after its
    // headers, so the pointer stops at the end.
    const size_t table = (used == 0 ? 256 : used) * 4;
    Unrle(out.fileHeader.get(), out.infoHeader.get(), out.pixels.get(), block.get(),
          block.get() + 14, block.get() + 54 + std::min<size_t>(table, image.size() - 54));
}

// The headers of an unpacked 8-bit picture of the sample's size.
std::vector<uint8_t> ExpectedHeaders(uint32_t coloursUsed, uint32_t tableBytes) {
    std::vector<uint8_t> h(54, 0);
    h[0] = 'B';
    h[1] = 'M';
    // With 16 colours the table takes 64 bytes, giving a file size of 142 and a pixel offset of
    // 118; a full table of 1024 bytes gives 1102 and 1078.
    PutU32(h, 2, 54 + tableBytes + 24);
    PutU32(h, 10, 54 + tableBytes);
    PutU32(h, 14, 40);
    PutU32(h, 18, 5);
    PutU32(h, 22, 3);
    PutU16(h, 26, 1);
    PutU16(h, 28, 8);
    PutU32(h, 30, 0);
    // Three rows of stride 8, whatever the packed file stated in this field.
    PutU32(h, 34, 24);
    PutU32(h, 38, 2835);
    PutU32(h, 42, 2835);
    PutU32(h, 46, coloursUsed);
    return h;
}

}  // namespace

TEST(Unrle, SamplePictureGivesExactHeadersAndPixels) {
    // A colour count of 0 must come out as 0 although the table has 256 entries, and a packed size
    // of 0 must still yield 24 in the unpacked header.
    const struct {
        uint32_t coloursUsed, tableBytes;
        bool packedSizeField;
    } cases[] = {{16, 64, true}, {0, 1024, true}, {16, 64, false}};
    for (const auto& c : cases) {
        BmpSpec spec;
        spec.coloursUsed = c.coloursUsed;
        spec.packedSizeField = c.packedSizeField;
        spec.pixels = kSamplePacked;
        Outputs out(24);
        CallUnrle(MakeBmp(spec), out);
        const std::vector<uint8_t> headers = ExpectedHeaders(c.coloursUsed, c.tableBytes);
        EXPECT_EQ(out.File(), std::vector<uint8_t>(headers.begin(), headers.begin() + 14))
            << c.coloursUsed;
        EXPECT_EQ(out.Info(), std::vector<uint8_t>(headers.begin() + 14, headers.end()))
            << c.coloursUsed;
        EXPECT_EQ(out.Pixels(), kSamplePixels) << c.coloursUsed;
    }
}

TEST(Unrle, PixelsAfterAGapAreReadFromTheFilesOwnOffset) {
    // The caller points just past the colour table; the file says its pixels start 6 bytes on.
    BmpSpec spec;
    // Puts the pixels at byte 124, while CallUnrle still points to byte 118.
    spec.gap = 6;
    spec.pixels = kSamplePacked;
    std::vector<uint8_t> image = MakeBmp(spec);
    // Reading from byte 118 would take these as real commands and move the sample above the top
    // row, so a wrong start cannot pass unnoticed.
    std::fill(image.begin() + 118, image.begin() + 124, 0x00);  // (0, 0) (0, 0) (0, 0): 3 eols
    Outputs out(24);
    CallUnrle(image, out);
    EXPECT_EQ(out.Pixels(), kSamplePixels);
    EXPECT_EQ(GetU32(out.File(), 10), 118u);  // the unpacked picture has no gap
}

TEST(Unrle, RefusesInconsistentPicturesLeavingOutputsZero) {
    using Edit = std::function<void(std::vector<uint8_t>&)>;
    // Each edit breaks one rule of an otherwise good image. The packed stream has 20 bytes, so a
    // size of 21 runs past the end and 18 loses the end of picture. Offset 100 lies inside the
    // table, which ends at 118, and 139 is past the end at 138. Byte 118 + 15 is the delta's row
    // count: 2 leads from row 1 to row 3, above the top row 2.
    const struct {
        std::string what;
        Edit edit;
    } cases[] = {
        {"signature", [](auto& b) { b[0] = 'X'; }},
        {"file size below the headers", [](auto& b) { PutU32(b, 2, 40); }},
        {"file size cuts the stream mid-escape",
         [](auto& b) {
             // The image now ends after the last escape byte. The packed size is cleared as well,
             // because a stated 20 would already reach past the shortened file and the cut stream
             // would not be what is tested.
             PutU32(b, 2, static_cast<uint32_t>(b.size() - 1));
             PutU32(b, 34, 0);
         }},
        {"packed size past the image end", [](auto& b) { PutU32(b, 34, 21); }},
        {"packed size ends before end of picture", [](auto& b) { PutU32(b, 34, 18); }},
        {"pixel offset inside the colour table", [](auto& b) { PutU32(b, 10, 100); }},
        {"pixel offset past the image end", [](auto& b) { PutU32(b, 10, 139); }},
        {"info header size", [](auto& b) { PutU32(b, 14, 108); }},
        {"bit count", [](auto& b) { PutU16(b, 28, 4); }},
        {"not packed", [](auto& b) { PutU32(b, 30, 0); }},
        {"RLE4", [](auto& b) { PutU32(b, 30, 2); }},
        {"colour count above 256", [](auto& b) { PutU32(b, 46, 257); }},
        {"width 0", [](auto& b) { PutU32(b, 18, 0); }},
        {"top-down", [](auto& b) { PutU32(b, 22, static_cast<uint32_t>(-3)); }},
        {"absurd height", [](auto& b) { PutU32(b, 22, 0x7FFFFFFF); }},
        {"run past the row end", [](auto& b) { b[118] = 0x06; }},
        {"delta then a run above the last row", [](auto& b) { b[118 + 15] = 0x02; }},
    };
    for (const auto& c : cases) {
        BmpSpec spec;
        spec.pixels = kSamplePacked;
        std::vector<uint8_t> image = MakeBmp(spec);  // 138 bytes, pixels at 118
        c.edit(image);
        Outputs out(24);
        CallUnrle(image, out);
        EXPECT_TRUE(out.AllZero()) << c.what;
        EXPECT_FALSE(crateon::ExpandPackedPicture(image)) << c.what;
    }
}

TEST(Unrle, RefusesPointersThatDoNotBelongToTheImage) {
    BmpSpec spec;
    spec.pixels = kSamplePacked;
    const auto block = ExactCopy(MakeBmp(spec));
    const uint8_t* image = block.get();
    // The image is the good sample, so the pointers alone cause the refusal. The right ones are
    // bytes 14 and 118, and 139 is one beyond the end of the 138 bytes.
    const struct {
        std::string what;
        const void* info;
        const void* packed;
    } cases[] = {{"info header not at byte 14", image + 15, image + 118},
                 {"packed pixels inside the headers", image + 14, image + 40},
                 {"packed pixels past the end", image + 14, image + 139},
                 {"no info header", nullptr, image + 118},
                 {"no packed pixels", image + 14, nullptr}};
    for (const auto& c : cases) {
        Outputs out(24);
        Unrle(out.fileHeader.get(), out.infoHeader.get(), out.pixels.get(), image, c.info,
              c.packed);
        EXPECT_TRUE(out.AllZero()) << c.what;
    }
    Unrle(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);  // nothing to do, no crash
}

TEST(ExpandPackedPicture, RefusesAFileSizeLargerThanTheRealImage) {
    BmpSpec spec;
    spec.pixels = kSamplePacked;
    std::vector<uint8_t> image = MakeBmp(spec);
    // States 139 for 138 real bytes. Unrle is given no length to compare with, but
    // ExpandPackedPicture is, so it can detect this.
    PutU32(image, 2, static_cast<uint32_t>(image.size() + 1));
    const auto block = ExactCopy(image);
    EXPECT_FALSE(crateon::ExpandPackedPicture({block.get(), image.size()}));
    // Trailing bytes beyond the stated size are ignored.
    PutU32(image, 2, static_cast<uint32_t>(image.size()));
    // The image now has 140 bytes and states 138.
    image.insert(image.end(), {0x07, 0x07});
    EXPECT_TRUE(crateon::ExpandPackedPicture(image));
}
