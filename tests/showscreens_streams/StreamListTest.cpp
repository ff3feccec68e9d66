// The stream list: header and version, group lines, and the bounds that keep a bad list from
// reading past its tables.
#include <gtest/gtest.h>

#include <string>

#include "showscreens/streams/StreamList.hpp"

namespace showscreens {
namespace {

// The span carries the byte count, so the parser must stop by length and not at a terminator. The
// tests read the result after the temporary string is gone, so nothing in it may point into the
// text.
StreamListResult Parse(const std::string& text) {
    return ParseStreamList(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

TEST(StreamListTest, ReadsHeaderAndGroupsSeparatedByCarriageReturns) {
    // A group line gives picture, frames, x, y and zoom. The last line has no line ending and
    // still counts, and its signs are parsed: -5 stays negative, +7 gives 7.
    const auto r = Parse("film 1\r\n2\r\na.bmp 10 40 30 2\r\nsub\\b.bmp 3 -5 +7 1");
    ASSERT_EQ(r.status, StreamListStatus::Ok);
    EXPECT_EQ(r.list.name, "film");
    EXPECT_EQ(r.list.version, 1u);
    ASSERT_EQ(r.list.groups.size(), 2u);
    EXPECT_EQ(r.list.groups[0].picture, "a.bmp");
    EXPECT_EQ(r.list.groups[0].frames, 10);
    EXPECT_EQ(r.list.groups[0].x, 40);
    EXPECT_EQ(r.list.groups[0].zoom, 2);
    EXPECT_EQ(r.list.groups[1].picture, "sub\\b.bmp");
    EXPECT_EQ(r.list.groups[1].x, -5);
    EXPECT_EQ(r.list.groups[1].y, 7);
}

TEST(StreamListTest, BadListsStopEarlyOrAreRefused) {
    struct Case {
        std::string text;
        StreamListStatus status;
        size_t groups;
    };
    // At 256 characters the picture name is refused, and its group with it.
    const std::string longName(256, 'n');
    // A bad group line ends the list instead of being skipped: with zoom 0 first, the good b.bmp
    // after it is lost too and no group is left.
    const Case cases[] = {
        {"", StreamListStatus::NoHeader, 0},
        {"film\r\n1\r\na.bmp 1 0 0 1\r\n", StreamListStatus::NoHeader, 0},
        {"film 2\r\n1\r\na.bmp 1 0 0 1\r\n", StreamListStatus::WrongVersion, 0},
        {"film 0\r\n3\r\na.bmp 1 0 0 1\r\n", StreamListStatus::Ok, 1},  // a missing line ends it
        {"film 1\r\n2\r\na.bmp 1 0 0 0\r\nb.bmp 1 0 0 1\r\n", StreamListStatus::Ok, 0},  // zoom 0
        {"film 1\r\n2\r\na.bmp 1 0 0 -2\r\n", StreamListStatus::Ok, 0},
        {"film 1\r\n1\r\na.bmp -1 0 0 1\r\n", StreamListStatus::Ok, 0},  // negative frames
        {"film 1\r\n1\r\n" + longName + " 1 0 0 1\r\n", StreamListStatus::Ok, 0},
        {"film 1\r\n1\r\na.bmp 1 0\r\n", StreamListStatus::Ok, 0},
        {"film 1\r\n-4\r\na.bmp 1 0 0 1\r\n", StreamListStatus::Ok, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const auto r = Parse(c.text);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.list.groups.size(), c.groups);
    }
    // At most 256 groups, whatever the count says.
    std::string many = "film 1\r\n1000\r\n";
    // The 300 lines exceed the limit as the count of 1000 does, so running out of lines can't be
    // what gives 256.
    for (int i = 0; i < 300; ++i) many += "a.bmp 1 0 0 1\r\n";
    EXPECT_EQ(Parse(many).list.groups.size(), 256u);
}

}  // namespace
}  // namespace showscreens
