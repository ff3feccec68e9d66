// Open, save and folder dialogs. On screen they are Qt's own (not the desktop's) file dialogs,
// modal over their owner; headless (LUMIVAR_HEADLESS=1, or no QApplication) each takes the next
// answer a test queued (none queued: Cancel) and is recorded.
//
// Tool windows that stay on top must not cover a dialog: every dialog runs in a ModalDialogScope,
// on screen and headless. The hooks below run around every dialog too, inside that scope.
#pragma once

#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace platform::forms {

struct FileDialogRequest {
    std::string title;                    // UTF-8
    std::filesystem::path initialFolder;  // empty: the current directory
    // Pairs of description and patterns separated by "|" ("花火玉 ファイル|*.SRB"; several
    // patterns of one pair separated by ";"). Patterns match regardless of case.
    std::string filter;
    std::string fileName;  // UTF-8; the name first offered
};

// The chosen file or folder; nullopt when the dialog was cancelled. A save dialog asks nothing
// about existing files and adds no extension: the caller decides.
std::optional<std::filesystem::path> GetSaveFileName(QWidget* owner,
                                                     const FileDialogRequest& request);
std::optional<std::filesystem::path> GetOpenFileName(QWidget* owner,
                                                     const FileDialogRequest& request);
std::optional<std::filesystem::path> GetFolder(QWidget* owner, const FileDialogRequest& request);

struct FileDialogHooks {
    std::function<void()> BeforeFileDialog;
    std::function<void()> AfterFileDialog;
};
// Empty functions remove them.
void SetFileDialogHooks(FileDialogHooks hooks);

// The filter as Qt name filters, each pattern spelled to match any case ("*.SRB" as
// "*.[sS][rR][bB]").
[[nodiscard]] QStringList NameFiltersOf(std::string_view vclFilter);

// For tests.
enum class FileDialogKind { Save, Open, Folder };
struct RecordedFileDialog : FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
};
// Headless dialogs take these answers in turn; nullopt is Cancel.
void QueueFileDialogAnswersForTest(std::vector<std::optional<std::filesystem::path>> answers);
// The headless dialogs of this process, oldest first.
[[nodiscard]] std::vector<RecordedFileDialog> RecordedFileDialogsForTest();
// Forgets the recorded dialogs and the answers still queued.
void ClearRecordedFileDialogsForTest();

}  // namespace platform::forms
