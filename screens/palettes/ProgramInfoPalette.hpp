// The programme-info palette "プログラムの情報": a small stay-on-top tool window describing the
// programme being edited — its name, music, launches by shell kind and set pieces, and when it
// was saved.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <array>

namespace model {
class TProgram;
}

namespace screens {

class TFormB5 : public QWidget {
  public:
    // Client area, pixels.
    static constexpr int kClientWidth = 158;
    static constexpr int kClientHeight = 216;

    explicit TFormB5(QWidget* owner = nullptr);
    ~TFormB5() override;

    QGroupBox* GroupBox1;  // "プログラム名"
    QLineEdit* edtProgramName;
    QGroupBox* GroupBox2;  // "曲名"
    QLabel* lblMusicName;
    QLabel* numWarimono;
    QLabel* numPokamono;
    QLabel* numKatamono;
    QLabel* numUchidashi;
    QLabel* NumShikake;
    QGroupBox* GroupBox3;  // "合計"
    QLabel* numTotal;
    QLabel* lblDate;

    void FormCreate();
    // Describes CurrentProgram (or no programme).
    void UpdateInfo();
    void ArrangeRows();
    // Describes another programme (null for none) without making it the current one.
    void ShowProgram(const model::TProgram* program);
    void FormShow();
    void FormClose();
    // Shows or hides the close box while the palette is hidden (none beside a warehouse).
    void SetBorderIcons(bool systemMenu);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Describe(const model::TProgram* program);

    // Per row (割物, ポカ物, 型物, 打出物, 仕掛け): its caption, number and unit labels.
    std::array<std::array<QLabel*, 3>, 5> rows_{};
    bool withSetPieces_ = false;
};

// The programme-info palette while it exists.
extern QPointer<TFormB5> FormB5;

}  // namespace screens
