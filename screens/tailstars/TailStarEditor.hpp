// The tail-star editor "曲導": the up to eight stars that fly up with the shell open in the round,
// pokamono or shaped-shell workshop. The player carries stars in from the star-warehouse palette
// and drops them on eight places; OK writes them into the shell, Cancel (Esc, the close box)
// leaves the shell as it was and puts the stock right. While it exists its workshop refuses its
// own editing and the hub's workshop menus are off.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <cstdint>

#include "model/common/Geometry.hpp"
#include "screens/tailstars/TailStarPlaces.hpp"

namespace screens {

class TForm1K : public QDialog {
  public:
    // Client area, pixels.
    static constexpr int kClientWidth = 184;
    static constexpr int kClientHeight = 350;

    // `owner` is the shell workshop that opens the editor; it is shown without being modal.
    explicit TForm1K(QWidget* owner);
    ~TForm1K() override;

    QLabel* imgKyokudo;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // Occupied places, 0 to model::kTailStarPlaces (the star-warehouse palette hands out no star
    // beyond them).
    [[nodiscard]] int32_t StarCount() const { return places_.StarCount(); }
    [[nodiscard]] const TTailStarPlaces& Places() const { return places_; }
    // The picture the editor shows (background and stars).
    [[nodiscard]] const QImage& Picture() const { return picture_; }

    void FormCreate();
    void DrawStar(int32_t place);
    void DrawAll();

    // A press on the picture at `p` (picture coordinates).
    void imgKyokudoMouseDown(model::TPoint p);
    // Moves the drag sprite while one runs (the picture's, the form's and Cancel's mouse moves).
    void imgKyokudoMouseMove();
    void btnOkClick();
    void btnCancelClick();
    void DoCancel();
    // True when the form may close.
    bool FormCloseQuery();
    void FormClose();

    // Esc acts as Cancel.
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Redraw();

    TTailStarPlaces places_;
    QImage background_;
    QImage picture_;
    bool finished_ = false;
    bool closed_ = false;  // FormClose has run
};

// The tail-star editor while it exists; the shell workshops test it to refuse their actions.
extern QPointer<TForm1K> Form1K;

}  // namespace screens
