/*
 * Shows one shell's stars, total, date and name in a tool window, working from its own copy of the
 * star list. SetInfo replaces that copy, formats a line per entry and takes the remaining texts
 * from DescribeShell; a null shell brings back the notice that none is selected. Showing the
 * window fills nothing in, so SetInfo has to be called again after the shell changes. Mouse moves
 * over the palette and its children also keep a dragged picture moving, through event and
 * eventFilter.
 */
#include "screens/palettes/ShellInfoPalette.hpp"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>

#include "model/pictures/DragSprite.hpp"
#include "model/shells/SorbelTama.hpp"
#include "screens/palettes/PaletteLinks.hpp"
#include "screens/palettes/ShellInfo.hpp"
#include "screens/shared/GroupFrames.hpp"
#include "screens/shared/HubLink.hpp"
#include "screens/shared/PlaceForm.hpp"
#include "screens/shared/WorkshopState.hpp"

namespace screens {

QPointer<TFormB3> FormB3;

namespace {
// Room the list keeps right of the counts beyond its items' own margins, pixels.
constexpr int kCountMargin = 3;
}  // namespace

TFormB3::TFormB3(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint) {
    FormB3 = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("花火情報"));
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);
    setFixedSize(kClientWidth, kClientHeight);

    GroupBox1 = new QGroupBox(QStringLiteral("花火名"), this);
    GroupBox1->setGeometry(4, 2, 150, 42);
    lblSorblName = new QLineEdit(GroupBox1);
    lblSorblName->setObjectName(QStringLiteral("lblSorblName"));
    lblSorblName->setReadOnly(true);
    lblSorblName->setGeometry(6, 16, 138, 20);
    auto* nameHeading = new QLabel(QStringLiteral("星名"), this);
    nameHeading->setGeometry(8, 47, 40, 14);
    auto* countHeading = new QLabel(QStringLiteral("個数"), this);
    countHeading->setGeometry(124, 47, 28, 14);
    lstHoshiNum = new QListWidget(this);
    lstHoshiNum->setObjectName(QStringLiteral("lstHoshiNum"));
    lstHoshiNum->setGeometry(4, 62, 150, 90);
    lstHoshiNum->setSelectionMode(QAbstractItemView::NoSelection);
    lstHoshiNum->setFocusPolicy(Qt::NoFocus);
    lstHoshiNum->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstHoshiNum->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstHoshiNum->setTextElideMode(Qt::ElideNone);
    lstHoshiNum->viewport()->installEventFilter(this);
    GroupBox2 = new QGroupBox(QStringLiteral("合計"), this);
    GroupBox2->setGeometry(4, 154, 150, 30);
    memoTotal = new QLineEdit(GroupBox2);
    memoTotal->setObjectName(QStringLiteral("memoTotal"));
    memoTotal->setReadOnly(true);
    memoTotal->setAlignment(Qt::AlignRight);
    memoTotal->setFrame(false);
    memoTotal->setGeometry(40, 11, 80, 16);
    auto* unit = new QLabel(QStringLiteral("個"), GroupBox2);
    unit->setGeometry(124, 12, 16, 14);
    auto* dateHeading = new QLabel(QStringLiteral("作成日時"), this);
    dateHeading->setGeometry(6, 188, 52, 14);
    TimeDate = new QLabel(this);
    TimeDate->setObjectName(QStringLiteral("TimeDate"));
    TimeDate->setGeometry(60, 188, 94, 14);
    FrameGroupsThroughCaptions(this);
    // Has to follow the creation of the widgets, as findChildren returns those that exist now, the
    // list's viewport included. Installing the same filter on the viewport again does not make it
    // run twice. Tracking delivers moves with no button pressed.
    for (QWidget* w : findChildren<QWidget*>()) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    setMouseTracking(true);
    FormCreate();
}

TFormB3::~TFormB3() {
    // FormDestroy.
    FreeStars();
    if (FormB3 == this) FormB3 = nullptr;
}

