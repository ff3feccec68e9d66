/*
 * Checks the byte writer against fixed byte lists and the reader against the writer's output. The
 * bytes carry no type marks, so reads must repeat the order, widths and string capacities of the
 * writes. The failure tests share one contract: the first read that does not fit puts the reader
 * in a failed state, after which reads return zero or empty and the first error stays. Every test
 * builds its own objects, so nothing passes between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/BinIo.hpp"

namespace {

using platform::binio::Reader;
using platform::binio::Writer;

TEST(BinIoWriter, WritesLittleEndianFieldByField) {
    Writer w;
    // The unsigned fields together spell the bytes 1 to 7, so a swapped or dropped byte shows at
    // its place.
    w.U8(0x01);
    w.U16(0x0302);
    w.U32(0x07060504);
    w.I8(-1);
    w.I16(-2);
    w.I32(-3);
    w.F64(1.0);
    const std::vector<uint8_t> expected = {
        0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,        // U8 U16 U32
        0xFF, 0xFE, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF,        // I8 I16 I32
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,  // 1.0
    };
    EXPECT_EQ(w.data(), expected);
}

TEST(BinIoRoundTrip, EveryWidthReadsBackWhatWasWritten) {
    Writer w;
    // Values one below the maximum have high bits set and a distinct low byte, which exposes both
    // lost bytes and wrong sign extension.
    w.U8(0xFE);
    w.U16(0xFFFE);
    w.U32(0xFFFFFFFE);
    w.U64(0xFFFFFFFFFFFFFFFEull);
    w.I8(std::numeric_limits<int8_t>::min());
    w.I16(std::numeric_limits<int16_t>::min());
    w.I32(std::numeric_limits<int32_t>::min());
    w.I64(std::numeric_limits<int64_t>::min());
    // This value is exact in binary, so the plain equality check below is valid.
    w.F64(-36526.75);
    w.PStr("花火師", 20);

    Reader r(w.data());
    EXPECT_EQ(r.U8(), 0xFE);
    EXPECT_EQ(r.U16(), 0xFFFE);
    EXPECT_EQ(r.U32(), 0xFFFFFFFEu);
    EXPECT_EQ(r.U64(), 0xFFFFFFFFFFFFFFFEull);
    EXPECT_EQ(r.I8(), std::numeric_limits<int8_t>::min());
    EXPECT_EQ(r.I16(), std::numeric_limits<int16_t>::min());
    EXPECT_EQ(r.I32(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(r.I64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(r.F64(), -36526.75);
    EXPECT_EQ(r.PStr(20), "花火師");
    EXPECT_TRUE(r.ok()) << r.error();
    // Proves that each read consumed exactly what its write produced, which equal values alone
    // would not show.
    EXPECT_TRUE(r.atEnd());
}

TEST(BinIoShortString, HasTheFixedCapacityLayout) {
    Writer w;
    w.PStr("表～", 6);  // 95 5C 81 60 in CP932
    w.PStr("", 2);
    w.PStr("abcdef", 3);
    // The text needs three bytes and only two are allowed. Keeping half of the second character
    // would leave a broken code, so the length is 1 and a padding byte follows.
    w.PStr("a表", 2);  // cut before the double-byte character, never inside it
    const std::vector<uint8_t> expected = {
        4, 0x95, 0x5C, 0x81, 0x60, 0, 0,  // length, text, padding to 6
        0, 0,    0,                       // empty string[2]
        3, 'a',  'b',  'c',               // cut to string[3]
        1, 'a',  0,                       // string[2] holding only "a"
    };
    EXPECT_EQ(w.data(), expected);

    Reader r(w.data());
    // A read consumes capacity + 1 bytes whatever the text length, so these four take 7, 3, 4 and
    // 3 bytes.
    EXPECT_EQ(r.PStr(6), "表～");
    EXPECT_EQ(r.PStr(2), "");
    EXPECT_EQ(r.PStr(3), "abc");
    EXPECT_EQ(r.PStr(2), "a");
    EXPECT_TRUE(r.ok()) << r.error();
    EXPECT_TRUE(r.atEnd());
}

TEST(BinIoReader, AShortReadFailsForGoodAndSaysWhere) {
    const std::vector<uint8_t> bytes = {1, 0, 0, 0, 9, 9};
    Reader r(bytes);
    EXPECT_EQ(r.I32("star count"), 1);
    EXPECT_EQ(r.U32("star id"), 0u);  // only two bytes remain
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().find("star id"), std::string::npos) << r.error();
    EXPECT_NE(r.error().find("offset 4"), std::string::npos) << r.error();
    // Sticky: later reads that would fit still fail, and the first error stays.
    const std::string first = r.error();
    EXPECT_EQ(r.U8(), 0);
    EXPECT_EQ(r.U16(), 0);
    EXPECT_EQ(r.PStr(0), "");
    EXPECT_FALSE(r.Skip(0));
    EXPECT_EQ(r.error(), first);
    // The failed reads did not move the position: it is still just behind the one good I32.
    EXPECT_EQ(r.offset(), 4u);
}

TEST(BinIoReader, EveryWidthFailsOnAnEmptySpan) {
    const std::vector<uint8_t> none;
    // The leading plus turns each lambda into a function pointer. Lambdas have distinct types, and
    // the list needs one common type.
    const auto reads = {
        +[](Reader& r) { (void)r.U8(); },     +[](Reader& r) { (void)r.U16(); },
        +[](Reader& r) { (void)r.U32(); },    +[](Reader& r) { (void)r.U64(); },
        +[](Reader& r) { (void)r.I8(); },     +[](Reader& r) { (void)r.I16(); },
        +[](Reader& r) { (void)r.I32(); },    +[](Reader& r) { (void)r.I64(); },
        +[](Reader& r) { (void)r.F64(); },    +[](Reader& r) { (void)r.PStr(1); },
        +[](Reader& r) { (void)r.Bytes(1); }, +[](Reader& r) { (void)r.Skip(1); },
    };
    for (const auto read : reads) {
        // A fresh reader for each call, because an earlier failure would make the next read fail
        // regardless of its own check.
        Reader r(none);
        read(r);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.error().empty());
    }
}

TEST(BinIoReader, AShortStringLongerThanItsCapacityIsALyingFile) {
    const std::vector<uint8_t> bytes = {7, 'a', 'b', 'c', 'd', 'e', 0xFF, 0xFF};
    Reader r(bytes);
    // The field needs 6 of the 8 bytes present, so only the length byte, 7 against a capacity of
    // 5, can cause this failure.
    EXPECT_EQ(r.PStr(5, "author"), "");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().find("author"), std::string::npos) << r.error();
    EXPECT_NE(r.error().find("length 7"), std::string::npos) << r.error();

    // The length byte fits but the capacity runs past the end.
    Reader cut{std::span<const uint8_t>(bytes).first(3)};
    EXPECT_EQ(cut.PStr(5), "");
    EXPECT_FALSE(cut.ok());
}

TEST(BinIoReader, NeedGuardsCountsBeforeAllocating) {
    const std::vector<uint8_t> bytes(24);
    Reader r(bytes);
    // Need only tests and consumes nothing: 3 * 8 uses up all 24 bytes, yet the next call still
    // finds 24. Four items would need 32.
    EXPECT_TRUE(r.Need(3, 8));
    EXPECT_TRUE(r.Need(24));
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(r.Need(4, 8, "launches"));
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().find("launches"), std::string::npos) << r.error();

    // A count that overflows when multiplied must not wrap around to a small size.
    Reader huge(bytes);
    // With a 64-bit size_t the count is 2^63 + 1. Doubled it would wrap to 2, which seems to fit
    // in 24 bytes.
    EXPECT_FALSE(huge.Need(std::numeric_limits<size_t>::max() / 2 + 2, 2));
    EXPECT_FALSE(huge.ok());
    Reader wrap(bytes);
    EXPECT_FALSE(wrap.Need(size_t{1} << 61, 16));  // 2^65 would wrap to 0
    EXPECT_FALSE(wrap.ok());
}

TEST(BinIoReader, BytesSkipAndOffsets) {
    const std::vector<uint8_t> bytes = {1, 2, 3, 4, 5};
    Reader r(bytes);
    EXPECT_TRUE(r.Skip(1));
    EXPECT_EQ(r.Bytes(2), (std::vector<uint8_t>{2, 3}));
    EXPECT_EQ(r.offset(), 3u);
    EXPECT_EQ(r.remaining(), 2u);
    // Filled with 7 beforehand, so the zero found after the failed copy must have been written by
    // it.
    uint8_t out[3] = {7, 7, 7};
    EXPECT_FALSE(r.BytesInto(out));
    EXPECT_EQ(out[0], 0);  // a failed copy leaves no stale bytes
    EXPECT_FALSE(r.ok());
}

TEST(BinIoReader, FailRecordsTheCallersReason) {
    const std::vector<uint8_t> bytes = {200, 0};
    Reader r(bytes);
    // The byte is consumed before Fail is called, so the message gives offset 1, behind the bad
    // value.
    if (r.U8() > 100) r.Fail("shell size out of range");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error(), "shell size out of range at offset 1");
    EXPECT_EQ(r.U8(), 0);
}

}  // namespace
