// The user-name filter: what may stand in a user name, on the Shift-JIS bytes it is stored in.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/core/Text.hpp"
#include "screens/start/UserNameFilter.hpp"
#include "screens/start/UserNameForm.hpp"
#include "tests/screens_start/StartFixture.hpp"

namespace {

struct FilterCase {
    const char* typed;     // UTF-8
    const char* expected;  // UTF-8
};

class UserNameFilterCases : public ::testing::TestWithParam<FilterCase> {};

TEST_P(UserNameFilterCases, FiltersTheWholeName) {
    std::string text = GetParam().typed;
    int caret = static_cast<int>(QString::fromUtf8(GetParam().typed).size());
    screens::FilterUserNameUtf8(text, caret);
    EXPECT_EQ(text, GetParam().expected);
    EXPECT_EQ(caret, QString::fromStdString(text).size());
    // A filtered name passes the filter unchanged.
    std::string again = text;
    screens::FilterUserNameUtf8(again, caret);
    EXPECT_EQ(again, text);
}

INSTANTIATE_TEST_SUITE_P(
    Names, UserNameFilterCases,
    ::testing::Values(
        FilterCase{"..\\abc", "abc"},                         // leading dots and backslash go
        FilterCase{"a..\\b/c", "abc"},                        // and nowhere else may they stay
        FilterCase{"abcdefghijklmnopq", "abcdefghijklmnop"},  // 17 letters cut to 16
        FilterCase{"a b-c!d/e:f", "abcdef"},                  // bytes below 0x5F go
        FilterCase{"a_b~c", "a_b~c"},                         // "_" and "~" stay
        FilterCase{"ｶﾀｶﾅ", "ｶﾀｶﾅ"},  // half-width katakana are single bytes
        // A double-byte character at bytes 15-16 stays; one at bytes 16-17 is dropped whole.
        FilterCase{"abcdefghijklmn花", "abcdefghijklmn花"},
        FilterCase{"abcdefghijklmno花", "abcdefghijklmno"},
        // Every lead byte counts, also 0xEC-0xFC: 纊 is 0xFA 0x5C, its trail byte a backslash.
        FilterCase{"abcdefghijklmno\xe7\xba\x8a", "abcdefghijklmno"},
        FilterCase{"花火職人の山田太郎です", "花火職人の山田太"}));

TEST(UserNameFilter, CaretMovesBackWithWhatIsRemovedBeforeIt) {
    std::string text = "a b:cd";
    size_t caret = 4;  // after "a b:"
    screens::FilterUserName(text, caret);
    EXPECT_EQ(text, "abcd");
    EXPECT_EQ(caret, 2u);
}

TEST(UserNameFilter, ByteCutNeverSplitsACharacter) {
    // 0xED 0x40 is a double-byte character whose lead byte lies above 0xEB.
    std::string text = std::string("abcdefghijklmno") + "\xED\x40";
    size_t caret = text.size();
    screens::FilterUserName(text, caret);
    EXPECT_EQ(text, "abcdefghijklmno");
    EXPECT_EQ(caret, text.size());
}

class NameFormTest : public StartTest {};

TEST_F(NameFormTest, PastingOverASelectionIsFiltered) {
    screens::TFormJ0 form;
    form.edtUserName->setText("taro");
    form.edtUserName->selectAll();
    form.edtUserName->insert("..\\x");  // select all + paste: shorter than before
    EXPECT_EQ(form.edtUserName->text().toStdString(), "x");
    form.edtUserName->selectAll();
    form.edtUserName->insert("/");
    EXPECT_EQ(form.edtUserName->text().toStdString(), "");
    EXPECT_FALSE(form.btnOK->isEnabled());
    EXPECT_FALSE(form.btnDelete->isEnabled());
}

TEST_F(NameFormTest, EnterWithAnEmptyNameOnlyClicks) {
    WriteInterfaceSounds(program_);
    ASSERT_TRUE(model::SetupDataFolders());
    model::LoadSoundEffects();
    screens::TFormJ0 form;
    form.show();
    QTest::keyClick(form.edtUserName, Qt::Key_Return);
    EXPECT_EQ(form.GetModalResult(), platform::forms::mrNone);
    EXPECT_EQ(sounds_, (std::vector<int>{7}));
    QTest::keyClicks(form.edtUserName, "ab");
    QTest::keyClick(form.edtUserName, Qt::Key_Return);
    EXPECT_EQ(form.GetModalResult(), platform::forms::mrOk);
    EXPECT_EQ(sounds_, (std::vector<int>{7, 7, 7, 9}));
    model::FreeSoundEffects();
}

TEST_F(NameFormTest, EscCancels) {
    screens::TFormJ0 form;
    form.show();
    QTest::keyClick(form.edtUserName, Qt::Key_Escape);
    EXPECT_EQ(form.GetModalResult(), platform::forms::mrCancel);
}

}  // namespace
