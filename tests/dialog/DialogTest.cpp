/*
 * Pins how a message box gets its answer: from a queued answer, from its default button, or from a
 * backend once LUMIVAR_HEADLESS is unset. Headless boxes are checked twice, through the in-memory
 * record and through the dialogs.log file in the home folder, because the two are cleared
 * separately. The backend, the after-box hook, the record and the environment variable outlive a
 * single test, so the fixture resets them around each one that uses them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"

namespace dlg = platform::dialog;
using dlg::Buttons;
using dlg::Icon;
using dlg::Result;

namespace {

class Dialog : public ::testing::Test {
  protected:
    void SetUp() override {
        // The log is a file on disk and outlasts a test, so a leftover one would upset the tests
        // that count its entries.
        std::filesystem::remove(platform::fs::HomeFolder() / "dialogs.log");
        dlg::ClearRecordedForTest();
        dlg::SetBackend(nullptr);
        setenv("LUMIVAR_HEADLESS", "1", 1);
    }
    void TearDown() override {
        // The tests install lambdas that capture their locals by reference, so both must be
        // dropped before a later box could call into a finished test.
        dlg::SetBackend(nullptr);
        dlg::SetAfterBoxHook({});
        setenv("LUMIVAR_HEADLESS", "1", 1);
    }
};

}  // namespace

TEST(DialogButtons, TheDefaultButtonGivesItsAnswer) {
    const struct {
        Buttons buttons;
        int defaultButton;
        Result result;
    } cases[] = {
        {Buttons::Ok, 0, Result::Ok},
        {Buttons::Ok, 1, Result::Ok},  // out of range: the first button
        {Buttons::OkCancel, 1, Result::Cancel},
        {Buttons::YesNo, 0, Result::Yes},
        {Buttons::YesNo, 1, Result::No},
        {Buttons::YesNoCancel, 2, Result::Cancel},
        {Buttons::YesNoCancel, -1, Result::Yes},
        {Buttons::RetryCancel, 0, Result::Retry},
        {Buttons::AbortRetryIgnore, 1, Result::Retry},
        {Buttons::AbortRetryIgnore, 2, Result::Ignore},
        {Buttons::AbortRetryIgnore, 3, Result::Abort},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dlg::DefaultResult(c.buttons, c.defaultButton), c.result)
            << static_cast<int>(c.buttons) << " " << c.defaultButton;
}

TEST_F(Dialog, HeadlessBoxesAreAnsweredRecordedAndLogged) {
    // A backslash, newlines, a tab, a carriage return and Japanese text all have to come back from
    // the log unchanged and still count as one entry.
    const std::string text =
        "C:\\data\\x.srb\u306f\u8aad\u53d6\u5c02\u7528\u3067\u3059\u3002\n"
        "second\tline\r";
    EXPECT_EQ(dlg::MessageBox(text, "\u66f8\u304d\u8fbc\u307f\u30a8\u30e9\u30fc", Buttons::Ok,
                              Icon::Error),
              Result::Ok);
    // Default button 1 counts from zero, so among Yes, No and Cancel it picks No.
    EXPECT_EQ(dlg::MessageBox("Save?", "Lumivar", Buttons::YesNoCancel, Icon::Question, 1),
              Result::No);

    const std::vector<dlg::Request> recorded = dlg::RecordedForTest();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].text, text);
    EXPECT_EQ(recorded[0].icon, Icon::Error);
    EXPECT_EQ(recorded[1].caption, "Lumivar");
    EXPECT_EQ(recorded[1].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(recorded[1].defaultButton, 1);

    const auto log = dlg::ReadDialogLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].first, "\u66f8\u304d\u8fbc\u307f\u30a8\u30e9\u30fc");
    EXPECT_EQ(log[0].second, text);
    EXPECT_EQ(log[1], (std::pair<std::string, std::string>{"Lumivar", "Save?"}));

    dlg::ClearRecordedForTest();
    EXPECT_TRUE(dlg::RecordedForTest().empty());
    EXPECT_EQ(dlg::ReadDialogLog().size(), 2u);  // the file keeps its lines
}

TEST_F(Dialog, QueuedAnswersComeFirstThenTheDefault) {
    // Two answers for three boxes: the third finds the queue empty and falls back to its first
    // button, Yes.
    dlg::QueueAnswersForTest({Result::No, Result::Cancel});
    EXPECT_EQ(dlg::MessageBox("a", "c", Buttons::YesNo, Icon::Question), Result::No);
    EXPECT_EQ(dlg::MessageBox("b", "c", Buttons::YesNoCancel, Icon::Question), Result::Cancel);
    EXPECT_EQ(dlg::MessageBox("c", "c", Buttons::YesNo, Icon::Question), Result::Yes);
    EXPECT_EQ(dlg::RecordedForTest().size(), 3u);
}

TEST_F(Dialog, ABackendAnswersOnlyWhenNotHeadless) {
    int calls = 0;
    dlg::SetBackend([&](const dlg::Request& request) {
        ++calls;
        EXPECT_EQ(request.text, "Retry?");
        return Result::Cancel;
    });
    // Headless gives the default, Retry, while the backend gives Cancel, so the result alone tells
    // which of them answered.
    EXPECT_EQ(dlg::MessageBox("Retry?", "c", Buttons::RetryCancel, Icon::Warning), Result::Retry);
    EXPECT_EQ(calls, 0);

    unsetenv("LUMIVAR_HEADLESS");
    EXPECT_EQ(dlg::MessageBox("Retry?", "c", Buttons::RetryCancel, Icon::Warning), Result::Cancel);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dlg::RecordedForTest().size(), 1u);  // only the headless box
    EXPECT_EQ(dlg::ReadDialogLog().size(), 1u);

    // Without a backend even a screen run answers headless rather than hang.
    dlg::SetBackend(nullptr);
    // The variable is still unset here, yet the box is recorded as a headless one, which raises
    // the count from one to two.
    EXPECT_EQ(dlg::MessageBox("x", "c", Buttons::OkCancel, Icon::None, 1), Result::Cancel);
    EXPECT_EQ(dlg::RecordedForTest().size(), 2u);
}

// The show window takes the front back after a box on screen, once the box is gone; a box
// answered headless shows nothing and changes nothing.
TEST_F(Dialog, TheAfterBoxHookRunsOnceTheShownBoxIsGone) {
    // Three boxes make the expected order: "a" is headless and adds nothing, "b" adds "box" then
    // "front", and "c" adds only "box" because the hook has been emptied by then.
    std::vector<std::string> order;
    dlg::SetBackend([&](const dlg::Request&) {
        order.push_back("box");
        return Result::Ok;
    });
    dlg::SetAfterBoxHook([&] { order.push_back("front"); });
    (void)dlg::MessageBox("a", "c", Buttons::Ok, Icon::Warning);
    unsetenv("LUMIVAR_HEADLESS");
    (void)dlg::MessageBox("b", "c", Buttons::Ok, Icon::Warning);
    dlg::SetAfterBoxHook({});
    (void)dlg::MessageBox("c", "c", Buttons::Ok, Icon::Warning);
    EXPECT_EQ(order, (std::vector<std::string>{"box", "front", "box"}));
}

// Relies on SetUp having removed the file: a missing log reads as an empty list.
TEST_F(Dialog, NoLogReadsAsNoBoxes) { EXPECT_TRUE(dlg::ReadDialogLog().empty()); }
