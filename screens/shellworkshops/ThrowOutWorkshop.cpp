/*
 * Builds the throw-out workshop's three pages and ties the angle scroll bar to the angle stored in
 * the shell being edited. The constructor lays out the controls first, then creates the shell, and
 * only then copies the shell's angle into the scroll bar. From there a move of the bar runs
 * through scbAngleChange, which redraws the tube picture and memo and writes the angle back. The
 * flag showing_ separates the form's own updates from the user's.
 */
#include "screens/shellworkshops/ThrowOutWorkshop.hpp"

#include <QPixmap>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <array>

#include "model/pictures/TransparentDraw.hpp"
#include "model/shells/ShellWorkshopState.hpp"

namespace screens {

QPointer<TForm4> Form4;

namespace {

constexpr std::array<TForm4::AngleView, 5> kAngles = {{
    {"左に４５度", "tutu_l45.bmp"},
    {"左に３０度", "tutu_l30.bmp"},
    {"真上に", "tutu_up.bmp"},
    {"右に３０度", "tutu_r30.bmp"},
    {"右に４５度", "tutu_r45.bmp"},
}};

constexpr QRgb kSilver = 0xFFC0C0C0;
// The angle group, pixels in its page and group.
constexpr int kGroupWidth = 122;
constexpr int kPictureWidth = 106;
constexpr int kPictureHeight = 110;

}  // namespace

TForm4::AngleView TForm4::ViewOfAngle(int32_t angle) {
    // Out-of-range angles take the nearest end: -1 gives entry 0 and 7 gives entry 4.
    return kAngles[static_cast<size_t>(std::clamp(angle, 0, kMaxAngle))];
}

TFlatTraits TForm4::Traits() {
    TFlatTraits t;
    t.volume = true;
    t.refusedClearedByDblClick = true;
    t.fixAfterClicks = true;
    t.placedSide = 1;
    return t;
}

TForm4::TForm4(QWidget* owner)
    : TFlatShellWorkshop(owner, model::TTamaType::Uchidashi, QStringLiteral("打出物作業場"),
                         Traits()) {
    Form4 = this;
    AddVolumeGroup(AddPage(QStringLiteral("内")), 2);

    QWidget* outer = AddPage(QStringLiteral("外"));
    GroupAngle = new QGroupBox(QStringLiteral("角度"), outer);
    GroupAngle->setObjectName(QStringLiteral("GroupAngle"));
    GroupAngle->setGeometry(2, 2, kGroupWidth, 210);
    const int left = (kGroupWidth - kPictureWidth) / 2;
    imgAngle = new QLabel(GroupAngle);
    imgAngle->setObjectName(QStringLiteral("imgAngle"));
    imgAngle->setGeometry(left, 18, kPictureWidth, kPictureHeight);
    auto* toLeft = new QLabel(QStringLiteral("左へ"), GroupAngle);
    toLeft->setGeometry(left, 132, 40, 14);
    auto* toRight = new QLabel(QStringLiteral("右へ"), GroupAngle);
    toRight->setGeometry(left + kPictureWidth - 26, 132, 40, 14);
    scbAngle = new QScrollBar(Qt::Horizontal, GroupAngle);
    scbAngle->setObjectName(QStringLiteral("scbAngle"));
    scbAngle->setGeometry(left, 148, kPictureWidth, 16);
    scbAngle->setRange(0, kMaxAngle);
    scbAngle->setPageStep(1);
    memoAngle = new QPlainTextEdit(GroupAngle);
    memoAngle->setObjectName(QStringLiteral("memoAngle"));
    memoAngle->setGeometry(left, 170, kPictureWidth, 28);
    memoAngle->setReadOnly(true);
    memoAngle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memoAngle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memoAngle->document()->setDefaultTextOption(QTextOption(Qt::AlignCenter));
    connect(scbAngle, &QScrollBar::valueChanged, this, [this] { scbAngleChange(); });

    AddCharge(AddPage(QStringLiteral("量")), TChargeBox::Charge::Ageyaku, 2);
    (void)CreateShell();
    FinishFlatCreate();
    // Needs the shell from CreateShell, since it reads Shell().angle.
    ShowExtras();
}

TForm4::~TForm4() {
    // A newer workshop may have put itself into Form4 already; its pointer must survive this one's
    // end.
    if (Form4 == this) Form4 = nullptr;
}

void TForm4::ShowExtras() {
    // setValue fires scbAngleChange at once; the flag keeps that call from storing the angle and
    // enabling btnSize as if the user had edited the shell.
    showing_ = true;
    scbAngle->setValue(std::clamp(Shell().angle, 0, kMaxAngle));
    showing_ = false;
    // Needed because setValue emits nothing when the value stays the same, as for angle 0 in a new
    // scroll bar.
    ShowAngle(scbAngle->value());
}

void TForm4::ShowAngle(int32_t angle) {
    const AngleView view = ViewOfAngle(angle);
    QImage picture(imgAngle->size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the ground is filled before the picture is drawn.
    picture.fill(QColor::fromRgb(kSilver));
    model::ShowBitmapCentered(picture, BuhinPath(view.picture), kSilver);
    imgAngle->setPixmap(QPixmap::fromImage(picture));
    memoAngle->setPlainText(QString::fromUtf8(view.memo));
}

void TForm4::scbAngleChange() {
    const int32_t angle = scbAngle->value();
    ShowAngle(angle);
    if (showing_) return;
    Shell().angle = angle;
    // A shell from the warehouse starts with the button disabled; changing its angle counts as an
    // edit, but an empty shell leaves the button as it is.
    if (!btnSize->isEnabled() && HasStars()) EnableSizeButton();
}

}  // namespace screens
