// The folder dialog of the warehouses: the folder list on the left, as a folder list shows it (the
// folders above the chosen folder from the root down, the chosen folder, then its subfolders,
// each indented one step deeper), the files of the chosen folder that match the caller's mask on
// the right, and the chosen folder's path under the lists. The caller sets the caption, the
// message, the mask and the start folder; OK gives GetDirectory.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/ModalForm.hpp"

namespace screens {

class TDirDialog : public platform::forms::ModalForm {
  public:
    static constexpr int kClientWidth = 437;
    static constexpr int kClientHeight = 229;

    explicit TDirDialog(QWidget* owner = nullptr);

    QLabel* msgLabel;
    QListWidget* DirectoryListBox1;
    QListWidget* FileListBox1;
    QLabel* DirLabel;  // the chosen folder's path
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void SetMessage(const std::string& text);
    // Patterns separated by ";" ("*.srb;*.sks"), matched without regard to case.
    void SetMask(const std::string& mask);
    void SetDirectory(const std::filesystem::path& folder);
    [[nodiscard]] std::filesystem::path GetDirectory() const { return directory_; }
    // The folder list's row of the chosen folder.
    [[nodiscard]] int CurrentFolderRow() const { return currentRow_; }
    // The folder a row of the folder list stands for.
    [[nodiscard]] std::filesystem::path FolderOfRow(int row) const;
    // The file names the file list shows now.
    [[nodiscard]] std::vector<std::string> FileNames() const;

    void DirectoryListBox1Change();
    void btnOKClick();
    void btnCancelClick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillLists();
    // Esc from the form or either list: sound 10 and Cancel.
    void EscapeKey();

    std::filesystem::path directory_;
    int currentRow_ = -1;
    std::vector<std::string> patterns_;
};

// The file name matches one of the patterns ("*" any run of characters, "?" one), ASCII letters
// without regard to case.
[[nodiscard]] bool MatchesMask(const std::string& fileName,
                               const std::vector<std::string>& patterns);

}  // namespace screens
