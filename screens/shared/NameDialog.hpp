// The name dialog "完成": every finish of a star, shell or programme asks here for the name it is
// stored under. In free mode a star's dialog also names the star file it goes into and can switch
// to another one or make a new one.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/forms/ModalForm.hpp"

namespace screens {

// Longest name the dialog gives, in Shift-JIS bytes.
inline constexpr size_t kWorkNameMaxBytes = 100;

// The name filter of the dialog (FilterNameBytes), cut to 100 bytes.
void FilterWorkName(std::string& cp932, size_t& caret);
// The same on UTF-8 text, with the caret counted in UTF-16 code units (as a line edit counts it).
void FilterWorkNameUtf8(std::string& utf8, int& caretUtf16);

// The name a star file is shown by: its file name cut before ".STR" (any letter case).
[[nodiscard]] std::string StarSokoName(const std::filesystem::path& starFile);

class TForm11 : public platform::forms::ModalForm {
  public:
    // What is being named.
    enum Kind : uint8_t { kKindStar = 0, kKindShell = 1, kKindProgram = 2 };
    // Modal result of "保存しない".
    static constexpr int kResultDiscard = platform::forms::mrNo;
    // Client area, pixels.
    static constexpr int kClientWidth = 362;
    static constexpr int kClientHeight = 119;

    explicit TForm11(QWidget* owner = nullptr);
    ~TForm11() override;

    QGroupBox* GroupBox1;  // "次の星倉庫に保存します。"
    QLabel* lblSokoName;
    QPushButton* btnChangeSoko;
    QPushButton* btnNew;
    QLabel* lblCaption;
    QLineEdit* edtName;
    QPushButton* btnOK;
    QPushButton* btnNo;
    QPushButton* btnCancel;

    void SetKind(uint8_t kind);
    // The name as it stands after the last filter pass (UTF-8).
    [[nodiscard]] std::string NameText() const;

    void FormShow();
    void ShowSokoName();
    void edtNameChange();
    // Enter in the edit; true when it was used.
    bool edtNameKeyDown(int key);
    // Esc on the form or a button; true when it was used.
    bool FormKeyDown(int key);
    void btnOKClick();
    void btnNoClick();
    void btnCancelClick();
    void btnNewClick();
    void btnChangeSokoClick();

    // Esc and the close box act as キャンセル.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FilterText();
    void UpdateOk();

    uint8_t kind_ = kKindStar;
    bool filtering_ = false;
};

// The name dialog while it exists.
extern QPointer<TForm11> Form11;

}  // namespace screens
