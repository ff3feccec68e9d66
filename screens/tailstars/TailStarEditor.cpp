/*
 * Runs the tail-star window: presses and buttons become calls on places_, which owns the placed
 * stars, and the label shows a pixmap made from picture_. FormCreate loads copies of the shell's
 * tail stars, and the shell's own list changes only when Ok succeeds. The first close event runs
 * FormCloseQuery and then FormClose. finished_ records that OK or Cancel has already settled the
 * stars, so that closing does not settle them a second time. The carried star lives in
 * model::HeldStar, outside the form.
 */
#include "screens/tailstars/TailStarEditor.hpp"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPixmap>

#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/shells/DragStar.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/forms/Application.hpp"
#include "screens/tailstars/TailStarEditorLinks.hpp"

namespace screens {

QPointer<TForm1K> Form1K;

namespace {

constexpr char kBackground[] = "Kyokudou.Bmp";  // a parts picture

// Buttons under the picture, pixels.
constexpr int kButtonTop = 318;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;

}  // namespace

TForm1K::TForm1K(QWidget* owner) : QDialog(owner) {
    // Set before the star-count link, whose callback reads Form1K and answers -1 while it is null.
    Form1K = this;
    tailstars::LinkStarCount(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("曲導"));
    // A single border with the system menu, always on top.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(kClientWidth, kClientHeight);
    setModal(false);

    imgKyokudo = new QLabel(this);
    imgKyokudo->setObjectName(QStringLiteral("imgKyokudo"));
    imgKyokudo->setGeometry(0, 0, TTailStarPlaces::kPictureWidth, TTailStarPlaces::kPictureHeight);
    btnOK = new QPushButton(QStringLiteral("ＯＫ"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(8, kButtonTop, kButtonWidth, kButtonHeight);
    btnCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // The left edge is 184 - 8 - 80 = 96, which gives Cancel the same 8 pixel margin on the right
    // as OK has on the left.
    btnCancel->setGeometry(kClientWidth - 8 - kButtonWidth, kButtonTop, kButtonWidth,
                           kButtonHeight);
    for (QPushButton* button : {btnOK, btnCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    // The carried star's sprite follows the mouse over the picture, the form and Cancel.
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(imgKyokudo),
                            static_cast<QWidget*>(btnCancel)}) {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
    FormCreate();
}

TForm1K::~TForm1K() {
    // FormDestroy.
    TTailStarPlaces::ReturnHeldStar();
    // If another editor has set Form1K since, the global and the star-count link belong to it and
    // must stay.
    if (Form1K == this) {
        Form1K = nullptr;
        tailstars::LinkStarCount(false);
    }
}

void TForm1K::FormCreate() {
    places_.LoadFrom(model::WorkTama);
    // A missing background leaves the picture blank; the places still work.
    background_ = model::LoadBmp(model::PartsPicturePath(kBackground));
    DrawAll();
    TTailStarPlaces::ReturnHeldStar();
    tailstars::AttachPaletteActivation(false);
}

// Paints over the present picture and erases nothing. That is enough after a drop, but a pick has
// to go through DrawAll to make the star disappear.
void TForm1K::DrawStar(int32_t place) {
    places_.DrawStar(picture_, place);
    imgKyokudo->setPixmap(QPixmap::fromImage(picture_));
}

void TForm1K::DrawAll() {
    picture_ = QImage(TTailStarPlaces::kPictureWidth, TTailStarPlaces::kPictureHeight,
                      QImage::Format_RGB32);
    // A new QImage has undefined contents, and this colour is what remains where no background is
    // drawn.
    picture_.fill(QColor::fromRgb(model::kButtonFace));
    places_.DrawAll(picture_, background_);
    imgKyokudo->setPixmap(QPixmap::fromImage(picture_));
}

void TForm1K::Redraw() { DrawAll(); }

void TForm1K::imgKyokudoMouseDown(model::TPoint p) {
    switch (places_.MouseDown(p)) {
        case TTailStarPlaces::TClick::Picked:
            Redraw();
            platform::forms::ProcessMessages();
            // The form may have gone while messages were processed; the star is carried on.
            model::BeginDragStar(model::HeldStar.get());
            model::MoveDragImage();
            break;
        case TTailStarPlaces::TClick::Dropped:
            // Dropped is returned only for a point inside a place, so PlaceAt cannot give 0 here.
            DrawStar(TTailStarPlaces::PlaceAt(p));
            break;
        case TTailStarPlaces::TClick::Nothing:
        case TTailStarPlaces::TClick::Refused:
        case TTailStarPlaces::TClick::Returned:
            break;
    }
    tailstars::RefreshStarInfo();
}

void TForm1K::imgKyokudoMouseMove() {
    if (model::IsDragActive()) model::MoveDragImage();
}

void TForm1K::btnOkClick() {
    // Ok refuses while a star is carried; the editor then stays open with nothing changed.
    if (!places_.Ok(model::WorkTama)) return;
    tailstars::UpdateWorkshopAfterOk(model::WorkTama);
    tailstars::RefreshShellInfo(model::WorkTama);
    // Must be set before close(). Ok has emptied the places, so a DoCancel from FormCloseQuery
    // would find no match for the stars just saved and would take each of them from the stock.
    finished_ = true;
    close();
}

void TForm1K::btnCancelClick() {
    // Cancel and Esc are refused while a star is carried, whereas the close box goes straight to
    // FormCloseQuery, which puts that star back first.
    if (model::HeldStar) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    model::PlaySoundEffect(model::kSoundCancel);
    DoCancel();
    finished_ = true;
    close();
}

void TForm1K::DoCancel() { places_.DoCancel(model::WorkTama); }

void TForm1K::reject() { btnCancelClick(); }

bool TForm1K::FormCloseQuery() {
    // Has to come before DoCancel: a shell star that was picked up is in no place, so DoCancel
    // looks for its copy in the stock.
    TTailStarPlaces::ReturnHeldStar();
    if (!finished_) {
        DoCancel();
        finished_ = true;
    }
    return true;
}

void TForm1K::FormClose() {
    closed_ = true;
    if (model::GameMode == model::TGameMode::Free) {
        tailstars::EnableWorkshopMenu(true);
        if (QWidget* workshop = parentWidget()) workshop->setEnabled(true);
    }
    tailstars::AttachPaletteActivation(true);
}

void TForm1K::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        if (!FormCloseQuery()) {
            event->ignore();
            return;
        }
        FormClose();
    }
    // QDialog's own closeEvent is not called, because it calls reject(), which here would run the
    // Cancel handler in the middle of the close.
    event->accept();
}

bool TForm1K::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        imgKyokudoMouseMove();
    } else if (watched == imgKyokudo && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The position is relative to the label, which has the picture's size, so it is
            // already in picture coordinates.
            const QPoint at = mouse->position().toPoint();
            imgKyokudoMouseDown({at.x(), at.y()});
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace screens
