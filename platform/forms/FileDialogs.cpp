/*
 * Sends save, open and folder requests through Run, which shows a Qt dialog or, without a screen,
 * records the request and hands out the next queued answer. Both ways pass through the same modal
 * scope and hooks, so a headless run exercises them too. Hooks, answers and records share one
 * process-wide State that has no lock, so the calls belong on one thread.
 */
#include "platform/forms/FileDialogs.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QString>
#include <QTreeView>
#include <deque>
#include <utility>

#include "platform/forms/Application.hpp"
#include "platform/forms/FileDialogColumns.hpp"
#include "platform/forms/ToolWindows.hpp"

namespace platform::forms {
namespace {

struct State {
    FileDialogHooks hooks;
    std::deque<std::optional<std::filesystem::path>> answers;
    std::vector<RecordedFileDialog> recorded;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
State& Shared() {
    static State state;
    return state;
}

// The length goes along because a string_view need not end in a zero byte.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FromPath(const std::filesystem::path& path) {
    // fromStdString reads UTF-8; Run goes the other way with toStdString when it returns the
    // chosen path.
    return QString::fromStdString(path.string());
}

// "*.SRB" → "*.[sS][rR][bB]": the dialog's own matching follows the file system's case.
QString AnyCase(const QString& pattern) {
    // Characters without two cases stay as they are: "*.mp3" becomes "*.[mM][pP]3".
    QString out;
    for (const QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            out += u'[';
            out += c.toLower();
            out += c.toUpper();
            out += u']';
        } else {
            out += c;
        }
    }
    return out;
}

// Runs the hooks around the dialog, also when the dialog throws.
class HookScope {
  public:
    // Both functions are copied before they run, so a hook may call SetFileDialogHooks without
    // destroying the function being executed. The dialog also ends with the AfterFileDialog that
    // was set when it began.
    HookScope() : after_(Shared().hooks.AfterFileDialog) {
        if (const auto before = Shared().hooks.BeforeFileDialog) before();
    }
    ~HookScope() {
        if (after_) after_();
    }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;

  private:
    std::function<void()> after_;
};

bool ShowsOnScreen() {
    // A plain QCoreApplication cannot show widgets, so it counts as having no screen.
    return !IsHeadless() && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

std::optional<std::filesystem::path> Answer(FileDialogKind kind, const FileDialogRequest& request) {
    State& state = Shared();
    RecordedFileDialog record;
    // Copies the request into the base part of the record; the kind is the only field added.
    static_cast<FileDialogRequest&>(record) = request;
    record.kind = kind;
    state.recorded.push_back(std::move(record));
    // The record is already stored here, so a dialog that finds no queued answer still appears
    // among the recorded ones.
    if (state.answers.empty()) return std::nullopt;
    std::optional<std::filesystem::path> answer = std::move(state.answers.front());
    state.answers.pop_front();
    return answer;
}

std::optional<std::filesystem::path> Run(FileDialogKind kind, QWidget* owner,
                                         const FileDialogRequest& request) {
    // Declaration order matters, as destruction runs backwards: the dialog goes first, then the
    // after hook runs, and the modal scope ends last.
    const ModalDialogScope aboveToolWindows;
    const HookScope hooks;
    if (!ShowsOnScreen()) return Answer(kind, request);

    QFileDialog dialog(owner, FromUtf8(request.title), FromPath(request.initialFolder));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setWindowModality(Qt::ApplicationModal);
    // Sizes, kinds and dates in Japanese, whatever the system's locale.
    dialog.setProxyModel(new FileDialogColumns(&dialog));
    // The Japanese sizes and kinds are wider than Qt's default columns: each column takes the
    // width its texts need.
    if (auto* details = dialog.findChild<QTreeView*>()) {
        // Starts at 1 so that column 0, the name, keeps its own resize mode.
        for (int column = 1; column < details->header()->count(); ++column)
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    switch (kind) {
        case FileDialogKind::Save:
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
            break;
        case FileDialogKind::Open:
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
            break;
        case FileDialogKind::Folder:
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly, true);
            break;
    }
    // For a folder the request's filter and file name are ignored.
    if (kind != FileDialogKind::Folder) {
        const QStringList filters = NameFiltersOf(request.filter);
        if (!filters.isEmpty()) {
            // The descriptions alone are shown; the patterns spelled for any case are noise.
            dialog.setOption(QFileDialog::HideNameFilterDetails, true);
            dialog.setNameFilters(filters);
        }
        if (!request.fileName.empty()) dialog.selectFile(FromUtf8(request.fileName));
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.front().toStdString());
}

}  // namespace

QStringList NameFiltersOf(std::string_view vclFilter) {
    QStringList filters;
    const QStringList parts = FromUtf8(vclFilter).split(u'|');
    // Takes descriptions and patterns in pairs; a last description without patterns is dropped.
    // "A|*.a;*.b|B" gives the single filter "A (*.[aA] *.[bB])", and an empty text gives an empty
    // list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            if (!pattern.isEmpty()) patterns << AnyCase(pattern);
        }
        // A pair such as "A|;" has no pattern left and yields no filter.
        if (patterns.isEmpty()) continue;
        filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters;
}

std::optional<std::filesystem::path> GetSaveFileName(QWidget* owner,
                                                     const FileDialogRequest& request) {
    return Run(FileDialogKind::Save, owner, request);
}

std::optional<std::filesystem::path> GetOpenFileName(QWidget* owner,
                                                     const FileDialogRequest& request) {
    return Run(FileDialogKind::Open, owner, request);
}

std::optional<std::filesystem::path> GetFolder(QWidget* owner, const FileDialogRequest& request) {
    return Run(FileDialogKind::Folder, owner, request);
}

void SetFileDialogHooks(FileDialogHooks hooks) { Shared().hooks = std::move(hooks); }

void QueueFileDialogAnswersForTest(std::vector<std::optional<std::filesystem::path>> answers) {
    // Added behind the answers still queued, which stay valid.
    for (auto& a : answers) Shared().answers.push_back(std::move(a));
}

std::vector<RecordedFileDialog> RecordedFileDialogsForTest() { return Shared().recorded; }

// The hooks stay installed.
void ClearRecordedFileDialogsForTest() {
    Shared().recorded.clear();
    Shared().answers.clear();
}

}  // namespace platform::forms
