// The counts the key modes' tutorial pages state, read back from their words, against what the
// games do.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "showscreens/compose/ImitationScoring.hpp"
#include "tools/assetgen/KeyTutorialText.hpp"

namespace {

// The kanji count that ends just before `unit` in `text` (1 to 99); 0 when there is none.
int CountBefore(const std::string& text, const std::string& unit) {
    static const std::map<std::string, int> kDigits{{"一", 1}, {"二", 2}, {"三", 3},
                                                    {"四", 4}, {"五", 5}, {"六", 6},
                                                    {"七", 7}, {"八", 8}, {"九", 9}};
    const size_t at = text.find(unit);
    if (at == std::string::npos) return 0;
    // Kanji numerals are three bytes each in UTF-8; read them backwards from the unit.
    int value = 0, tens = 0;
    bool sawTen = false;
    for (size_t end = at; end >= 3; end -= 3) {
        const std::string c = text.substr(end - 3, 3);
        if (c == "十") {
            sawTen = true;
            tens = 1;
        } else if (const auto d = kDigits.find(c); d != kDigits.end()) {
            if (sawTen)
                tens = d->second;
            else
                value = d->second;
        } else {
            break;
        }
    }
    return value + 10 * tens;
}

TEST(KeyTutorialTextTest, TheImitationPageStatesTheTestsNumberOfQuestions) {
    const auto pages = assetgen::key_tutorial::TutorialPages();
    int stated = 0;
    for (const std::string& line : pages[0].lines) {
        if (const int n = CountBefore(line, "問")) stated = n;
    }
    EXPECT_EQ(stated, showscreens::kImitationQuestions);
}

TEST(KeyTutorialTextTest, CountsAreWrittenInKanji) {
    const struct {
        int n;
        const char* text;
    } cases[] = {{1, "一"}, {8, "八"}, {10, "十"}, {12, "十二"}, {20, "二十"}, {99, "九十九"}};
    for (const auto& c : cases) {
        EXPECT_EQ(assetgen::key_tutorial::KanjiCount(c.n), c.text);
        EXPECT_EQ(CountBefore(std::string(c.text) + "問", "問"), c.n) << c.text;
    }
}

}  // namespace
