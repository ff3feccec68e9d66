/*
 * Builds a fixed-size tool window and fills it from a programme's description. UpdateInfo and
 * ShowProgram both end in Describe, which gets the texts from DescribeProgram, writes them into
 * the labels and lets ArrangeRows place the rows. The window keeps no programme pointer, so later
 * edits appear only after another call. A show event describes CurrentProgram again, so
 * ShowProgram has to come after the palette is shown. Closing clears the hub's flag and deletes
 * the window, which leaves FormB5 null.
 */
#include "screens/palettes/ProgramInfoPalette.hpp"

#include <QCloseEvent>

#include "screens/palettes/CurrentProgram.hpp"
#include "screens/palettes/PaletteLinks.hpp"
#include "screens/palettes/ProgramInfo.hpp"
#include "screens/shared/GroupFrames.hpp"
#include "screens/shared/HubLink.hpp"
#include "screens/shared/PlaceForm.hpp"

namespace screens {

QPointer<TFormB5> FormB5;

namespace {
constexpr int kRowHeight = 13;
constexpr int kSetPieceRow = 4;
}  // namespace

// Qt::CustomizeWindowHint turns off the default title-bar hints, so the system menu and close box
// are there only because they are named here, and SetBorderIcons can take them away again.
TFormB5::TFormB5(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint) {
    FormB5 = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("プログラムの情報"));
    // Pixels, not points, because the positions below are fixed in pixels; the child widgets
    // inherit this font.
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);
    setFixedSize(kClientWidth, kClientHeight);

    GroupBox1 = new QGroupBox(QStringLiteral("プログラム名"), this);
    GroupBox1->setGeometry(4, 2, 150, 40);
    edtProgramName = new QLineEdit(GroupBox1);
    edtProgramName->setObjectName(QStringLiteral("edtProgramName"));
    edtProgramName->setReadOnly(true);
    edtProgramName->setGeometry(6, 15, 138, 20);
    GroupBox2 = new QGroupBox(QStringLiteral("曲名"), this);
    GroupBox2->setGeometry(4, 42, 150, 34);
    lblMusicName = new QLabel(GroupBox2);
    lblMusicName->setObjectName(QStringLiteral("lblMusicName"));
    lblMusicName->setGeometry(8, 16, 136, 14);

    const std::array<const char*, 5> captions = {"割物", "ポカ物", "型物", "打出物", "仕掛け"};
    const std::array<const char*, 5> names = {"numWarimono", "numPokamono", "numKatamono",
                                              "numUchidashi", "NumShikake"};
    for (size_t row = 0; row < rows_.size(); ++row) {
        auto* caption = new QLabel(QString::fromUtf8(captions[row]), this);
        auto* number = new QLabel(QStringLiteral("0"), this);
        number->setObjectName(QString::fromLatin1(names[row]));
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* unit = new QLabel(QStringLiteral("個"), this);
        rows_[row] = {caption, number, unit};
    }
    // The named fields are second names for the number labels in rows_, so Describe, which goes
    // through rows_, updates them too.
    numWarimono = rows_[0][1];
    numPokamono = rows_[1][1];
    numKatamono = rows_[2][1];
    numUchidashi = rows_[3][1];
    NumShikake = rows_[4][1];

    GroupBox3 = new QGroupBox(QStringLiteral("合計"), this);
    GroupBox3->setGeometry(4, 150, 150, 30);
    numTotal = new QLabel(QStringLiteral("0"), GroupBox3);
    numTotal->setObjectName(QStringLiteral("numTotal"));
    numTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    numTotal->setGeometry(40, 12, 80, 14);
    auto* unit = new QLabel(QStringLiteral("個"), GroupBox3);
    unit->setGeometry(124, 12, 16, 14);
    // The date ("12:59 pm 26/12/31" at its longest) is wider than the room beside its heading:
    // it has a line of its own under it.
    auto* dateHeading = new QLabel(QStringLiteral("作成日時"), this);
    dateHeading->setGeometry(6, 184, 52, 14);
    lblDate = new QLabel(this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDate->setGeometry(6, 199, kClientWidth - 12, 14);
    FrameGroupsThroughCaptions(this);
    // Comes last, since FormCreate writes into the labels and arranges the rows made above.
    FormCreate();
}

TFormB5::~TFormB5() {
    // A palette created later may have taken FormB5 over; destroying the older one must leave that
    // pointer alone.
    if (FormB5 == this) FormB5 = nullptr;
}

void TFormB5::FormCreate() {
    if (QWidget* hub = HubWindow()) PlaceForm(hub, this, kPlaceClientTop);
    Describe(nullptr);
}

void TFormB5::Describe(const model::TProgram* program) {
    const ProgramInfoText text = DescribeProgram(program);
    for (size_t row = 0; row < rows_.size(); ++row) {
        rows_[row][1]->setText(QString::number(text.counts[row]));
    }
    numTotal->setText(QString::number(text.total));
    lblMusicName->setText(QString::fromStdString(text.music));
    lblDate->setText(QString::fromStdString(text.date));
    edtProgramName->setText(QString::fromStdString(text.name));
    // Shows the start of a name too long for the box; setText leaves the cursor at the end.
    edtProgramName->setCursorPosition(0);
    withSetPieces_ = text.counts[kSetPieceRow] > 0;
    ArrangeRows();
}

void TFormB5::UpdateInfo() { Describe(CurrentProgram.get()); }

void TFormB5::ShowProgram(const model::TProgram* program) { Describe(program); }

void TFormB5::ArrangeRows() {
    const std::array<int, 4> tops = ProgramRowTops(withSetPieces_);
    for (size_t row = 0; row < rows_.size(); ++row) {
        // Rows are 13 pixels high: with set pieces the fourth covers 120 to 132 and the fifth, at
        // 134, ends at 146, above the total box at 150.
        const int top = row < tops.size() ? tops[row] : kSetPieceRowTop;
        rows_[row][0]->setGeometry(14, top, 50, kRowHeight);
        rows_[row][1]->setGeometry(66, top, 54, kRowHeight);
        rows_[row][2]->setGeometry(124, top, 16, kRowHeight);
    }
    // A label hidden explicitly stays hidden when the palette itself is shown.
    for (QLabel* label : rows_[kSetPieceRow]) label->setVisible(withSetPieces_);
}

void TFormB5::FormShow() { UpdateInfo(); }

void TFormB5::SetBorderIcons(bool systemMenu) { SetPaletteBorderIcons(this, systemMenu); }

void TFormB5::FormClose() {
    if (THubLink* hub = Hub()) hub->SetProInfoFlag(0);
}

void TFormB5::showEvent(QShowEvent* event) {
    FormShow();
    QWidget::showEvent(event);
}

void TFormB5::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

}  // namespace screens
