/*
 * Builds the workshop's window and passes its clicks, moves and keys to the TShikakeWorkshop it
 * owns. The workshop answers through the TShikakeHost overrides: SyncControls copies its state
 * into the widgets, and PaintImage draws its work object. The constructor enters the form in
 * FormShikake and PaletteLinks, and Unlink takes it out again, from Release or from the
 * destructor. A close request is refused and handed to the workshop; only after Release has set
 * released_ is a close accepted.
 */
#include "screens/setpieceworkshop/SetPieceWorkshopForm.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

#include "model/assets/Asset.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/forms/Application.hpp"
#include "platform/forms/KeyPreview.hpp"
#include "platform/forms/VclClicks.hpp"
#include "screens/palettes/PaletteLinks.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "screens/shared/GroupFrames.hpp"
#include "screens/shared/HubLink.hpp"
#include "screens/shared/KeyedPicture.hpp"
#include "screens/shared/MessageWindow.hpp"
#include "screens/shared/PlaceForm.hpp"
#include "screens/warehouses/StarWarehouseForm.hpp"

namespace screens {

QPointer<TFormShikake> FormShikake;

namespace {

using namespace setpiece;

// In client coordinates this covers x 82 to 467 and y 11 to 299, since QRect's right and bottom
// are inclusive. The scroll bars therefore start at x 468 and y 300.
constexpr QRect kGridRect(82, 11, 386, 289);
constexpr int kSmallStep = 10;
constexpr int kLargeStep = 30;

// The grid image: hands mouse moves, left clicks and right presses to the workshop.
class GridImage : public QLabel {
  public:
    GridImage(QWidget* parent, TShikakeWorkshop& workshop) : QLabel(parent), workshop_(workshop) {
        // Without tracking, Qt reports moves only while a button is down, and the workshop would
        // not learn where the free mouse points.
        setMouseTracking(true);
    }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        workshop_.LargeImageMouseMove(event->position().toPoint());
    }
    void mousePressEvent(QMouseEvent* event) override {
        // The event stays accepted, so neither press nor release travels on to the form, where the
        // release would count as a click beside the grid.
        if (event->button() == Qt::RightButton) workshop_.LargeImageRightDown();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A left click counts on release and only inside the image, so pressing, dragging out and
        // letting go does nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            workshop_.LargeImageClick();
        }
    }

  private:
    TShikakeWorkshop& workshop_;
};

QIcon PartIcon(const char* name) {
    return GlyphIcon(model::LoadBmp(model::PartsPicturePath(name)));
}

// The label takes the size of its text at once, so a caller can read its geometry to place
// something beside it, as BuildFireBox does.
QLabel* Caption(QWidget* parent, const char* text, int x, int y) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

}  // namespace

