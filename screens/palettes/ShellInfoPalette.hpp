// The shell-info palette "花火情報": a small stay-on-top tool window describing the shell being
// handled — its name, its stars with their counts, the total and the date it was stored.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QWidget>
#include <string>

#include "model/stars/EachStar.hpp"

namespace model {
class TSorbelTama;
}

namespace screens {

class TFormB3 : public QWidget {
  public:
    // Client area, pixels.
    static constexpr int kClientWidth = 158;
    static constexpr int kClientHeight = 206;

    explicit TFormB3(QWidget* owner = nullptr);
    ~TFormB3() override;

    QGroupBox* GroupBox1;  // "花火名"
    QLineEdit* lblSorblName;
    QListWidget* lstHoshiNum;
    QGroupBox* GroupBox2;  // "合計"
    QLineEdit* memoTotal;
    QLabel* TimeDate;

    void FormCreate();
    void ClearInfo();
    // Describes the shell; null clears the palette.
    void SetInfo(const model::TSorbelTama* shell);
    void CopyStars(const model::TSorbelTama& shell);
    void FreeStars();
    // A list line in the list's font.
    [[nodiscard]] std::string FormatStarLine(const std::string& name, int32_t count) const;
    // The list only displays: any selection goes at once.
    void lstHoshiNumClick();
    void FormMouseMove();
    void FormClose();
    // Shows or hides the close box while the palette is hidden (none beside a warehouse).
    void SetBorderIcons(bool systemMenu);

    [[nodiscard]] const model::TEachStarList& Stars() const { return stars_; }

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    model::TEachStarList stars_;
};

// The shell-info palette while it exists.
extern QPointer<TFormB3> FormB3;

}  // namespace screens
