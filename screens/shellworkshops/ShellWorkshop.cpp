/*
 * Runs the form the shell workshops share: it builds the tabs, buttons and picture, makes or takes
 * over the work shell, and handles the mouse, test launches and closing. A derived constructor
 * adds its pages and calls CreateShell; FinishCreate then needs both, as it copies the shell's
 * values into the controls. The shell lives in the global model::WorkTama and is freed when the
 * form closes, or in the destructor if it never closed. sizeMode_ and the enabled state of btnSize
 * together record whether there is something to finish or save. Hooks such as KyokudoRefused,
 * BeforeLaunch and StopMentor let each workshop add its own rules.
 */
#include "screens/shellworkshops/ShellWorkshop.hpp"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>
#include <memory>

#include "model/assets/Asset.hpp"
#include "model/bridge/EngineBridge.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/forms/Application.hpp"
#include "platform/forms/CaptionPress.hpp"
#include "platform/forms/ModalForm.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "platform/forms/VclClicks.hpp"
#include "screens/palettes/PaletteLinks.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "screens/shared/GroupFrames.hpp"
#include "screens/shared/HubLink.hpp"
#include "screens/shared/KeyedPicture.hpp"
#include "screens/shared/MentorSprites.hpp"
#include "screens/shared/SizeDialog.hpp"
#include "screens/shared/TestLaunch.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/shellworkshops/CarriedStar.hpp"
#include "screens/shellworkshops/WorkshopLinks.hpp"
#include "screens/tailstars/TailStarEditor.hpp"
#include "screens/tailstars/TailStarEditorLinks.hpp"