// The workshop receives this form as its host before any widget exists, so its constructor must
// not call back into methods such as SyncControls.
TFormShikake::TFormShikake(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      workshop_(*this) {
    FormShikake = this;
    setObjectName(QStringLiteral("FormShikake"));
    setWindowTitle(QStringLiteral("仕掛花火作業場"));
    setFixedSize(kClientWidth, kClientHeight);
    FrameGroupsThroughCaptions(this);
    setMouseTracking(true);
    BuildGrid();
    BuildDispBox();
    BuildLineBox();
    BuildFireBox();

    btnTest = new QPushButton(QStringLiteral("点火"), this);
    btnTest->setGeometry(82, 346, 96, 30);
    BtnRecalc = new QPushButton(QStringLiteral("再計算"), this);
    BtnRecalc->setGeometry(186, 346, 96, 30);
    btnKansei = new QPushButton(QStringLiteral("完成"), this);
    btnKansei->setGeometry(372, 346, 96, 30);
    connect(btnTest, &QPushButton::clicked, this, [this] { workshop_.btnTestClick(); });
    connect(BtnRecalc, &QPushButton::clicked, this, [this] { workshop_.BtnRecalcClick(); });
    connect(btnKansei, &QPushButton::clicked, this, [this] { workshop_.btnKanseiClick(); });
    // These two match the initial flags in TShikakeWorkshop, where only the test launch starts
    // enabled. From the first SyncControls on, the workshop's flags decide.
    btnKansei->setEnabled(false);
    BtnRecalc->setEnabled(false);

    // The fire-time line under the grid, hidden until the mouse points at a vertex.
    Label3 = new QLabel(this);
    LabelFireTime = new QLabel(this);
    Label5 = new QLabel(this);
    for (QLabel* label : {Label3, LabelFireTime, Label5}) {
        label->move(kGridRect.left(), 322);
        label->hide();
    }
    platform::forms::ConnectClicks(Label3, {}, [this] { Label3DblClick(); });

    // Has to follow the creation of all the widgets, because findChildren sees only those that
    // already exist. The same holds for the button loop below.
    RouteMouseMoves();
    InstallLinks();
    // Enter in the delay box is only the end of typing: no button is pressed by it.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    platform::forms::KeyPreview(this, [this](QKeyEvent& key) { return FormKeyDown(key); });
}

TFormShikake::~TFormShikake() {
    // FormDestroy: working copies and engine files go, the work is freed.
    workshop_.FormDestroy();
    Unlink();
}

void TFormShikake::Unlink() {
    // Release unlinks first and the destructor calls this again, so the second call ends here. It
    // also keeps an old form from cutting the links of a newer one that has registered since.
    if (FormShikake != this) return;
    PaletteLinks::HeldStarChanged = {};
    PaletteLinks::SetPieceOpen = {};
    FormShikake = nullptr;
}

void TFormShikake::BuildGrid() {
    LargeImage = new GridImage(this, workshop_);
    LargeImage->setObjectName(QStringLiteral("LargeImage"));
    LargeImage->setGeometry(kGridRect);
    HorizontalBar = new QScrollBar(Qt::Horizontal, this);
    HorizontalBar->setGeometry(kGridRect.left(), kGridRect.bottom() + 1, kGridRect.width(), 16);
    VerticalBar = new QScrollBar(Qt::Vertical, this);
    VerticalBar->setGeometry(kGridRect.right() + 1, kGridRect.top(), 16, kGridRect.height());
    for (QScrollBar* bar : {HorizontalBar, VerticalBar}) {
        bar->setSingleStep(kSmallStep);
        bar->setPageStep(kLargeStep);
        // The bars cannot move until SetScrollBars knows the size of the view.
        bar->setRange(0, 0);
        // Either bar reports both positions, because ScrollView takes the whole top-left corner.
        connect(bar, &QScrollBar::valueChanged, this,
                [this] { workshop_.ScrollView(HorizontalBar->value(), VerticalBar->value()); });
    }
}

void TFormShikake::BuildDispBox() {
    DispBox = new QGroupBox(QStringLiteral("表示範囲"), this);
    DispBox->setGeometry(4, 4, 74, 122);
    SmallImage = new QLabel(DispBox);
    SmallImage->setGeometry(5, 20, 64, 48);
    BitBtnPlus = new QPushButton(QStringLiteral("＋"), DispBox);
    BitBtnPlus->setGeometry(5, 72, 30, 26);
    BitBtnMinus = new QPushButton(QStringLiteral("－"), DispBox);
    BitBtnMinus->setGeometry(39, 72, 30, 26);
    Caption(DispBox, "拡大", 8, 100);
    Caption(DispBox, "縮小", 42, 100);
    BitBtnMinus->setEnabled(false);
    connect(BitBtnPlus, &QPushButton::clicked, this, [this] {
        workshop_.ViewButtonClick(0);
        DispBox->update();
    });
    connect(BitBtnMinus, &QPushButton::clicked, this, [this] {
        workshop_.ViewButtonClick(1);
        DispBox->update();
    });
}

void TFormShikake::BuildLineBox() {
    LineBox = new QGroupBox(QStringLiteral("導火線"), this);
    LineBox->setGeometry(4, 130, 74, 112);
    BitBtn1 = new QPushButton(LineBox);
    BitBtn1->setGeometry(5, 20, 64, 30);
    BitBtn1->setIcon(PartIcon("pen1.bmp"));
    BitBtn1->setIconSize(QSize(26, 26));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { workshop_.BtnDoukasenClick(); });
    // Each radio button's tag is the fuse type it selects: 速 3, 中 2, 遅 1.
    BtnDoukasenSet1 = new QRadioButton(QStringLiteral("速"), LineBox);
    BtnDoukasenSet2 = new QRadioButton(QStringLiteral("中"), LineBox);
    BtnDoukasenSet3 = new QRadioButton(QStringLiteral("遅"), LineBox);
    const std::array<std::pair<QRadioButton*, int32_t>, 3> radios = {
        {{BtnDoukasenSet1, kFuseFast},
         {BtnDoukasenSet2, kFuseMedium},
         {BtnDoukasenSet3, kFuseSlow}}};
    // The rows start at y 54, 72 and 90, so the last one ends at 108, inside the box's height of
    // 112.
    int y = 54;
    for (const auto& [radio, type] : radios) {
        radio->setGeometry(8, y, 60, 18);
        y += 18;
        const int32_t fuseType = type;
        connect(radio, &QRadioButton::clicked, this,
                [this, fuseType] { workshop_.btnLineSelectClick(fuseType); });
    }
    // setChecked does not emit clicked, so the workshop is not told of this choice. It must stay
    // equal to the initial fuseType_, kFuseMedium.
    BtnDoukasenSet2->setChecked(true);
}

