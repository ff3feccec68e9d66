#include <gtest/gtest.h>

#include <string>

#include "platform/core/RegistryFormat.hpp"

namespace format = platform::registry::format;

TEST(RegistryFormat, RejectsEveryMalformedLine) {
    const std::string header = "LumivarRegistry 1\n";
    const char* bodies[] = {
        "V\tx\tD\t00000001\n",          // a value before any key
        "K\tkey\nV\tx\tD\t0000001\n",   // seven hex digits
        "K\tkey\nV\tx\tD\t0000000g\n",  // not hex
        "K\tkey\nV\tx\tB\t0a1\n",       // half a byte
        "K\tkey\nV\tx\tQ\tabc\n",       // unknown kind
        "K\tkey\nV\tx\tS\n",            // missing field
        "K\tkey\nV\tx\tS\ta\tb\n",      // extra field
        "K\tkey\nV\tx\tS\t%4\n",        // cut escape
        "K\tkey\nV\tx\tS\t%zz\n",       // bad escape
        "K\tkey\nV\tx\tS\ta\x01z\n",    // raw control byte
        "K\t\\\\\n",                    // empty key path
        "X\tkey\n",                     // unknown record
    };
    for (const char* body : bodies) EXPECT_FALSE(format::Parse(header + body)) << body;
    EXPECT_FALSE(format::Parse("LumivarRegistry 2\n"));
    EXPECT_FALSE(format::Parse("\nLumivarRegistry 1\n"));
}

TEST(RegistryFormat, ToleratesCommentsBlankLinesAndCrLf) {
    const auto contents = format::Parse(
        "LumivarRegistry 1\r\n# hand edit\r\n\r\nK\t\\a\\\\b\\\r\nV\tn\tD\t0000002A\r\n"
        "K\tA\\B\nV\tN\tS\tlater\n");
    ASSERT_TRUE(contents);
    ASSERT_EQ(contents->keys.size(), 1u);  // "a\b" twice is one key
    EXPECT_EQ(contents->keys[0].path, "a\\b");
    ASSERT_EQ(contents->keys[0].values.size(), 1u);  // the later "N" replaces "n"
    EXPECT_EQ(contents->keys[0].values[0].kind, format::Kind::String);
    EXPECT_EQ(contents->keys[0].values[0].text, "later");
}

TEST(RegistryFormat, SerialisedTextIsReadableAndParsesBack) {
    format::Contents contents;
    format::Value value;
    value.name = "Install Dir";
    value.text = "C:\\Games\\100%\n";
    contents.keys.push_back({"Software\\TESSAVANT", {value}});
    const std::string text = format::Serialise(contents);
    EXPECT_EQ(
        text,
        "LumivarRegistry 1\nK\tSoftware\\TESSAVANT\nV\tInstall Dir\tS\tC:\\Games\\100%25%0a\n");
    const auto back = format::Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->keys[0].values[0].text, value.text);
}