namespace screens {

namespace {

namespace links = shellworkshop;

// Layout under the tabs, pixels.
constexpr int kButtonLeft = 4;
constexpr int kButtonWidth = 128;
constexpr int kButtonHeight = 27;
constexpr int kTestTop = 324;
// The test button ends at 324 + 27 = 351, which leaves 3 pixels between the two.
constexpr int kSizeTop = 354;
// The tail-star group's picture.
constexpr int kGroupWidth = 122;
constexpr int kKyokudoPictureWidth = 106;
constexpr int kKyokudoPictureHeight = 56;

// Every shell workshop that exists, for the hub's z-order and the palettes.
std::vector<TShellWorkshop*>& Workshops() {
    // Built at the first call, so the list is there before the first workshop enters itself,
    // whatever the order of start-up.
    static std::vector<TShellWorkshop*> workshops;
    return workshops;
}

// Frees the work shell (the workshop owns it until the warehouse takes it).
void FreeWorkTama() {
    // The shell is deleted when `owned` leaves the function, after the global has become null, so
    // nothing that runs during the deletion finds a pointer to a dying shell. With no work shell
    // this does nothing.
    std::unique_ptr<model::TSorbelTama> owned(model::WorkTama);
    model::SetWorkTama(nullptr);
}

}  // namespace

TShellWorkshop::TShellWorkshop(QWidget* owner, model::TTamaType type, const QString& caption,
                               int clientWidth)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      type_(type) {
    Workshops().push_back(this);
    // Qt deletes the form after an accepted close. The destructor then finds closed_ set and skips
    // the clean-up FormClose has done.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    // Without tracking Qt reports mouse moves only while a button is held, and the picture of a
    // carried star would stand still over the form.
    setMouseTracking(true);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(2, 2, kTabsWidth, kTabsHeight);
    scbSorbelTama = new QScrollArea(this);
    scbSorbelTama->setObjectName(QStringLiteral("scbSorbelTama"));
    scbSorbelTama->setAlignment(Qt::AlignCenter);
    // The form grows until the scroll box holds the whole shell picture: a shell of size 10 and
    // up is as wide as the picture, and a box that cut it would hide its rim.
    const int frame = 2 * scbSorbelTama->frameWidth();
    // With 350 pixels free beside the tabs and a frame of 2 in all, the form grows by 406 + 2 -
    // 350 = 58; with 408 or more free it does not grow. The sum starts from kClientWidth, not from
    // clientWidth, so a workshop that asks for a pixel more keeps it.
    const int grow = std::max(0, TShellPicture::kWidth + frame - (kClientWidth - kScrollBoxLeft));
    const int viewHeight = std::max(kClientHeight, TShellPicture::kHeight + frame);
    setFixedSize(clientWidth + grow, viewHeight);
    FrameGroupsThroughCaptions(this);
    scbSorbelTama->setGeometry(kScrollBoxLeft, 0, clientWidth + grow - kScrollBoxLeft, viewHeight);
    // Made without a parent because setWidget takes ownership; the scroll area deletes it.
    imgSorbelTama = new TShellPicture(nullptr);
    scbSorbelTama->setWidget(imgSorbelTama);
    scbSorbelTama->viewport()->setMouseTracking(true);
    // The viewport receives the moves in the margin around the picture; the filter lets a carried
    // star follow there too.
    scbSorbelTama->viewport()->installEventFilter(this);

    btnTest = new QPushButton(QStringLiteral("打ち上げ"), this);
    btnTest->setObjectName(QStringLiteral("btnTest"));
    btnTest->setGeometry(kButtonLeft, kTestTop, kButtonWidth, kButtonHeight);
    btnSize = new QPushButton(CaptionResize(), this);
    btnSize->setObjectName(QStringLiteral("btnSize"));
    btnSize->setGeometry(kButtonLeft, kSizeTop, kButtonWidth, kButtonHeight);
    for (QPushButton* button : {btnTest, btnSize}) {
        // Push buttons in a QDialog are auto-default, so without this the Enter key could press
        // one of them.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(btnTest, &QPushButton::clicked, this, [this] { btnTestClick(); });
    connect(btnSize, &QPushButton::clicked, this, [this] { btnSizeClick(); });

    imgSorbelTama->OnMouseDown = [this](QPoint p) { imgSorbelTamaMouseDown(p); };
    imgSorbelTama->OnMouseMove = [this](QPoint) { imgSorbelTamaMouseMove(); };
    // The call inside the lambda is resolved when the click comes, so a derived workshop's
    // override runs although the handler is installed here in the base constructor.
    imgSorbelTama->OnClick = [this] { imgSorbelTamaClick(); };
    imgSorbelTama->OnDblClick = [this] { imgSorbelTamaDblClick(); };
    platform::forms::ConnectClicks(this, [this] { FormClick(); });

    // Each workshop sets these shared hooks to the same functions, and the destructor clears them
    // only when the last workshop is gone.
    PaletteLinks::ShellWorkshops = &TShellWorkshop::OpenWorkshops;
    PaletteLinks::KeepToolWindowsOnTop = &TShellWorkshop::KeepToolWindowsOnTop;
    tailstars::WorkshopTailStarsChanged = &shellworkshop::TellWorkshopTailStarsChanged;
}

TShellWorkshop::~TShellWorkshop() {
    auto& all = Workshops();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (all.empty()) {
        PaletteLinks::ShellWorkshops = {};
        PaletteLinks::KeepToolWindowsOnTop = {};
        tailstars::WorkshopTailStarsChanged = {};
    }
    // Freed without closing (the program ends): nothing carried or edited is lost on the way.
    if (!closed_) {
        if (IsCarrying()) GiveBackHeldStar();
        FreeWorkTama();
    }
}

std::vector<QWidget*> TShellWorkshop::OpenWorkshops() {
    // The result is a copy that does not follow later openings and closings, so use it at once and
    // do not keep it.
    return {Workshops().begin(), Workshops().end()};
}

// ---------------------------------------------------------------------------------------------
// Building the form.

bool TShellWorkshop::CreateShell() {
    // What WorkTama holds on entry decides the path. A shell already there is taken over with its
    // own size; otherwise a new one gets type_ and NewTamaSize.
    const bool fromWarehouse = model::WorkTama != nullptr;
    if (fromWarehouse) {
        Shell().UpdateGeometry();
        NewTamaSize = Shell().size;
        SetSizeButtonMode(SizeButtonMode::Finish);
        // Nothing has been changed yet. TailStarsChanged and ChargeChange enable the button again,
        // and FormCloseQuery reads a disabled button as nothing to save.
        btnSize->setEnabled(false);
    } else {
        auto shell = std::make_unique<model::TSorbelTama>();
        shell->SetType(type_);
        shell->SetSize(NewTamaSize);
        model::SetWorkTama(shell.release());  // owned by this workshop from here on
        SetSizeButtonMode(SizeButtonMode::Resize);
        btnSize->setEnabled(true);
    }
    model::SetWorkTama(model::WorkTama);  // the model measures stars in this shell's size
    Shell().LoadPartsBitmap();
    // The shell gets the address of the control's own picture and paints straight into it, so this
    // must come before the first Repaint.
    Shell().SetImage(&imgSorbelTama->Picture());
    Repaint();
    return fromWarehouse;
}

QWidget* TShellWorkshop::AddPage(const QString& caption) {
    auto* page = new QWidget;
    // Mouse tracking is not passed on to child widgets, so each page needs its own for a carried
    // star to follow over the tabs.
    page->setMouseTracking(true);
    PageControl1->addTab(page, caption);
    return page;
}

void TShellWorkshop::AddChargePage() {
    using Charge = TChargeBox::Charge;
    QWidget* page = AddPage(QStringLiteral("量"));
    int top = 2;
    for (const Charge charge :
         {Charge::Wariyaku, Charge::Tamakawa, Charge::Lead, Charge::Ageyaku}) {
        AddCharge(page, charge, top);
        top += TChargeBox::kHeight + 4;
    }
}

TChargeBox* TShellWorkshop::AddCharge(QWidget* page, TChargeBox::Charge charge, int top) {
    auto* box = new TChargeBox(page, charge);
    box->move(2, top);
    box->OnChange = [this] { ChargeChange(); };
    // The hook outlives this call, so the charge is captured by value.
    box->OnHover = [this, charge] { ChargeHover(charge); };
    switch (charge) {
        case TChargeBox::Charge::Wariyaku:
            scbWariyaku = box->ScrollBar;
            edWariyaku = box->Edit;
            break;
        case TChargeBox::Charge::Tamakawa:
            scbTamakawa = box->ScrollBar;
            edTamakawa = box->Edit;
            break;
        case TChargeBox::Charge::Lead:
            scbLead = box->ScrollBar;
            edLead = box->Edit;
            break;
        case TChargeBox::Charge::Ageyaku:
            scbAgeyaku = box->ScrollBar;
            edAgeyaku = box->Edit;
            break;
    }
    // ShowCharges goes through this list and not through the named members above, so a box missing
    // here would not show the shell's value.
    charges_.push_back(box);
    return box;
}

void TShellWorkshop::AddKyokudoGroup(QWidget* page, int top) {
    GroupKyokudo = new QGroupBox(QStringLiteral("曲導"), page);
    GroupKyokudo->setGeometry(2, top, kGroupWidth, 110);
    imgKyokudo = new QLabel(GroupKyokudo);
    imgKyokudo->setObjectName(QStringLiteral("imgKyokudo"));
    // (122 - 106) / 2 = 8 pixels remain on each side.
    imgKyokudo->setGeometry((kGroupWidth - kKyokudoPictureWidth) / 2, 18, kKyokudoPictureWidth,
                            kKyokudoPictureHeight);
    sbKyokudo = new QPushButton(QStringLiteral("曲導制作"), GroupKyokudo);
    sbKyokudo->setObjectName(QStringLiteral("sbKyokudo"));
    sbKyokudo->setGeometry((kGroupWidth - kKyokudoPictureWidth) / 2, 78, kKyokudoPictureWidth, 24);
    sbKyokudo->setAutoDefault(false);
    connect(sbKyokudo, &QPushButton::clicked, this, [this] { sbKyokudoClick(); });
}

// To be called once the pages are added and CreateShell has run. It also resets the placement
// state, the double-click flag and saved_, so nothing left from earlier work reaches the new form.
void TShellWorkshop::FinishCreate() {
    ShowCharges();
    ShowKyokudoPicture();
    PageControl1->setCurrentIndex(0);
    btnTest->setVisible(true);
    btnTest->setEnabled(HasStars());
    // Nothing is carried into a workshop that opens.
    if (IsCarrying()) GiveBackHeldStar();
    model::ClearPlaceState();
    dblClickInProgress_ = false;
    saved_ = false;
}

// ---------------------------------------------------------------------------------------------
// Helpers.

std::filesystem::path TShellWorkshop::BuhinPath(const std::string& file) {
    return model::PartsPicturePath(file);
}

QPixmap TShellWorkshop::BuhinPixmap(const std::string& file, bool keyCorners) {
    const QImage picture = model::LoadBmp(BuhinPath(file));
    // A picture that does not load gives an empty pixmap, and the label stays blank.
    if (picture.isNull()) return {};
    if (!keyCorners) return QPixmap::fromImage(picture);
    return QPixmap::fromImage(KeyCorners(picture));
}

bool TShellWorkshop::HasStars() const {
    return model::WorkTama != nullptr && model::WorkTama->TotalStarCount() > 0;
}

// The click handlers receive no position, so they work with the last press that
// imgSorbelTamaMouseDown stored, turned into the shell's own coordinates. Needs a work shell.
model::TPoint TShellWorkshop::PressedLocal() const {
    return Shell().ToLocal({pressed_.x(), pressed_.y()});
}

// Mode and caption change together here. Later decisions read the mode, not the caption, and
// whether the button is enabled is left alone.
void TShellWorkshop::SetSizeButtonMode(SizeButtonMode mode) {
    sizeMode_ = mode;
    switch (mode) {
        case SizeButtonMode::Resize:
            btnSize->setText(CaptionResize());
            break;
        case SizeButtonMode::Finish:
            btnSize->setText(CaptionFinish());
            break;
        case SizeButtonMode::Appraisal:
            btnSize->setText(CaptionAppraisal());
            break;
    }
}

void TShellWorkshop::Repaint() {
    if (model::WorkTama != nullptr) Shell().Paint();
    imgSorbelTama->update();
}

// Draws just the one star over the picture as it stands, without a full Paint, so it lies on top
// of what was there until the next Repaint.
void TShellWorkshop::DrawPlacedStar(const model::TSorbelStar& placed, int32_t side) {
    placed.Draw(imgSorbelTama->Picture(), Shell().GetCentre(), side);
    imgSorbelTama->update();
}

// Handlers that run while messages are processed find the form busy, so a launch, a close or a
// click on the form is refused in the middle of the caller's work.
void TShellWorkshop::ProcessMessagesBusy() {
    platform::forms::BusyScope busy(busy_);
    platform::forms::ProcessMessages();
}

// The first star placed turns Resize into Finish, and removing the last one turns it back: a shell
// that holds stars is not offered a resize. The appraisal mode matches neither case and stays.
void TShellWorkshop::UpdateCaptions() {
    const bool stars = HasStars();
    if (sizeMode_ == SizeButtonMode::Resize && stars) {
        SetSizeButtonMode(SizeButtonMode::Finish);
    } else if (sizeMode_ == SizeButtonMode::Finish && !stars) {
        SetSizeButtonMode(SizeButtonMode::Resize);
    }
    btnTest->setEnabled(stars);
}

void TShellWorkshop::ShowCharges() {
    if (model::WorkTama == nullptr) return;
    for (TChargeBox* box : charges_) box->ShowFrom(Shell());
}

void TShellWorkshop::ShowKyokudoPicture() {
    if (imgKyokudo == nullptr || model::WorkTama == nullptr) return;
    imgKyokudo->setPixmap(BuhinPixmap(Shell().tailStars.empty() ? "Kyoku_b.bmp" : "Kyoku_a.bmp"));
}

void TShellWorkshop::TailStarsChanged() {
    ShowKyokudoPicture();
    // A change to a shell taken over unchanged makes it worth saving again. Without stars the
    // button stays disabled, as there is nothing to finish.
    if (!btnSize->isEnabled() && HasStars()) EnableSizeButton();
}

int32_t TShellWorkshop::AskNewSize() {
    TForm9 dialog(this);
    dialog.SetSize(Shell().size);
    // The palettes that stay on top must not cover the dialog.
    links::SetToolWindowsTopmost(false);
    const int result = dialog.ShowModal();
    // Reached after OK and after Cancel alike, so the palettes return to the top either way.
    links::SetToolWindowsTopmost(true);
    // 0 means the dialog was cancelled, so the caller has to test for it before using the size.
    // The shell itself is not changed here.
    return result == platform::forms::mrOk ? dialog.GetSize() : 0;
}

// Nothing is painted here; the caller follows with Repaint once its other changes are made.
void TShellWorkshop::ReloadParts() {
    Shell().UpdateGeometry();
    Shell().LoadPartsBitmap();
}

void TShellWorkshop::ChargeChange() {
    if (!btnSize->isEnabled() && HasStars()) EnableSizeButton();
}

bool TShellWorkshop::LaunchRefused() const {
    return IsBusy() || links::TailEditorOpen() || IsCarrying();
}

// Unlike a launch, closing is allowed with a star in hand, because FormClose gives it back.
bool TShellWorkshop::CloseRefused() const { return IsBusy() || links::TailEditorOpen(); }

bool TShellWorkshop::CaptionClickIgnored() const { return IsBusy() || links::TailEditorOpen(); }

// ---------------------------------------------------------------------------------------------
// Mouse.

void TShellWorkshop::imgSorbelTamaMouseDown(QPoint p) {
    // In a workshop that does not keep presses, pressed_ stays at the earlier point while the
    // tail-star editor is open.
    if (links::TailEditorOpen() && !KeepsPressWhileEditorOpen()) return;
    pressed_ = p;
}

void TShellWorkshop::imgSorbelTamaMouseMove() {
    if (model::IsDragActive()) model::MoveDragImage();
}

void TShellWorkshop::mouseMoveEvent(QMouseEvent* event) {
    imgSorbelTamaMouseMove();
    QDialog::mouseMoveEvent(event);
}

bool TShellWorkshop::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scbSorbelTama->viewport() && event->type() == QEvent::MouseMove) {
        imgSorbelTamaMouseMove();
    }
    // The move is only watched, not used up; the viewport still gets it.
    return QDialog::eventFilter(watched, event);
}

