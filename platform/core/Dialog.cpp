/*
 * Answers message boxes through a registered backend or, headless, from a queue of prepared
 * answers with the default button as the fallback. One state behind a mutex holds the backend, the
 * hook, the queue and the recorded requests. MessageBox chooses its path at each call: the backend
 * path releases the lock while the box is up, the headless path keeps it while it takes an answer,
 * logs and records. Escaping leaves tab and line feed free as separators in the log, which
 * ReadDialogLog relies on when it splits the file.
 */
#include "platform/core/Dialog.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>

#include "platform/core/Fs.hpp"

namespace platform::dialog {
namespace {

struct State {
    std::mutex lock;
    Backend backend;
    std::function<void()> afterBox;
    std::vector<Request> recorded;
    std::deque<Result> queuedAnswers;
};

State& Shared() {
    static State state;
    return state;
}

// Read again for every box, so a change of the variable counts from the next one; only exactly "1"
// switches headless on.
bool HeadlessByEnvironment() {
    const char* value = std::getenv("LUMIVAR_HEADLESS");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

std::string EscapeField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string UnescapeField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        // Consumes both characters of the pair at once, so an escaped backslash followed by n
        // comes back as a backslash and an n, not as a line feed.
        switch (text[++i]) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '\\':
                out += '\\';
                break;
            default:  // not written by us; keep it as it stands
                out += '\\';
                out += text[i];
        }
    }
    return out;
}

std::filesystem::path LogPath() { return fs::HomeFolder() / "dialogs.log"; }

void AppendToLog(const Request& request) {
    std::ofstream log(LogPath(), std::ios::binary | std::ios::app);
    log << EscapeField(request.caption) << '\t' << EscapeField(request.text) << '\n';
}

}  // namespace

std::vector<Result> ButtonsOf(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return {Result::Ok};
        case Buttons::OkCancel:
            return {Result::Ok, Result::Cancel};
        case Buttons::YesNo:
            return {Result::Yes, Result::No};
        case Buttons::YesNoCancel:
            return {Result::Yes, Result::No, Result::Cancel};
        case Buttons::RetryCancel:
            return {Result::Retry, Result::Cancel};
        case Buttons::AbortRetryIgnore:
            return {Result::Abort, Result::Retry, Result::Ignore};
        case Buttons::AbortIgnore:
            return {Result::Abort, Result::Ignore};
    }
    // Reached only by a value outside the enumerators; it keeps the set non-empty, which front()
    // in DefaultResult needs.
    return {Result::Ok};
}

Result DefaultResult(Buttons buttons, int defaultButton) {
    const std::vector<Result> set = ButtonsOf(buttons);
    // For YesNoCancel, position 1 gives No, while 3 or -1 gives Yes.
    if (defaultButton < 0 || static_cast<size_t>(defaultButton) >= set.size()) return set.front();
    return set[static_cast<size_t>(defaultButton)];
}

Result MessageBox(std::string_view textUtf8, std::string_view captionUtf8, Buttons buttons,
                  Icon icon, int defaultButton) {
    Request request{std::string(textUtf8), std::string(captionUtf8), buttons, icon, defaultButton};
    State& state = Shared();
    Backend backend;
    {
        std::lock_guard guard(state.lock);
        // Takes a copy, so a SetBackend during the box cannot destroy the function being run.
        // Headless, the copy stays empty and the code below answers.
        if (!HeadlessByEnvironment()) backend = state.backend;
    }
    // The backend runs unlocked: it may pump events that show another box.
    if (backend) {
        const Result answer = backend(request);
        std::function<void()> afterBox;
        {
            std::lock_guard guard(state.lock);
            // Fetched only after the box has closed, so a hook set or removed while it was up
            // counts. It too runs unlocked and may call back into these functions.
            afterBox = state.afterBox;
        }
        if (afterBox) afterBox();
        return answer;
    }

    std::lock_guard guard(state.lock);
    Result answer = DefaultResult(buttons, defaultButton);
    if (!state.queuedAnswers.empty()) {
        answer = state.queuedAnswers.front();
        state.queuedAnswers.pop_front();
    }
    // Still under the lock, so lines from several threads do not mix, and before the push below,
    // which moves the strings out of the request.
    AppendToLog(request);
    state.recorded.push_back(std::move(request));
    return answer;
}

void SetBackend(Backend backend) {
    State& state = Shared();
    std::lock_guard guard(state.lock);
    state.backend = std::move(backend);
}

void SetAfterBoxHook(std::function<void()> hook) {
    State& state = Shared();
    std::lock_guard guard(state.lock);
    state.afterBox = std::move(hook);
}

std::vector<Request> RecordedForTest() {
    State& state = Shared();
    std::lock_guard guard(state.lock);
    return state.recorded;
}

void ClearRecordedForTest() {
    State& state = Shared();
    std::lock_guard guard(state.lock);
    state.recorded.clear();
    // Answers left over from one test must not reach the next. The log file on disk is not
    // cleared.
    state.queuedAnswers.clear();
}

void QueueAnswersForTest(std::vector<Result> answers) {
    State& state = Shared();
    std::lock_guard guard(state.lock);
    state.queuedAnswers.insert(state.queuedAnswers.end(), answers.begin(), answers.end());
}

std::vector<std::pair<std::string, std::string>> ReadDialogLog() {
    std::vector<std::pair<std::string, std::string>> boxes;
    const std::optional<std::vector<uint8_t>> bytes = fs::ReadFile(LogPath());
    if (!bytes) return boxes;
    const std::string_view all(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        // A last line without a line feed is read up to the end of the file; start then passes the
        // size and the loop ends.
        if (end == std::string_view::npos) end = all.size();
        const std::string_view line = all.substr(start, end - start);
        const size_t tab = line.find('\t');
        // The first tab is the separator, since one inside the caption was escaped. A line without
        // a tab is skipped.
        if (tab != std::string_view::npos)
            boxes.emplace_back(UnescapeField(line.substr(0, tab)),
                               UnescapeField(line.substr(tab + 1)));
        start = end + 1;
    }
    return boxes;
}

}  // namespace platform::dialog
