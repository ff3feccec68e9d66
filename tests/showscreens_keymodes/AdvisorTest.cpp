// The advisor: his words broken into balloon lines at character boundaries, the talk animation
// that changes picture every second frame and rests on frame 0, and texts outside the table.
#include "platform/core/Text.hpp"
#include "showscreens/keybase/AdvisorTexts.hpp"
#include "tests/showscreens_keymodes/KeyModesFixture.hpp"

namespace showscreens::test {
namespace {

using AdvisorTest = KeyModesFixture;

std::string Sjis(std::string_view utf8) { return platform::text::ToCp932(utf8); }

TEST(AdvisorLinesTest, LinesEndAtCharacterBoundaries) {
    struct Case {
        std::string text;
        size_t lineBytes, maxLines;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {Sjis("あいう"), 4, 16, {Sjis("あい"), Sjis("う")}},
        // A double-byte character that would straddle the end of a line starts the next one.
        {Sjis("aあいう"), 4, 16, {Sjis("aあ"), Sjis("いう")}},
        {Sjis("abcde"), 2, 16, {"ab", "cd", "e"}},
        // Too many lines: the rest is dropped.
        {Sjis("あいうえお"), 2, 3, {Sjis("あ"), Sjis("い"), Sjis("う")}},
        // A line narrower than a character still takes one and moves on.
        {Sjis("あa"), 1, 16, {Sjis("あ"), "a"}},
        {"", 18, 16, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BreakAdvisorLines(c.text, c.lineBytes, c.maxLines), c.lines) << c.text;
    }
}

TEST_F(AdvisorTest, EveryMessageFillsItsBalloonInOrder) {
    StartKeyModes();
    Advisor& a = *manager()->advisor();
    for (int32_t kind = 0; kind < 3; ++kind) {
        a.SetBalloon(kind);
        const size_t lineBytes =
            static_cast<size_t>(kAdvisorBalloonLayouts[kind].charactersPerLine) * 2;
        for (int32_t m = 0; m < kAdvisorTextCount; ++m) {
            a.SetMessage(m);
            const std::string text = Sjis(AdvisorText(m));
            EXPECT_EQ(a.talkCounter(), 2 * static_cast<int32_t>(text.size()));
            std::string joined;
            for (int32_t n = 0; n < Advisor::kLineCount; ++n) {
                EXPECT_LE(a.line(n).size(), lineBytes);
                joined += a.line(n);
            }
            EXPECT_EQ(joined, text) << m;
        }
    }
    // Message 0 has 36 characters: four full lines of nine in balloon 0.
    a.SetBalloon(0);
    a.SetMessage(0);
    EXPECT_EQ(a.line(3), Sjis("火を打ち上げるぞ。"));
    EXPECT_EQ(a.line(4), "");
    // Outside the table he says nothing.
    a.SetMessage(43);
    EXPECT_EQ(a.talkCounter(), 0);
    EXPECT_EQ(a.line(0), "");
}

TEST_F(AdvisorTest, TalkingChangesPictureEverySecondFrameThenRests) {
    StartKeyModes();
    Advisor& a = *manager()->advisor();
    a.SetMessage(22);  // "全然だめだっ！": 7 characters, 14 bytes, 28 frames of talk
    ASSERT_EQ(a.talkCounter(), 28);
    std::vector<int32_t> shown;
    for (int i = 0; i < 32; ++i) {
        shown.push_back(a.CurrentFrame());
        a.Draw(6, 321);
    }
    const std::vector<int32_t> expected{2, 1, 1, 0, 0, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0,
                                        0, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace showscreens::test
