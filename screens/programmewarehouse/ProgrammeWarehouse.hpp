// The programme warehouse "プログラム倉庫": the programmes of the current programme-warehouse
// folder as six thumbnail slots, from which one is opened in the programme workshop, deleted or
// launched as a show, and where another warehouse folder is read. The hub shows it modally; it
// closes with OK when the player chose a programme to open (CurrentProgram then names it).
#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <string>

#include "platform/forms/ModalForm.hpp"

namespace screens {

class TFormB6 : public platform::forms::ModalForm {
  public:
    static constexpr int kSlots = 6;
    static constexpr int kClientWidth = 334;
    static constexpr int kClientHeight = 410;
    static constexpr int kImageEdge = 90;

    explicit TFormB6(QWidget* owner = nullptr);
    ~TFormB6() override;

    // Slots 0-5, three rows of two.
    std::array<QFrame*, kSlots> Panel{};
    std::array<QLabel*, kSlots> Image{};
    std::array<QLineEdit*, kSlots> Edit{};
    QScrollBar* ScrollBar1;
    QPushButton* btnTest;      // "打ち上げ"
    QPushButton* btnModify;    // "開 く"
    QPushButton* btnDelete;    // "削除"
    QPushButton* btnReadSoko;  // "倉庫読込"
    QPushButton* btnCancel;    // "戻る"

    // The name of the programme last clicked; empty before.
    std::string SelectedName;

    void FormCreate();
    void SetScrollRange();
    void ShowFolderName();
    void DrawSlots();
    void FormShow();
    void PanelClick(int slot);
    void PanelDblClick(int slot);
    // Opens the programme of the slot at once (OK).
    void ImageDblClick(int slot);
    void ScrollBar1Change();
    void btnModifyClick();
    void btnDeleteClick();
    void btnTestClick();
    void btnReadSokoClick();
    void btnCancelClick();
    void FormClose();

    // The programme shown in slot 0 (always even), and the selected one (-1 none).
    [[nodiscard]] int FirstIndex() const { return first_; }
    [[nodiscard]] int SelectedIndex() const { return selected_; }

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildSlots();
    [[nodiscard]] bool HasSelection() const;

    int first_ = 0;
    int selected_ = -1;
    std::array<QImage, kSlots> slotImages_{};
};

// The programme warehouse while it exists.
extern QPointer<TFormB6> FormB6;

}  // namespace screens
