// Message boxes. A GUI backend (SDL2 or Qt) registers itself with SetBackend. Headless
// (LUMIVAR_HEADLESS=1, or no backend registered) a box is answered at once with its default
// button, or with the next answer a test queued, remembered in memory and appended to
// HomeFolder()/dialogs.log, one line per box:
//
//     caption <TAB> text <LF>
//
// both UTF-8, with "\" written as "\\", a line feed as "\n", a carriage return as "\r" and a tab
// as "\t".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::dialog {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore, AbortIgnore };
enum class Icon { None, Information, Warning, Error, Question };
enum class Result { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Request {
    std::string text;     // UTF-8
    std::string caption;  // UTF-8
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 0;  // 0-based position among the buttons; out of range means the first
};

// The buttons of a set, left to right.
[[nodiscard]] std::vector<Result> ButtonsOf(Buttons buttons);
// The answer the default button gives.
[[nodiscard]] Result DefaultResult(Buttons buttons, int defaultButton);

// Shows the box modally and returns the button chosen.
Result MessageBox(std::string_view textUtf8, std::string_view captionUtf8, Buttons buttons,
                  Icon icon, int defaultButton = 0);

using Backend = std::function<Result(const Request&)>;
// An empty function removes the backend.
void SetBackend(Backend backend);

// Runs after every box a backend showed, once the box is gone: the show window sets one to take
// the front and the focus back from whatever window the box brought up. An empty function
// removes it.
void SetAfterBoxHook(std::function<void()> hook);

// For tests: the boxes answered headless in this process, oldest first.
[[nodiscard]] std::vector<Request> RecordedForTest();
void ClearRecordedForTest();
// For tests: headless boxes take these answers, one per box, before falling back to the default.
void QueueAnswersForTest(std::vector<Result> answers);

// Reads HomeFolder()/dialogs.log back as (caption, text) pairs; empty when there is none.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> ReadDialogLog();

}  // namespace platform::dialog
