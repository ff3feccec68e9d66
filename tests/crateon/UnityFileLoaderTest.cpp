/*
 * Exercises UnityFileLoader on real files, each test in its own emptied folder that is also the
 * current one, so relative paths resolve there. A count of 0 asks for the whole file and a
 * positive count for that many bytes; the result is a heap block the caller frees, or null on
 * failure. Bitmap images come from the shared builder, and single header fields are then
 * overwritten to make files that claim more than they hold. The last tests join the loader to
 * Unrle and look up both functions by name in the library.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "crateon/Crateon.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Library.hpp"
#include "tests/crateon/BmpBuilder.hpp"

using namespace crateon_test;
namespace stdfs = std::filesystem;

namespace {

// Blocks from the loader are released with std::free, so the default deleter of unique_ptr, which
// uses delete, would not match.
struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
};
using Block = std::unique_ptr<uint8_t, FreeBlock>;

// Takes ownership of the returned block, so a test can leave early through an ASSERT without
// leaking it. A null result becomes an empty Block, which tests as false.
Block Load(const std::string& path, int32_t count) {
    return Block(static_cast<uint8_t*>(UnityFileLoader(path.c_str(), count)));
}

// Every test works in a fresh folder of its own under the test's home, made the current one.
class UnityFileLoaderTest : public ::testing::Test {
  protected:
    // The folder has to exist before cwd_ switches to it, so Fresh runs inside the initializer of
    // folder_. The test's name keeps the folders of different tests apart.
    UnityFileLoaderTest()
        : folder_(Fresh(platform::fs::HomeFolder() / "crateon" /
                        ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          cwd_(folder_) {}

    // ASSERT macros cannot be used in a constructor, so the result of the switch is checked here;
    // a failure keeps the test body from running in the wrong folder.
    void SetUp() override { ASSERT_TRUE(cwd_.ok()); }

    // Static because it runs while folder_ is still being initialized. It removes what an earlier
    // run left behind, which could otherwise satisfy a test for a missing file.
    static stdfs::path Fresh(const stdfs::path& folder) {
        stdfs::remove_all(folder);
        stdfs::create_directories(folder);
        return folder;
    }

    void Write(const stdfs::path& relative, const std::vector<uint8_t>& bytes) const {
        stdfs::create_directories((folder_ / relative).parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test loads it.
        std::ofstream(folder_ / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    // Must stay declared before cwd_: members are initialized in declaration order, and cwd_ is
    // built from this path.
    const stdfs::path folder_;
    platform::fs::ScopedCurrentDirectory cwd_;
};

// A plain 8-bit picture with a full colour table: 1078 header bytes and 8 × 4 pixels.
std::vector<uint8_t> PlainPicture() {
    BmpSpec spec;
    spec.width = 8;
    spec.height = 4;
    spec.compression = 0;
    // 0 stands for the full 256 entries, so the pixels start at 54 + 256 * 4 = 1078.
    spec.coloursUsed = 0;
    // The values run from 0 to 31 * 7 = 217, so no two pixels are equal and a shifted copy would
    // show up.
    for (int i = 0; i < 32; ++i) spec.pixels.push_back(static_cast<uint8_t>(i * 7));
    return MakeBmp(spec);
}

}  // namespace

TEST_F(UnityFileLoaderTest, WholeImageAndFirstBytes) {
    const std::vector<uint8_t> picture = PlainPicture();
    ASSERT_EQ(picture.size(), 1110u);
    Write("pic.bmp", picture);

    const Block whole = Load("pic.bmp", 0);
    ASSERT_TRUE(whole);
    EXPECT_EQ(std::vector<uint8_t>(whole.get(), whole.get() + picture.size()), picture);
    EXPECT_EQ(whole.get()[picture.size()], 0);  // the zero byte after the image

    // 1078 stops right after the colour table, and 1110 names the full size outright instead of
    // passing 0.
    for (const int32_t count : {1078, 1110}) {
        const Block first = Load("pic.bmp", count);
        ASSERT_TRUE(first) << count;
        EXPECT_EQ(std::vector<uint8_t>(first.get(), first.get() + count),
                  std::vector<uint8_t>(picture.begin(), picture.begin() + count));
    }
}

TEST_F(UnityFileLoaderTest, FindsFilesByWindowsPathsIgnoringCase) {
    const std::vector<uint8_t> text = {'s', 't', 'r', 'e', 'a', 'm', ' ', '1', '\r'};
    Write("data/bmp/x.bmp", text);
    Write("花火.txt", text);  // the loader gets the name in Shift-JIS
    const std::string absolute = (folder_ / "data" / "bmp" / "x.bmp").string();
    // All but the last are relative to the fixture's folder. They vary case, separators and a
    // leading dot, and the last is a plain host path.
    const std::string paths[] = {"DATA\\BMP\\x.BMP",    "data\\Bmp\\X.bmp",     "data/bmp/x.bmp",
                                 ".\\data\\bmp\\x.bmp", "\x89\xD4\x89\xCE.TXT", absolute};
    for (const std::string& path : paths) {
        const Block block = Load(path, 0);
        ASSERT_TRUE(block) << path;
        EXPECT_EQ(std::vector<uint8_t>(block.get(), block.get() + text.size()), text) << path;
        EXPECT_EQ(block.get()[text.size()], 0) << path;
    }
}

TEST_F(UnityFileLoaderTest, FailuresGiveNull) {
    Write("pic.bmp", PlainPicture());
    Write("empty.txt", {});
    stdfs::create_directories(folder_ / "folder");
    EXPECT_FALSE(Load("pic.bmp", -1)) << "negative count";
    EXPECT_FALSE(Load("missing.bmp", 0));
    EXPECT_FALSE(Load("data\\missing.bmp", 1078));
    EXPECT_FALSE(Load("folder", 0));
    EXPECT_FALSE(Load("", 0));
    // Calls the loader directly because Load takes a std::string, which cannot be made from a null
    // pointer.
    EXPECT_EQ(UnityFileLoader(nullptr, 0), nullptr);
    const Block empty = Load("empty.txt", 0);  // an empty file has an empty image
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.get()[0], 0);
}

TEST_F(UnityFileLoaderTest, ACountBeyondTheFileGivesItsBytesThenZeros) {
    // A small 16-colour picture is shorter than the headers and a full colour table (1078 bytes)
    // that the engine asks for; it is served whole, padded with zeros.
    BmpSpec spec;
    spec.compression = 0;
    spec.coloursUsed = 16;
    spec.pixels.assign(8 * 3, 7);
    // 54 header bytes, 64 of colour table and 24 of pixels make 142.
    const std::vector<uint8_t> small = MakeBmp(spec);
    ASSERT_LT(small.size(), 1078u);
    const std::string text = "stream 1\r\n";
    Write("small.bmp", small);
    Write("list.txt", std::vector<uint8_t>(text.begin(), text.end()));
    Write("empty.txt", {});
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        int32_t count;
    } cases[] = {{"small.bmp", small, 1078},
                 {"small.bmp", small, static_cast<int32_t>(small.size()) + 1},
                 {"list.txt", std::vector<uint8_t>(text.begin(), text.end()), 64},
                 {"empty.txt", {}, 1}};
    for (const auto& c : cases) {
        const Block block = Load(c.name, c.count);
        ASSERT_TRUE(block) << c.name << " " << c.count;
        std::vector<uint8_t> expected = c.bytes;
        // Each count is larger than its file, so this only appends zeros: 142 bytes grow to 1078
        // or 143, 10 to 64 and 0 to 1.
        expected.resize(static_cast<size_t>(c.count), 0);
        EXPECT_EQ(std::vector<uint8_t>(block.get(), block.get() + c.count), expected)
            << c.name << " " << c.count;
    }

    // A picture whose header claims more than the file has is not made up with zeros: a caller
    // that asks for the size the header states gets nothing, as for the whole image.
    std::vector<uint8_t> lying = small;
    // Byte 2 holds the file size, which now states 234,881,024 for a file of 142 bytes. Asking for
    // 1078 worked while the size was honest and must now fail, whereas 54 lies within the real
    // bytes.
    PutU32(lying, 2, 0x0E000000);
    Write("lying.bmp", lying);
    EXPECT_FALSE(Load("lying.bmp", 0x0E000000));
    EXPECT_FALSE(Load("lying.bmp", 1078));
    EXPECT_TRUE(Load("lying.bmp", 54)) << "the headers alone are served";
    const std::vector<uint8_t> claim = {'B', 'M', 0x00, 0x10};  // states 4096 in two bytes
    Write("claim.bmp", claim);
    EXPECT_FALSE(Load("claim.bmp", 14));
    EXPECT_FALSE(Load("claim.bmp", 0)) << "a \"BM\" image too short for its headers";
}

TEST_F(UnityFileLoaderTest, RefusesWholeBitmapsWhoseHeaderClaimsMoreThanTheFile) {
    // Each case spoils one field of a 1110-byte picture: the file size at byte 2 or the pixel
    // offset at byte 10. The value 1111 is the smallest that goes beyond the file.
    const struct {
        std::string what;
        size_t at;
        uint32_t value;
    } cases[] = {{"file size beyond the file", 2, 1111},
                 {"file size below the headers", 2, 40},
                 {"pixel offset beyond the file size", 10, 1111}};
    for (const auto& c : cases) {
        std::vector<uint8_t> picture = PlainPicture();
        PutU32(picture, c.at, c.value);
        Write("lying.bmp", picture);
        EXPECT_FALSE(Load("lying.bmp", 0)) << c.what;
        EXPECT_TRUE(Load("lying.bmp", 1078)) << c.what << ": the headers alone are served";
    }
    std::vector<uint8_t> cut = PlainPicture();
    // Leaves the 14-byte file header and 26 of the 40 info header bytes, while the size field
    // still states 1110.
    cut.resize(40);
    Write("cut.bmp", cut);
    EXPECT_FALSE(Load("cut.bmp", 0)) << "cut inside the info header";

    // Text that merely starts with "BM" is no bitmap.
    const std::string text = "BMstream 1\r\n2\r\nframe01 4 0 0 1\r\n";
    // Taken as a file size, the letters "stre" after "BM" would be 0x65727473, far more than the
    // 32 bytes of this text, yet it must load.
    Write("list.txt", std::vector<uint8_t>(text.begin(), text.end()));
    EXPECT_TRUE(Load("list.txt", 0));
}

TEST_F(UnityFileLoaderTest, PackedAndPlainFilesGiveTheSamePicture) {
    // As the engine reads a picture: the whole image, then Unrle on the block when it is packed.
    BmpSpec packedSpec;
    packedSpec.pixels = kSamplePacked;
    BmpSpec plainSpec;
    plainSpec.compression = 0;
    plainSpec.pixels = kSamplePixels;
    Write("DATA/packed.bmp", MakeBmp(packedSpec));
    Write("DATA/plain.bmp", MakeBmp(plainSpec));

    const Block packed = Load("data\\PACKED.BMP", 0);
    const Block plain = Load("data\\plain.bmp", 0);
    ASSERT_TRUE(packed);
    ASSERT_TRUE(plain);
    uint8_t fileHeader[14] = {}, infoHeader[40] = {}, pixels[24] = {};
    // The three outputs come first, then the image, its info header at byte 14 and the packed
    // pixels after 54 header bytes and 16 * 4 of colour table.
    Unrle(fileHeader, infoHeader, pixels, packed.get(), packed.get() + 14, packed.get() + 54 + 64);
    // The unpacked headers must match those of the plain file: file size 142 instead of 138,
    // compression 0 and pixel size 24 instead of 20. The colour table is not among the outputs.
    EXPECT_EQ(std::vector<uint8_t>(fileHeader, fileHeader + 14),
              std::vector<uint8_t>(plain.get(), plain.get() + 14));
    EXPECT_EQ(std::vector<uint8_t>(infoHeader, infoHeader + 40),
              std::vector<uint8_t>(plain.get() + 14, plain.get() + 54));
    EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + 24),
              std::vector<uint8_t>(plain.get() + 118, plain.get() + 142));
}

TEST(CrateonLibrary, ExportsResolveByNameFromTheProgramFolder) {
    platform::library::Library library = platform::library::Library::Load("Crateon.dll");
    ASSERT_TRUE(library.loaded());
    // Equal addresses show that the library found by name holds the same functions this test
    // calls, not a second copy.
    EXPECT_EQ(library.Symbol("UnityFileLoader"), reinterpret_cast<void*>(&UnityFileLoader));
    EXPECT_EQ(library.Symbol("Unrle"), reinterpret_cast<void*>(&Unrle));
}
