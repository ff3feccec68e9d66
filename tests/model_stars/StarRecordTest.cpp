/*
 * Fixes the stored form of a star byte for byte and checks how loading treats short or damaged
 * data. A record is a fixed part of 124 bytes, then five bytes for each layer the kind calls for;
 * a counted entry adds a four-byte count. Names are UTF-8 in memory and Shift-JIS in the record,
 * so length limits count Shift-JIS bytes. The tests write through a binio::Writer and read the
 * same bytes back through a Reader.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/stars/EachStar.hpp"
#include "model/stars/KayakuColor.hpp"
#include "model/stars/Star.hpp"

using model::TKayakuWork;
using model::TStar;
using model::TStarType;
namespace binio = platform::binio;

namespace {

// A 小割 (two layers): red flame outside, gold spark inside.
TStar TwoLayerStar() {
    TStar star(1234, TStarType::STAR_KOWARI, "菊");
    star.SetSize(10);
    star.fuseNumber = 3;
    TKayakuWork outer = TKayakuWork::Create(0, 1);
    outer.SetBrightness(7);
    outer.SetBlink(2);
    outer.SetBurn(4);
    star.layers.push_back(outer);
    // Create takes the layer kind first and the colour second, while the record stores the colour
    // first. This layer keeps its defaults, which appear below as brightness 5, blink 0 and burn
    // 5.
    star.layers.push_back(TKayakuWork::Create(1, 8));
    return star;
}

std::vector<uint8_t> Stored(const TStar& star) {
    binio::Writer out;
    star.WriteStoredForm(out);
    return out.take();
}

}  // namespace

TEST(StarRecord, TwoLayerStarIsStoredByteForByteAndLoadsBackEqual) {
    // Two layers make 124 + 10 = 134 bytes. The vector starts zeroed, so each byte not set below,
    // including the rest of the name field, must be stored as 0.
    std::vector<uint8_t> expected(124 + 2 * 5, 0);
    // Numbers are little-endian: 1234 is 0x04D2, so D2 comes first.
    expected[0] = 0xD2;  // id 1234
    expected[1] = 0x04;
    expected[4] = 4;   // kind 小割
    expected[8] = 10;  // size
    expected[12] = 2;  // name length, 菊 in Shift-JIS
    expected[13] = 0x8B;
    expected[14] = 0x65;
    expected[120] = 3;                        // fuse number
    const uint8_t layers[] = {1, 0, 7, 2, 4,  // colour, kind, brightness, blink, burn
                              8, 1, 5, 0, 5};
    std::copy(std::begin(layers), std::end(layers), expected.begin() + 124);

    const TStar star = TwoLayerStar();
    ASSERT_EQ(Stored(star), expected);

    binio::Reader in(expected);
    TStar back;
    ASSERT_TRUE(back.LoadFromStream(in));
    // Loading must use up exactly the bytes that were written, or whatever follows a star in a
    // stream would be read from the wrong place.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back.id, star.id);
    EXPECT_EQ(back.kind, star.kind);
    EXPECT_EQ(back.size, star.size);
    EXPECT_EQ(back.name, "菊");
    EXPECT_EQ(back.fuseNumber, 3);
    ASSERT_EQ(back.layers.size(), 2u);
    EXPECT_EQ(back.layers[0], star.layers[0]);
    EXPECT_EQ(back.layers[1], star.layers[1]);
}

TEST(StarRecord, CountedEntryAppendsItsCount) {
    model::TEachStar entry(TwoLayerStar(), 7);
    // Now differs from the 7 given at construction, which shows that the current count is stored
    // and not the committed one.
    entry.count = 9;
    binio::Writer out;
    entry.SaveToStream(out);
    EXPECT_EQ(entry.committedCount, 9);  // saving commits
    const std::vector<uint8_t> bytes = out.take();
    ASSERT_EQ(bytes.size(), 134u + 4u);
    EXPECT_EQ(bytes[134], 9);

    binio::Reader in(bytes);
    model::TEachStar back;
    ASSERT_TRUE(back.LoadFromStream(in));
    EXPECT_EQ(back.count, 9);
    EXPECT_EQ(back.committedCount, 9);
    EXPECT_TRUE(back.star->IsSame(*entry.star));

    // Without the count the entry keeps 0.
    binio::Reader shortIn(std::span<const uint8_t>(bytes.data(), 134));
    model::TEachStar noCount;
    // The 134 bytes hold a whole star but no count, so the star is still loaded with both layers.
    noCount.LoadFromStream(shortIn);
    EXPECT_EQ(noCount.count, 0);
    EXPECT_EQ(noCount.star->layers.size(), 2u);
}

TEST(StarRecord, LayerRecordsFollowTheKindNotTheLayerList) {
    TStar rai(1, TStarType::STAR_RAI, "雷星");
    rai.layers.push_back(TKayakuWork::Create(0, 1));  // ignored: 雷 stores none
    EXPECT_EQ(Stored(rai).size(), 124u);

    TStar kake(2, TStarType::STAR_KAKEBOSHI, "掛");
    kake.layers.push_back(TKayakuWork::Create(0, 2));
    const std::vector<uint8_t> bytes = Stored(kake);
    // One real layer and four fillers give 5 x 5 = 25 bytes. The first filler starts at 124 + 5 =
    // 129 with colour 10.
    ASSERT_EQ(bytes.size(), 124u + 25u);  // always five
    EXPECT_EQ(bytes[124], 2);
    EXPECT_EQ(bytes[129], 10);  // a layer it lacks is stored without colour

    binio::Reader in(bytes);
    TStar back;
    ASSERT_TRUE(back.LoadFromStream(in));
    // The fillers come back as real layers, so a star saved with one layer has five after loading.
    EXPECT_EQ(back.layers.size(), 5u);
}

TEST(StarRecord, ShortOrDamagedStreamsNeverOverRead) {
    const std::vector<uint8_t> bytes = Stored(TwoLayerStar());

    // Fewer than 124 bytes: the star keeps what it had.
    TStar keep(9, TStarType::STAR_RAI, "元");
    // One byte short of the fixed part, so loading must fail before it changes any field.
    binio::Reader shortIn(std::span<const uint8_t>(bytes.data(), 123));
    EXPECT_FALSE(keep.LoadFromStream(shortIn));
    EXPECT_EQ(keep.id, 9);
    EXPECT_EQ(keep.name, "元");

    // A layer record is read only while five bytes remain.
    binio::Reader cut(std::span<const uint8_t>(bytes.data(), 124 + 7));
    TStar partial;
    // Seven bytes follow the fixed part: one full layer record and two bytes over. The second
    // layer is dropped rather than read past the end.
    partial.LoadFromStream(cut);
    EXPECT_EQ(partial.layers.size(), 1u);

    // A name length beyond its field is a damaged record.
    std::vector<uint8_t> bad = bytes;
    bad[12] = 105;
    binio::Reader badIn(bad);
    TStar damaged;
    EXPECT_FALSE(damaged.LoadFromStream(badIn));
    EXPECT_FALSE(badIn.ok());
    // The id comes before the bad length in the record, yet it is not taken over either.
    EXPECT_EQ(damaged.id, 0);
}

TEST(StarRecord, NamesAreCutAtACharacterBoundary) {
    std::string longName;
    for (int i = 0; i < 60; ++i) longName += "星";  // 120 Shift-JIS bytes
    const TStar star(1, TStarType::STAR_UCHIBOSHI, longName);
    std::string expected;
    // Each 星 takes two bytes in Shift-JIS, so 50 of them fill the limit of 100.
    for (int i = 0; i < 50; ++i) expected += "星";
    EXPECT_EQ(star.name, expected);  // 100 bytes

    const std::string odd = "a" + longName;  // the 100th byte would split a character
    // The "a" and 49 characters make 99 bytes; a 50th would need bytes 100 and 101, so it is left
    // out whole. The substr counts UTF-8, where 星 has three bytes.
    EXPECT_EQ(TStar(1, TStarType::STAR_UCHIBOSHI, odd).name, "a" + expected.substr(0, 49 * 3));
}

TEST(KayakuColour, NamesLettersAndIndexes) {
    EXPECT_EQ(model::KayakuColorName(8), "金");
    EXPECT_EQ(model::KayakuColorLetter(8), "l");
    EXPECT_EQ(model::KayakuColorLetter(11), "k");
    EXPECT_EQ(model::KayakuColorLetter(-1), "k");
    std::string name = "unchanged";
    EXPECT_FALSE(model::KayakuColorName(11, name));
    EXPECT_EQ(name, "unchanged");
    EXPECT_EQ(model::KayakuColorIndex("橙"), 9);
    // The lookup is exact: a trailing space is enough to miss, and a miss gives 10, the index for
    // no colour.
    EXPECT_EQ(model::KayakuColorIndex("橙 "), 10);
    EXPECT_TRUE(model::IsSparkColor(6));
    EXPECT_FALSE(model::IsSparkColor(10));
    EXPECT_EQ(model::TagToKayakuIndex(9), 9);
    EXPECT_EQ(model::TagToKayakuIndex(10), 0);

    std::string pos;
    EXPECT_TRUE(model::LayerPositionName(7, 3, pos));
    EXPECT_EQ(pos, "右側");
    EXPECT_TRUE(model::LayerPositionName(11, 2, pos));
    EXPECT_EQ(pos, "2層");
    pos = "keep";
    // On failure the output string must stay as it was.
    EXPECT_FALSE(model::LayerPositionName(9, 1, pos));
    EXPECT_EQ(pos, "keep");
}