void TFormB3::FormCreate() {
    stars_.clear();
    if (QWidget* hub = HubWindow()) PlaceForm(hub, this, kPlaceClientTop);
    ClearInfo();
}

void TFormB3::ClearInfo() {
    lstHoshiNum->clear();
    // The blank first row puts the notice on the second line.
    lstHoshiNum->addItem(QString());
    lstHoshiNum->addItem(QStringLiteral("    未選択"));
    memoTotal->clear();
    TimeDate->clear();
    lblSorblName->clear();
}

void TFormB3::FreeStars() { stars_.clear(); }

void TFormB3::CopyStars(const model::TSorbelTama& shell) {
    FreeStars();
    // The qualifier is needed: inside the class, the member CopyStars hides the namespace function
    // of the same name.
    stars_ = screens::CopyStars(shell);
}

std::string TFormB3::FormatStarLine(const std::string& name, int32_t count) const {
    const QFontMetrics metrics(lstHoshiNum->font());
    // Room for the scroll bar is kept, so the column stays put when the list grows.
    const int itemMargin = lstHoshiNum->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    // For the 150-pixel list with a 1-pixel frame, a 16-pixel scroll bar and a 3-pixel item margin
    // this gives 150 - 2 - 16 - 6 - 3 = 123.
    const int countRight = lstHoshiNum->width() - 2 * lstHoshiNum->frameWidth() -
                           lstHoshiNum->style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                           2 * itemMargin - kCountMargin;
    return screens::FormatStarLine(
        name, count,
        [&metrics](const std::string& text) {
            return metrics.horizontalAdvance(QString::fromStdString(text));
        },
        countRight);
}

void TFormB3::SetInfo(const model::TSorbelTama* shell) {
    if (shell == nullptr) {
        FreeStars();
        ClearInfo();
        return;
    }
    // The shell is read only during this call; what stays is the copy in stars_.
    CopyStars(*shell);
    lstHoshiNum->clear();
    for (const auto& entry : stars_) {
        // An entry without a star still gets a row, with an empty name, since its count is in the
        // total.
        const std::string name = entry->star ? entry->star->name : std::string();
        lstHoshiNum->addItem(QString::fromStdString(FormatStarLine(name, entry->count)));
    }
    // Given stars_ rather than the shell's own entries, so the total matches the rows, tail stars
    // included.
    const ShellInfoText text = DescribeShell(*shell, stars_);
    memoTotal->setText(QString::number(text.total));
    TimeDate->setText(QString::fromStdString(text.date));
    lblSorblName->setText(QString::fromStdString(text.name));
    lblSorblName->setCursorPosition(0);
}

void TFormB3::lstHoshiNumClick() {
    lstHoshiNum->clearSelection();
    // Clearing the selection leaves the current item in place, so it is dropped separately.
    lstHoshiNum->setCurrentItem(nullptr);
}

void TFormB3::FormMouseMove() {
    // While the pointer is over the palette its widgets receive the moves, so the picture is moved
    // on from here.
    if (HeldTama && model::IsDragActive()) model::MoveDragImage();
}

void TFormB3::SetBorderIcons(bool systemMenu) { SetPaletteBorderIcons(this, systemMenu); }

void TFormB3::FormClose() {
    if (THubLink* hub = Hub()) hub->SetShellInfoFlag(0);
}

bool TFormB3::event(QEvent* event) {
    // Catches moves over the bare palette, which does not filter its own events.
    if (event->type() == QEvent::MouseMove) FormMouseMove();
    return QWidget::event(event);
}

bool TFormB3::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
            FormMouseMove();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (watched == lstHoshiNum->viewport()) lstHoshiNumClick();
            break;
        default:
            break;
    }
    // The base class returns false, so the watched widget still handles the event.
    return QWidget::eventFilter(watched, event);
}

void TFormB3::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

}  // namespace screens
