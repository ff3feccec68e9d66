// The music chooser "音楽選択" of the programme workshop: the tracks of the disc in the drive (the
// game disc's titles, or "トラック" n for another disc), and "音楽無し" last.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <string>

#include "platform/forms/ModalForm.hpp"

namespace screens {

class TFormB8 : public platform::forms::ModalForm {
  public:
    static constexpr int kClientWidth = 232;
    static constexpr int kClientHeight = 260;

    // `trackCount` gives the number of tracks of a disc that is not the game disc (0 after its
    // own error message when there is none).
    TFormB8(QWidget* owner, const std::function<int32_t()>& trackCount);

    QLabel* Label1;
    QListWidget* MusicListBox;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // The rows; "音楽無し" last.
    void FormCreate(const std::function<int32_t()>& trackCount);
    void MusicListBoxDblClick();
    void btnOKClick();
    void btnCancelClick();

    // The chosen row and its text (after OK).
    [[nodiscard]] int ChosenRow() const { return MusicListBox->currentRow(); }
    [[nodiscard]] std::string ChosenText() const;
    // Whether the rows are the game disc's titles.
    [[nodiscard]] bool WithGameDisc() const { return gameDisc_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool gameDisc_ = false;
};

inline constexpr const char* kNoMusic = "音楽無し";

}  // namespace screens
