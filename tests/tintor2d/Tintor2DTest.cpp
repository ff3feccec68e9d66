/*
 * Runs tintor2 on small bitmaps written to a scratch folder and compares the resulting files byte
 * by byte. Bmp describes one file and Build turns it into bytes; the fixture's Copy writes a
 * source and a target, calls the library and hands back the target as it then stands, and Expected
 * works out what a correct copy looks like. Success may change the colour table alone, and a
 * refusal nothing. Build gives the same bytes each time, so tests call it again for reference
 * data.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/BinIo.hpp"
#include "platform/core/Text.hpp"
#include "tintor2d/Tintor2D.hpp"

namespace {

namespace stdfs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr size_t kTable = 54;  // where the colour table starts

// A small bitmap file; every field can be made wrong.
struct Bmp {
    uint16_t type = 0x4D42;  // "BM"
    uint32_t infoSize = 40;
    uint16_t bitCount = 8;
    uint32_t colourCount = 0;                            // the header field; 0 means 256
    uint32_t entries = 256;                              // colour entries actually written
    std::optional<uint32_t> pixelOffset = std::nullopt;  // default: right after the entries
    uint8_t shade = 0;  // varies the colour bytes from file to file

    [[nodiscard]] Bytes Build() const {
        // 256 entries put the pixels at 54 + 1024 = 1078, 255 entries at 1074. An explicit offset
        // changes what the header claims, not how many entries are written.
        const uint32_t offset = pixelOffset.value_or(uint32_t(kTable + 4 * entries));
        constexpr int32_t width = 4, height = 2;
        platform::binio::Writer w;
        w.U16(type);
        w.U32(offset + width * height);
        w.U32(0);
        w.U32(offset);
        w.U32(infoSize);
        w.I32(width);
        w.I32(height);
        w.U16(1);
        w.U16(bitCount);
        w.U32(0);
        w.U32(width * height);
        w.U32(2835);
        w.U32(2835);
        w.U32(colourCount);
        w.U32(0);
        // The sums wrap at 256. Shade 100 moves each byte by 100 against shade 0, so an entry that
        // was not copied shows up in the comparison.
        for (uint32_t i = 0; i < entries; ++i)  // blue, green, red, reserved: all non-zero
            for (uint32_t b = 0; b < 4; ++b) w.U8(uint8_t(1 + shade + 3 * i + 61 * b));
        while (w.size() < offset) w.U8(0xEE);
        // With 256 entries and an offset of 1074 the pixels still land at 1078; the overlap exists
        // only in the header.
        for (int p = 0; p < width * height; ++p) w.U8(uint8_t(0xA0 + p));
        return w.take();
    }
};

class Tintor2DTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder;
        // the removal clears what an earlier run with the same id left behind.
        folder_ = stdfs::path(::testing::TempDir()) / ("tintor2d_" + std::to_string(getpid()));
        stdfs::remove_all(folder_);
        stdfs::create_directories(folder_);
    }
    void TearDown() override { stdfs::remove_all(folder_); }

    // Replaces a file of the same name. The stream closes on return, so the bytes are on disk
    // before the caller passes the path on.
    std::string Put(const std::string& name, const Bytes& bytes) {
        std::ofstream out(folder_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return (folder_ / name).string();
    }

    static Bytes Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    // Copies `source` over `target` and returns the result; the target's bytes land in *after.
    int32_t Copy(const Bmp& source, const Bmp& target, Bytes* after) {
        const std::string s = Put("source.bmp", source.Build());
        const std::string t = Put("target.bmp", target.Build());
        const int32_t result = tintor2(s.c_str(), t.c_str());
        *after = Read(t);
        // EXPECT, because the ASSERT macros need a function returning void.
        EXPECT_EQ(Read(s), source.Build()) << "the source is never written";
        return result;
    }

    // `target` with its first `count` colour entries taken from `source`.
    static Bytes Expected(const Bytes& target, const Bytes& source, size_t count) {
        // Both files must hold at least `count` entries. A count of 255 replaces bytes 54 to 1073
        // and keeps everything after them.
        Bytes expected = target;
        std::copy_n(source.begin() + kTable, 4 * count, expected.begin() + kTable);
        return expected;
    }

    stdfs::path folder_;
};

const Bmp kSource{.shade = 100};

TEST_F(Tintor2DTest, FullTablesAreCopiedWhole) {
    const Bmp target{};
    Bytes after;
    ASSERT_EQ(Copy(kSource, target, &after), 1);
    EXPECT_EQ(after, Expected(target.Build(), kSource.Build(), 256));
}

TEST_F(Tintor2DTest, TargetOf255TakesTheFirst255) {
    // The pixels start at 1074 here, so copying a 256th entry would overwrite the first four of
    // them.
    const Bmp target{.colourCount = 255, .entries = 255};
    Bytes after;
    ASSERT_EQ(Copy(kSource, target, &after), 1);
    EXPECT_EQ(after, Expected(target.Build(), kSource.Build(), 255));  // pixels untouched
}

TEST_F(Tintor2DTest, SourceOf255LeavesTheTargetsLastEntry) {
    const Bmp source{.colourCount = 255, .entries = 255, .shade = 100};
    // The smaller count wins: 255 entries are written and the target's last one, at bytes 1074 to
    // 1077, stays. A stored count of 256 is accepted just like 0.
    const Bmp target{.colourCount = 256};
    Bytes after;
    ASSERT_EQ(Copy(source, target, &after), 1);
    EXPECT_EQ(after, Expected(target.Build(), source.Build(), 255));
}

TEST_F(Tintor2DTest, RefusalsLeaveTheTargetByteForByte) {
    // An empty {} is the default bitmap, which is acceptable, so each refusal comes from the other
    // file. The offset 54 + 1020 leaves room for 255 entries while the count of 0 promises 256.
    const struct {
        const char* what;
        Bmp source;
        Bmp target;
    } cases[] = {
        {"4-bit source", {.bitCount = 4, .colourCount = 16, .entries = 16}, {}},
        {"24-bit source", {.bitCount = 24, .entries = 0}, {}},
        {"4-bit target", kSource, {.bitCount = 4, .colourCount = 16, .entries = 16}},
        {"24-bit target", kSource, {.bitCount = 24, .entries = 0}},
        {"source of 200 colours", {.colourCount = 200, .entries = 200}, {}},
        {"target of 254 colours", kSource, {.colourCount = 254, .entries = 254}},
        {"source not BM", {.type = 0x4142}, {}},
        {"target not BM", kSource, {.type = 0x4D41}},
        {"source of 257 colours", {.colourCount = 257, .entries = 257}, {}},
        {"target of 300 colours", kSource, {.colourCount = 300, .entries = 300}},
        {"source with a 124-byte header", {.infoSize = 124}, {}},
        {"target with a 108-byte header", kSource, {.infoSize = 108}},
        {"target with a 12-byte header", kSource, {.infoSize = 12}},
        {"source table over its pixels", {.pixelOffset = 54 + 1020, .shade = 100}, {}},
        {"target table over its pixels", kSource, {.pixelOffset = 54 + 1020}},
        {"target pixel offset 0", kSource, {.pixelOffset = 0}},
    };
    for (const auto& c : cases) {
        Bytes after;
        // EXPECT lets the remaining rows run after a failure, and `what` names the row.
        EXPECT_EQ(Copy(c.source, c.target, &after), 0) << c.what;
        EXPECT_EQ(after, c.target.Build()) << c.what;
    }
}

TEST_F(Tintor2DTest, ShortFilesAreRefused) {
    const Bytes full = Bmp{}.Build();
    const std::string target = Put("target.bmp", full);
    const struct {
        const char* what;
        // Bytes kept from the start: 30 fails in the header read, while 554 passes the header
        // checks and fails in the table, which needs 1078.
        size_t keep;
    } sources[] = {{"source cut inside its headers", 30},
                   {"source cut inside its table", kTable + 500},
                   {"empty source", 0}};
    for (const auto& c : sources) {
        const Bytes cut(full.begin(), full.begin() + c.keep);
        EXPECT_EQ(tintor2(Put("short.bmp", cut).c_str(), target.c_str()), 0) << c.what;
        EXPECT_EQ(Read(target), full) << c.what;
    }

    // A target that ends inside its table is not extended.
    const std::string source = Put("source.bmp", kSource.Build());
    // At 154 bytes the headers are valid but only 25 entries are present. Writing all 256 would
    // grow the file to 1078 bytes, so the size comparison matters as much as the result.
    for (size_t keep : {size_t(40), kTable + 100}) {
        const Bytes cut(full.begin(), full.begin() + keep);
        const std::string shortTarget = Put("short.bmp", cut);
        EXPECT_EQ(tintor2(source.c_str(), shortTarget.c_str()), 0) << keep;
        EXPECT_EQ(Read(shortTarget), cut) << keep;
    }
}

TEST_F(Tintor2DTest, MissingFilesAreRefusedAndNothingIsCreated) {
    const std::string source = Put("source.bmp", kSource.Build());
    const std::string target = Put("target.bmp", Bmp{}.Build());
    const std::string nowhere = (folder_ / "nowhere.bmp").string();
    EXPECT_EQ(tintor2(nowhere.c_str(), target.c_str()), 0);
    EXPECT_EQ(tintor2(source.c_str(), nowhere.c_str()), 0);
    EXPECT_FALSE(stdfs::exists(nowhere));
    // A folder cannot be opened for writing, so this ends like a missing file.
    EXPECT_EQ(tintor2(source.c_str(), folder_.string().c_str()), 0);  // a folder
    EXPECT_EQ(tintor2(nullptr, target.c_str()), 0);
    EXPECT_EQ(tintor2(source.c_str(), nullptr), 0);
    // One check at the end covers each call above that was given this target.
    EXPECT_EQ(Read(target), Bmp{}.Build());
}

TEST_F(Tintor2DTest, WindowsPathsInShiftJis) {
    stdfs::create_directories(folder_ / "Pal");
    const Bmp target{};
    const Bytes targetBytes = target.Build();
    // The name on disk is UTF-8, while the path handed to the library below is CP932, so the call
    // succeeds only if the path is converted.
    Put("Pal/\xe8\x89\xb2\xe8\xa6\x8b\xe6\x9c\xac.bmp", kSource.Build());  // 色見本.bmp
    Put("Pal/Target.bmp", targetBytes);

    std::string base = folder_.string();
    std::replace(base.begin(), base.end(), '/', '\\');
    // Only the file name is converted; the base goes in as it is and so has to be ASCII. Folder
    // and extension differ in case from those on disk.
    const std::string source =
        base + "\\PAL\\" + platform::text::ToCp932("\xe8\x89\xb2\xe8\xa6\x8b\xe6\x9c\xac.BMP");
    const std::string targetPath = base + "\\pal\\TARGET.bmp";
    ASSERT_EQ(tintor2(source.c_str(), targetPath.c_str()), 1);
    EXPECT_EQ(Read((folder_ / "Pal/Target.bmp").string()),
              Expected(targetBytes, kSource.Build(), 256));
    // This relies on a case-sensitive file system, where "pal" and "Pal" are different folders.
    EXPECT_FALSE(stdfs::exists(folder_ / "pal"));  // no second spelling was made
}

// The source table is read completely and its stream closed before the target is opened, so the
// file gets its own entries back and the call still counts as a success.
TEST_F(Tintor2DTest, SameFileIsItsOwnSource) {
    const Bytes bytes = kSource.Build();
    const std::string path = Put("self.bmp", bytes);
    EXPECT_EQ(tintor2(path.c_str(), path.c_str()), 1);
    EXPECT_EQ(Read(path), bytes);
}

}  // namespace