void TFormShikake::BuildFireBox() {
    FireBox = new QGroupBox(QStringLiteral("着火点"), this);
    FireBox->setGeometry(4, 246, 74, 96);
    BtnFire = new QPushButton(FireBox);
    BtnFire->setGeometry(5, 20, 64, 30);
    BtnFire->setIcon(PartIcon("cu_Fire.bmp"));
    BtnFire->setIconSize(QSize(22, 22));
    connect(BtnFire, &QPushButton::clicked, this, [this] {
        workshop_.BtnFireClick();
        FireBox->update();
    });
    FireEdit = new QSpinBox(FireBox);
    FireEdit->setGeometry(5, 54, 44, 20);
    FireEdit->setRange(0, 300);
    FireEdit->setSingleStep(1);
    FireEdit->setValue(0);
    // The spin box reports each intermediate value while the player types: entering 120 calls
    // FireEditChange with 1, 12 and 120.
    connect(FireEdit, &QSpinBox::valueChanged, this,
            [this](int value) { workshop_.FireEditChange(value); });
    // Read as "<n> 秒後に点火": the delay, then the words under it.
    const QLabel* after = Caption(FireBox, "秒後に", 8, 76);
    Caption(FireBox, "点火", after->geometry().right() + 1, 76);
}

// The form and most of its controls route their mouse moves to the form.
void TFormShikake::RouteMouseMoves() {
    for (QWidget* child : findChildren<QWidget*>()) {
        // The grid reports its own moves. With the filter on it, each of them would also count as
        // a move outside the grid.
        if (child == LargeImage) continue;
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
}

void TFormShikake::InstallLinks() {
    PaletteLinks::SetPieceOpen = [] { return true; };
    // The link holds a bare this, so Unlink must clear it before the form is gone.
    PaletteLinks::HeldStarChanged = [this](const model::TStar* held) { HeldStarChanged(held); };
}

void TFormShikake::MakeSorbel() {
    // The work must be in place before show, because showEvent sets the scroll bars and paints
    // from it.
    workshop_.MakeSorbel();
    show();
}

void TFormShikake::EditSorbel(std::unique_ptr<model::TShikakeSorbelWork> work) {
    workshop_.EditSorbel(std::move(work));
    show();
}

void TFormShikake::ClearAll() {
    workshop_.ClearAll();
    // The form is usually visible already and gets no showEvent here, so the bars and both
    // pictures are refreshed directly.
    SetScrollBars();
    PaintImage();
}

void TFormShikake::Release() {
    // Must come before close, or closeEvent would refuse and ask the workshop again. Unlinking now
    // keeps the palettes away from a form that only waits for deletion. deleteLater is needed
    // because this can run inside the form's own close event.
    released_ = true;
    workshop_.EraseBand();
    model::EndDragImage();
    Unlink();
    close();
    deleteLater();
}

void TFormShikake::Label3DblClick() {
    // Flips a global switch, and the beep confirms it. The fire-time line goes until the mouse
    // next points at a vertex, and a visible star warehouse runs its FormShow again.
    ShikakeAllStars = !ShikakeAllStars;
    workshop_.HideFireTime();
    QApplication::beep();
    if (FreeA5 && FreeA5->isVisible()) FreeA5->FormShow();
}

void TFormShikake::SetScrollBars() {
    model::TShikakeSorbelWork* work = workshop_.Work();
    if (work == nullptr) return;
    const model::TRect view = work->GetRect();
    const model::TRect& plane = model::kSetPieceModelRect;
    // setRange and setValue would otherwise emit valueChanged and call ScrollView with one bar
    // updated and the other still old.
    const QSignalBlocker quietH(HorizontalBar);
    const QSignalBlocker quietV(VerticalBar);
    // The range is what the view leaves uncovered: a view 400 wide on a plane 1000 wide gives 0 to
    // 600, and a view as large as the plane gives 0 to 0, a bar that cannot move.
    HorizontalBar->setRange(0, (plane.right - plane.left) - (view.right - view.left));
    VerticalBar->setRange(0, (plane.bottom - plane.top) - (view.bottom - view.top));
    HorizontalBar->setValue(view.left);
    VerticalBar->setValue(view.top);
}

// --- TShikakeHost

QPoint TFormShikake::GridToScreen(QPoint grid) const { return LargeImage->mapToGlobal(grid); }

QPoint TFormShikake::CursorPos() const { return QCursor::pos(); }

void TFormShikake::XorLine(QPoint a, QPoint b) { overlay_.XorLine(a, b); }

void TFormShikake::PaintImage() {
    model::TShikakeSorbelWork* work = workshop_.Work();
    if (work == nullptr) return;
    // Both pictures are built anew on black at the size of their labels, 386 by 289 and 64 by 48,
    // so nothing of the previous state remains.
    QImage grid(LargeImage->width(), LargeImage->height(), QImage::Format_RGB32);
    grid.fill(Qt::black);
    work->paintImage(grid);
    LargeImage->setPixmap(QPixmap::fromImage(grid));
    QImage overview(SmallImage->width(), SmallImage->height(), QImage::Format_RGB32);
    overview.fill(Qt::black);
    work->paintMiniImage(overview);
    SmallImage->setPixmap(QPixmap::fromImage(overview));
    // Draws at once instead of waiting for the event loop, so the grid is current even when the
    // caller goes on working.
    LargeImage->repaint();
}

void TFormShikake::SyncControls() {
    btnKansei->setEnabled(workshop_.KanseiEnabled());
    btnTest->setEnabled(workshop_.TestEnabled());
    BtnRecalc->setEnabled(workshop_.RecalcEnabled());
    BitBtnPlus->setEnabled(workshop_.ZoomInEnabled());
    BitBtnMinus->setEnabled(workshop_.ZoomOutEnabled());
    SetScrollBars();
    const TFireTimeLine& line = workshop_.FireTimeLine();
    Label3->setText(QString::fromStdString(line.label3));
    LabelFireTime->setText(QString::fromStdString(line.fireTime));
    Label5->setText(QString::fromStdString(line.label5));
    // The visible labels are set side by side with gaps of 4, and a hidden one takes no room. With
    // Label3 60 wide, the next visible label starts at 82 + 60 + 4 = 146, be it LabelFireTime or
    // Label5.
    int x = kGridRect.left();
    for (QLabel* label : {Label3, LabelFireTime, Label5}) {
        const bool shown = line.shown && (label != LabelFireTime || line.fireTimeShown);
        label->adjustSize();
        label->move(x, 322);
        label->setVisible(shown);
        if (shown) x += label->width() + 4;
    }
}

void TFormShikake::RefreshPalettes() {
    if (FormB3) FormB3->SetInfo(workshop_.Work());
    if (Form6) Form6->UpdatePallete();
}

void TFormShikake::ReturnHeldStar() {
    if (FreeA5) {
        // On this path the warehouse palette also has to tell the workshop that the star is gone.
        FreeA5->LabelClick(-1, 0);
        return;
    }
    // Without the warehouse palette the star goes straight back to the stock.
    if (model::HeldStar && model::Asset != nullptr) {
        model::Asset->PutBackStar(std::move(model::HeldStar));
    }
    // Without an Asset the star is simply dropped here. The workshop is told last, when HeldStar
    // is already empty.
    model::HeldStar.reset();
    model::EndDragImage();
    HeldStarChanged(nullptr);
}

void TFormShikake::RepaintWarehouse() {
    if (FreeA5) FreeA5->DrawSlots();
}

void TFormShikake::SetWorkshopEnabled(bool on) { setEnabled(on); }

void TFormShikake::ShowWaitMessage(const std::string& text) {
    if (text.empty()) {
        waitWindow_.reset();
        return;
    }
    waitWindow_ = std::make_unique<TMessageWindow>(nullptr);
    waitWindow_->SetMessage(text);
    PlaceForm(this, waitWindow_.get(), kPlaceCentre);
    waitWindow_->show();
    // Lets the window appear before the caller starts work that keeps the event loop from running.
    platform::forms::ProcessMessages();
}

void TFormShikake::HideForShikakeTest() {
    if (THubLink* hub = Hub()) {
        hub->HideForShikakeTest();
    } else {
        hide();
    }
    // The pending hide events are handled now, so the windows are off the screen before the launch
    // begins.
    platform::forms::ProcessMessages();
}

void TFormShikake::ShowAfterShikakeTest() {
    if (THubLink* hub = Hub()) {
        hub->ShowAfterShikakeTest();
    } else {
        show();
    }
    platform::forms::ProcessMessages();
}

model::bridge::ShowOutcome TFormShikake::LaunchShell(model::TShikakeSorbel& piece) {
    return model::bridge::LaunchShell(&piece, ShowKind::SingleShell);
}

void TFormShikake::CloseShikake() {
    // With a hub the decision is the hub's, and it calls Release when the workshop may go. Without
    // one the save question is asked here, and kKeep leaves the form open.
    if (THubLink* hub = Hub()) {
        (void)hub->CloseShikake();
    } else if (workshop_.CheckSaveSorbel() != kKeep) {
        Release();
    }
}

std::optional<std::filesystem::path> TFormShikake::AskSavePath(
    const platform::forms::FileDialogRequest& request) {
    // The tool windows kept on top would cover the dialog's buttons.
    if (THubLink* hub = Hub()) hub->SetToolWindowsZOrder(false);
    auto chosen = platform::forms::GetSaveFileName(this, request);
    // The order is restored after a cancel too. Hub() is asked again rather than kept, since
    // events run while the dialog is open.
    if (THubLink* hub = Hub()) hub->SetToolWindowsZOrder(true);
    return chosen;
}

// --- events

void TFormShikake::showEvent(QShowEvent* event) {
    // Without a work object the first two calls do nothing, while SyncControls still sets the
    // buttons and the fire-time line.
    SetScrollBars();
    PaintImage();
    SyncControls();
    QDialog::showEvent(event);
}

void TFormShikake::closeEvent(QCloseEvent* event) {
    if (released_) {
        event->accept();
        return;
    }
    // Refused whatever the player answers: the workshop passes the request on through
    // CloseShikake, and Release does the real closing.
    event->ignore();
    workshop_.FormCloseQuery();
}

bool TFormShikake::FormKeyDown(const QKeyEvent& key) {
    // The comparison is exact, so Ctrl+Shift+Z is not an undo. With a mouse button down the key
    // goes on to the focused control; otherwise it is taken, and the delay box does not undo its
    // own text with it.
    const bool ctrlOnly = key.modifiers() == Qt::ControlModifier;
    if (key.key() == Qt::Key_Z && ctrlOnly && QApplication::mouseButtons() == Qt::NoButton) {
        workshop_.UndoStar();
        return true;
    }
    return false;
}

void TFormShikake::keyPressEvent(QKeyEvent* event) {
    // QDialog would answer Esc by rejecting the dialog, past the save question.
    if (event->key() == Qt::Key_Escape) return;  // Esc does not close the workshop
    QDialog::keyPressEvent(event);
}

void TFormShikake::mouseMoveEvent(QMouseEvent* event) {
    workshop_.FormMouseMove();
    QDialog::mouseMoveEvent(event);
}

void TFormShikake::mouseReleaseEvent(QMouseEvent* event) {
    // Releases that plain labels and group boxes leave unhandled climb up to the form and count as
    // clicks beside the grid; push buttons keep theirs.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        workshop_.FormClick();
    }
    QDialog::mouseReleaseEvent(event);
}

bool TFormShikake::eventFilter(QObject* watched, QEvent* event) {
    // Only listens: the move still reaches the control it was meant for.
    if (event->type() == QEvent::MouseMove) workshop_.FormMouseMove();
    return QDialog::eventFilter(watched, event);
}

}  // namespace screens
