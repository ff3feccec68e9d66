#include <gtest/gtest.h>

#include <string>

#include "platform/core/Text.hpp"

namespace {

using namespace platform::text;

// Bytes written as a list, so the table below shows each byte of the CP932 side.
std::string B(std::initializer_list<unsigned> bytes) {
    std::string s;
    for (const unsigned b : bytes) s.push_back(static_cast<char>(b));
    return s;
}

struct Pair {
    const char* utf8;
    std::string cp932;
};

TEST(TextConversion, RoundTripsTheCharactersThatDifferFromShiftJis) {
    const Pair cases[] = {
        {"表", B({0x95, 0x5C})},  // trail byte is the backslash byte
        {"～", B({0x81, 0x60})},  // FULLWIDTH TILDE, not WAVE DASH
        {"\\", B({0x5C})},        // backslash, not the yen sign
        {"~", B({0x7E})},         // tilde, not the overline
        {"ア", B({0x83, 0x41})},
        {"ｱ", B({0xB1})},        // half-width katakana is one byte
        {"①", B({0x87, 0x40})},  // NEC special row
        {"data\\表\\ソ.bmp",
         B({'d', 'a', 't', 'a', 0x5C, 0x95, 0x5C, 0x5C, 0x83, 0x5C, '.', 'b', 'm', 'p'})},
    };
    for (const Pair& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(ToCp932(c.utf8), c.cp932);
        EXPECT_EQ(ToUtf8(c.cp932), c.utf8);
    }
}

TEST(TextConversion, InvalidInputBecomesQuestionMarks) {
    // CP932 side: an unassigned double-byte code, a byte that is no character, a lead byte cut
    // off at the end.
    EXPECT_EQ(ToUtf8(B({'a', 0x85, 0x40, 'b'})), "a?b");
    EXPECT_EQ(ToUtf8(B({'a', 0xA0, 'b'})), "a?b");
    EXPECT_EQ(ToUtf8(B({'a', 'b', 0x83})), "ab?");
    EXPECT_EQ(ToUtf8(B({0x83, 0x41, 0x80, 0x83, 0x41})), "ア?ア");
    // UTF-8 side: broken sequences and characters CP932 lacks.
    EXPECT_EQ(ToCp932("a\xFF"
                      "b"),
              "a?b");
    EXPECT_EQ(ToCp932("a\xE3\x81"), "a?");
    EXPECT_EQ(ToCp932("x😀y表"), "x?y" + B({0x95, 0x5C}));
    EXPECT_EQ(ToCp932(""), "");
}

TEST(TextLeadByte, CoversEveryShiftJisLeadByte) {
    for (unsigned b = 0; b < 256; ++b) {
        const bool expected = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        EXPECT_EQ(IsLeadByte(static_cast<uint8_t>(b)), expected) << std::hex << b;
    }
}

TEST(TextTruncate, NeverCutsInsideADoubleByteCharacter) {
    const std::string hyo = B({0x95, 0x5C});  // 表
    const std::string ten = B({0xE0, 0x40});  // a character with a lead byte from the upper range
    struct Case {
        std::string input;
        size_t max;
        std::string expected;
    };
    const Case cases[] = {
        {"abc", 5, "abc"},
        {"abc", 3, "abc"},
        {"abc", 2, "ab"},
        {"abc", 0, ""},
        {"a" + hyo, 2, "a"},  // would split 表
        {"a" + hyo, 3, "a" + hyo},
        {hyo + hyo, 3, hyo},
        {hyo + hyo, 1, ""},
        {"ab" + ten + "c", 3, "ab"},  // lead byte 0xE0 recognised
        {"ab" + ten + "c", 4, "ab" + ten},
        {B({0xB1, 0xB2, 0xB3}), 2, B({0xB1, 0xB2})},  // half-width katakana are single bytes
        {hyo + "\\", 2, hyo},  // the 0x5C trail byte is not a character of its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.max << " input size " << c.input.size());
        EXPECT_EQ(TruncateCp932(c.input, c.max), c.expected);
    }
}

TEST(TextCompare, FoldsAsciiLettersOnly) {
    const std::string a = B({0x83, 0x41});    // ア
    const std::string dzi = B({0x83, 0x61});  // ヂ: same lead byte, trail byte 'a'
    EXPECT_NE(CompareNoCase(a, dzi), 0);
    EXPECT_FALSE(EqualsNoCase(a, dzi));
    EXPECT_LT(CompareNoCase(a, dzi), 0);
    EXPECT_GT(CompareNoCase(dzi, a), 0);

    EXPECT_EQ(CompareNoCase("DATA\\Bmp\\X.bmp", "data\\BMP\\x.BMP"), 0);
    EXPECT_TRUE(EqualsNoCase(a + "Ab", a + "aB"));
    // A double-byte character whose trail byte looks like a backslash, then a letter.
    EXPECT_TRUE(EqualsNoCase(B({0x95, 0x5C, 'x'}), B({0x95, 0x5C, 'X'})));
    // Only letters fold: '[' (0x5B) and '{' (0x7B) stay different, as do 'Ａ' and 'ａ'.
    EXPECT_FALSE(EqualsNoCase("[", "{"));
    EXPECT_FALSE(EqualsNoCase(B({0x82, 0x60}), B({0x82, 0x81})));
}

TEST(TextCompare, IsAnOrderOnUnsignedBytes) {
    EXPECT_LT(CompareNoCase("abc", "ABD"), 0);
    EXPECT_LT(CompareNoCase("ab", "AbC"), 0);  // a prefix sorts first
    EXPECT_GT(CompareNoCase("abc", "AB"), 0);
    EXPECT_GT(CompareNoCase(B({0x83, 0x41}), "z"), 0);  // bytes above 0x7F are not negative
    EXPECT_EQ(CompareNoCase("", ""), 0);
    EXPECT_FALSE(EqualsNoCase("ab", "abc"));
}

}  // namespace