// A click beside the shell picture puts a carried star back into the stock, and the info palettes
// are refreshed to match. With the editor open this happens only where FormClickWhileEditorOpen
// allows it.
void TShellWorkshop::FormClick() {
    if (IsBusy() || !IsCarrying()) return;
    if (!FormClickWhileEditorOpen() && links::TailEditorOpen()) return;
    GiveBackHeldStar();
    links::RefreshInfoPalettes();
}

// ---------------------------------------------------------------------------------------------
// Tail stars.

void TShellWorkshop::sbKyokudoClick() {
    if (KyokudoRefused()) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    model::PlaySoundEffect(model::kSoundClick);
    // Reached with an open editor only if the workshop's KyokudoRefused lets that pass; the click
    // then sounds but no second editor opens.
    if (links::TailEditorOpen()) return;
    links::EnableHubWorkshopMenu(false);
    links::OpenTailEditor(this, imgSorbelTama);
}

// ---------------------------------------------------------------------------------------------
// Test launch.

void TShellWorkshop::btnTestClick() {
    if (LaunchRefused()) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    model::PlaySoundEffect(model::kSoundKnock);
    // Stopped before anything else changes, so the mentor does not speak during the launch.
    StopMentor();
    // BeforeLaunch and AfterLaunchView enclose the launch, so a workshop can prepare its shell and
    // put the view back before show() makes it visible. AfterLaunch comes last, when form and
    // palettes are on the screen again.
    BeforeLaunch();
    (void)RunTestLaunch(links::LaunchWindows(this), [] {
        return model::bridge::LaunchShell(model::WorkTama, ShowKind::WorkshopTest);
    });
    AfterLaunchView();
    model::ScreenState = model::kScreenShellWorkshop;
    show();
    raise();
    links::ShowStarPalette();
    links::ShowPalettesAfterLaunch();
    AfterLaunch();
}

// ---------------------------------------------------------------------------------------------
// Show, activation, close.

void TShellWorkshop::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Done once only: a later show, such as the one after a test launch, must keep the place the
    // player scrolled to.
    if (!centred_) {
        // The shell's centre in the middle of the scroll box, which then shows a whole shell of
        // up to size 8.
        centred_ = true;
        for (QScrollBar* bar :
             {scbSorbelTama->horizontalScrollBar(), scbSorbelTama->verticalScrollBar()}) {
            // The middle is rounded up: a range from 0 to 5 gives 3.
            bar->setValue((bar->minimum() + bar->maximum() + 1) / 2);
        }
    }
    FormShow();
}

void TShellWorkshop::FormShow() {
    links::ShowPalettesByFlags();
    // The hub's layer items stay off until a single layer is chosen.
    links::EnableHubSheafItems(false);
    WorkshopShown();
}

bool TShellWorkshop::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    const auto press = platform::forms::CaptionPressOf(*this, *event, model::IsDragActive());
    // Only the press itself can still be refused; a move already under way cannot.
    if (press == platform::forms::CaptionPress::Pressed && CaptionClickIgnored()) return true;
    // A press and a move under way both come here. The move has passed the refusal above, so
    // WMNCLButtonDown tests CaptionClickIgnored again before it gives back a star.
    if (press != platform::forms::CaptionPress::None) WMNCLButtonDown();
    return QDialog::event(event);
}

void TShellWorkshop::FormActivate() { KeepToolWindowsOnTop(); }

void TShellWorkshop::WMNCLButtonDown() {
    if (CaptionClickIgnored()) return;
    if (IsCarrying()) GiveBackHeldStar();
    KeepToolWindowsOnTop();
}

// Form1K is put on top whenever it exists. The other palettes must also be visible, because
// ShowNoActivate would bring a hidden one back to the screen.
void TShellWorkshop::KeepToolWindowsOnTop() {
    if (Form1K) platform::forms::SetTopmost(Form1K, true);
    std::vector<QWidget*> palettes{Form6.data()};
    palettes.push_back(FormB3.data());
    for (QWidget* palette : palettes) {
        if (palette == nullptr || !palette->isVisible()) continue;
        platform::forms::SetTopmost(palette, true);
        platform::forms::ShowNoActivate(palette);
    }
}

// True lets the form close. In Resize mode no star is placed, so nothing is asked.
bool TShellWorkshop::FormCloseQuery() {
    if (CloseRefused()) return false;
    if (sizeMode_ == SizeButtonMode::Resize) {
        if (model::Asset != nullptr) model::Asset->RestoreStars();
        return true;
    }
    // No question without a shell, after a save, with the button disabled because nothing changed,
    // or where the size button does not finish the shell.
    if (model::WorkTama == nullptr || saved_ || !btnSize->isEnabled() || !SizeButtonFinishes()) {
        return true;
    }
    switch (platform::dialog::MessageBox("保存しますか？", "保存の確認",
                                         platform::dialog::Buttons::YesNoCancel,
                                         platform::dialog::Icon::Warning)) {
        case platform::dialog::Result::Cancel:
            return false;
        case platform::dialog::Result::Yes:
            // The form closes only if the hub reports the save as done; otherwise it stays open
            // with the shell still in it.
            return Hub() != nullptr && Hub()->SaveWork();
        default:
            return true;
    }
}

void TShellWorkshop::closeEvent(QCloseEvent* event) {
    // A second close is accepted without asking again and without running FormClose twice.
    if (closed_) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TShellWorkshop::FormClose() {
    // Set first, so that a close or deletion arriving during the steps below does not repeat the
    // clean-up.
    closed_ = true;
    StopMentor();
    // A star carried when the workshop closes goes back to the stock, not out of the game.
    if (IsCarrying()) GiveBackHeldStar();
    links::EmptyAndHidePalettes();
    model::ScreenState = model::kScreenHub;
    // The hub is enabled while this form still exists, so it can become the active window when the
    // form goes.
    links::SetHubEnabled(true);
    FreeWorkTama();
    FreeMentorSprites();
    links::RestoreHubAfterWorkshop();
}

}  // namespace screens
