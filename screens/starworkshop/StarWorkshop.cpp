/*
 * Turns mouse input on the star drawing into changes of the star in progress. A press stores its
 * position, the click that follows only starts a timer, and the timer's expiry does the work: it
 * puts carried powder into a layer or takes powder out of one. A double click is handled at once
 * and makes the waiting single click lapse. After a change the picture, the spark colours and the
 * star-info palette are brought up to date, and the button's caption decides whether it chooses a
 * kind or finishes the star. Closing goes through a query that offers a modified star for storing,
 * then through one clean-up.
 */
#include "screens/starworkshop/StarWorkshop.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <algorithm>

#include "model/assets/Asset.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/stars/StarType.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/forms/Application.hpp"
#include "platform/forms/ModalForm.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "platform/forms/VclClicks.hpp"
#include "screens/palettes/PaletteLinks.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "screens/shared/HubLink.hpp"
#include "screens/shared/NameDialog.hpp"
#include "screens/shared/ToolWindowEvents.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/starworkshop/GunpowderBox.hpp"
#include "screens/starworkshop/PowderSprite.hpp"
#include "screens/starworkshop/StarStore.hpp"
#include "screens/warehouses/StarKindChooser.hpp"

namespace screens {

QPointer<TFormC11> FormC11;
// Set by a double click while a single click is still waiting, and cleared by the timer handler
// that skips that click.
bool bDBClickFlag = false;

namespace {

// Layout, pixels.
constexpr int kButtonLeft = 10;
constexpr int kButtonTop = 342;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 30;

}  // namespace

TFormC11::TFormC11(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    // Set before anything else, because the StarInProgress hook installed below finds the star
    // through this pointer.
    FormC11 = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("星作業場"));
    setFixedSize(kClientWidth, kClientHeight);
    // Moves must arrive with no button held, since the picture of carried powder follows the mouse
    // between clicks.
    setMouseTracking(true);

    imgSagyojyo = new TWorkImage(this, kImageEdge);
    imgSagyojyo->setObjectName(QStringLiteral("imgSagyojyo"));
    imgSagyojyo->move(0, 0);
    btnKansei = new QPushButton(CaptionKind(), this);
    btnKansei->setObjectName(QStringLiteral("btnKansei"));
    btnKansei->setGeometry(kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);
    // In a dialog, Enter would otherwise press this button.
    btnKansei->setAutoDefault(false);
    btnKansei->setMouseTracking(true);
    // While the mouse is over the button its moves go to the button, so the filter passes them on
    // to keep the carried picture moving.
    btnKansei->installEventFilter(this);
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(kClickDelay);

    imgSagyojyo->OnMouseDown = [this](QPoint p) { imgSagyojyoMouseDown(p); };
    imgSagyojyo->OnMouseMove = [this](QPoint) { imgSagyojyoMouseMove(); };
    imgSagyojyo->OnClick = [this] { imgSagyojyoClick(); };
    imgSagyojyo->OnDblClick = [this] { imgSagyojyoDblClick(); };
    connect(btnKansei, &QPushButton::clicked, this, [this] { btnKanseiClick(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // Nothing is captured: each call looks the workshop and its star up again, so the palette gets
    // null once the star is stored or the window is gone. The caller owns the star it receives.
    PaletteLinks::StarInProgress = []() -> std::unique_ptr<model::TStar> {
        if (!FormC11 || FormC11->StarInProcess() == nullptr) return nullptr;
        return FormC11->StarInProcess()->AsStar();
    };

    // The gunpowder box lives as long as the workshop: made here when the hub has not made it.
    if (!FormC4) {
        FormC4 = new TFormC4(owner);
        FormC4->move(frameGeometry().right() + 1, frameGeometry().top());
        FormC4->show();
    }

    // FormCreate.
    Init();
    bDBClickFlag = false;
    SyncPowderSprite(CurrentPowderBox());
}

TFormC11::~TFormC11() {
    // Freed without closing (the program ends): the box and the dropper go with the workshop.
    if (!closed_) {
        if (FormC4) FormC4->CloseWithWorkshop();
        SyncPowderSprite(nullptr);
    }
    PaletteLinks::StarInProgress = {};
    // A newer workshop may already have put itself here; its pointer is left alone.
    if (FormC11 == this) FormC11 = nullptr;
}

QRect TFormC11::ImageOnScreen() const {
    return QRect(imgSagyojyo->mapToGlobal(QPoint(0, 0)), imgSagyojyo->size());
}

// The background is filled before the parts are drawn because their corner colour is transparent,
// and the former figure would show through around the new one. The palette is refreshed last, when
// the new star is already in place.
void TFormC11::Init() {
    star_.reset();
    star_ = std::make_unique<TStarInProcess>(NewStarKind, QSize(kImageEdge, kImageEdge));
    imgSagyojyo->Picture().fill(QColor::fromRgb(model::kButtonFace));
    star_->DrawAll(imgSagyojyo->Picture());
    imgSagyojyo->update();
    btnKansei->setText(CaptionKind());
    modified_ = false;
    if (TPowderBox* box = CurrentPowderBox()) {
        box->DropTaken();
        SyncPowderSprite(box);
    }
    RefreshStarInfo();
}

void TFormC11::RefreshStarInfo() {
    if (Form6 && Form6->isVisible()) Form6->UpdatePallete();
    KeepStarInfoOnTop();
}

// Raises the palette without activating it, so the workshop keeps the keyboard focus.
void TFormC11::KeepStarInfoOnTop() {
    if (!Form6 || !Form6->isVisible()) return;
    platform::forms::SetTopmost(Form6, true);
    platform::forms::ShowNoActivate(Form6);
}

// The caption is also state: btnKanseiClick and FinishStar compare it to decide what to do. One
// filled layer is enough for the finish caption.
void TFormC11::UpdateCaption() {
    btnKansei->setText(star_ && star_->IsComplete() ? CaptionFinish() : CaptionKind());
}

// ---------------------------------------------------------------------------------------------
// Clicks on the star.

void TFormC11::imgSagyojyoMouseMove() {
    if (model::IsDragActive()) model::MoveDragImage();
}

// The click and timer handlers get no position, so they work from this one.
void TFormC11::imgSagyojyoMouseDown(QPoint p) {
    if (busy_) return;
    pressed_ = p;
}

// With a desktop interval of 400 ms the timer waits max(100, 400) = 400 ms. When the image test
// fails, the powder is dropped at once, no timer starts and the star is not touched.
void TFormC11::imgSagyojyoClick() {
    if (busy_) return;
    // What is carried stays carried (with its dropper) until the click is processed.
    if (model::IsCapMouseOnImage(ImageOnScreen())) {
        // The second press of a double click comes within the desktop's interval of the first
        // press, so never after this timer: the single click waits until the system has decided.
        Timer1->start(std::max(kClickDelay, QApplication::doubleClickInterval()));
        return;
    }
    if (TPowderBox* box = CurrentPowderBox()) box->Drop();
    SyncPowderSprite(CurrentPowderBox());
}

void TFormC11::imgSagyojyoDblClick() {
    if (busy_) return;
    // Only a single click still waiting on the timer is skipped; with none pending the flag would
    // swallow the player's next click.
    if (Timer1->isActive()) bDBClickFlag = true;
    ProcessDBClick();
}

void TFormC11::Timer1Timer() {
    Timer1->stop();
    if (bDBClickFlag) {
        bDBClickFlag = false;
        return;
    }
    ProcessClick();
    UpdateCaption();
}

// The busy scope holds until return, since the message processing near the end can deliver further
// input; the mouse handlers, the button and the close event all turn away while it is set.
void TFormC11::ProcessClick() {
    if (busy_ || !star_) return;
    platform::forms::BusyScope busy(busy_);
    TPowderBox* box = CurrentPowderBox();
    const bool carrying = box != nullptr && box->IsCarrying();
    // Carried powder lands where the dropper's tip is, so the tip's offset is added to the pressed
    // point; an empty hand uses the point itself.
    const QPoint at = carrying ? pressed_ + kDropperTip : pressed_;
    const int n = star_->LayerAt(at);
    // A kind without layers has nowhere to click.
    if (n < 0) return;
    if (n == 0) {
        if (box != nullptr) box->Drop();
        SyncPowderSprite(box);
        return;
    }
    if (carrying) {
        // Copied before Drop, which ends the carrying this pointer refers to.
        const model::TKayakuWork powder = *box->CarryingPowder();
        box->Drop();
        SyncPowderSprite(box);
        const bool put = star_->PutKayaku(n, powder);
        RefreshStarInfo();
        if (!put) return;
        model::PlaySoundEffect(model::kSoundPipetteRelease);
        modified_ = true;
        // Layers count from 1 and pictures from 0, and later parts are drawn over earlier ones. A
        // change in layer 3 therefore redraws from index 2 on, which leaves layers 1 and 2 as they
        // are.
        star_->DrawFrom(imgSagyojyo->Picture(), n - 1);
        imgSagyojyo->update();
        star_->CheckSparkColours();
        return;
    }
    // Empty for a layer that held nothing; there is then no colour to hand to the box and nothing
    // to redraw.
    const std::optional<int32_t> former = star_->TakeKayaku(n);
    RefreshStarInfo();
    if (!former) return;
    model::PlaySoundEffect(model::kSoundPipetteTake);
    if (box != nullptr) box->Take(*former);
    star_->DrawFrom(imgSagyojyo->Picture(), n - 1);
    imgSagyojyo->update();
    star_->CheckSparkColours();
    // Lets the emptied layer be painted before the dropper's picture is brought in line with the
    // box.
    platform::forms::ProcessMessages();
    SyncPowderSprite(box);
}

void TFormC11::ProcessDBClick() {
    if (!star_) return;
    const int n = star_->LayerAt(pressed_);
    if (n < 0) return;
    // A double click puts nothing down: whatever was carried is dropped.
    TPowderBox* box = CurrentPowderBox();
    if (box != nullptr) box->Drop();
    SyncPowderSprite(box);
    if (n == 0) return;
    if (!star_->FillKayaku(n)) return;
    RefreshStarInfo();
    // A fill or its undo can change several layers, so every part is redrawn.
    star_->DrawAll(imgSagyojyo->Picture());
    imgSagyojyo->update();
    star_->CheckSparkColours();
}

// ---------------------------------------------------------------------------------------------
// Finishing and storing.

void TFormC11::btnKanseiClick() {
    // A click still waiting on the timer could change the star and this button's caption, so the
    // button refuses until it is settled.
    if (bMouseCaptured || Timer1->isActive() || busy_) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    model::PlaySoundEffect(model::kSoundKnock);
    if (btnKansei->text() == CaptionKind()) {
        ChooseNewKind();
    } else if (star_) {
        (void)FinishStar(true);
    }
}

// Cancelling keeps the present star. The chooser is centred over the hub's client area: at x 100
// and 1000 wide, a chooser 400 wide goes to 100 + 600 / 2 = 400. The gunpowder box's page is set
// after either answer, from the kind now in NewStarKind.
void TFormC11::ChooseNewKind() {
    int result = platform::forms::mrCancel;
    {
        TFormC6 chooser(this);
        if (const THubLink* hub = Hub()) {
            const QWidget* client = hub->ClientArea();
            const QPoint origin = client->mapToGlobal(QPoint(0, 0));
            chooser.move(origin.x() + (client->width() - chooser.width()) / 2, origin.y());
        }
        result = chooser.ShowModal();
    }
    if (result == platform::forms::mrOk) Init();
    if (FormC4) {
        const bool taki = NewStarKind == static_cast<int32_t>(model::TStarType::STAR_TAKI);
        FormC4->SetPage(taki ? TFormC4::kPageSpark : TFormC4::kPageFlame);
    }
}

int TFormC11::FinishStar() { return FinishStar(true); }

int TFormC11::FinishStar(bool closeAfter) {
    // With nothing to finish the answer is OK, so a close query that asks here lets the close go
    // on.
    if (!star_ || btnKansei->text() == CaptionKind()) return platform::forms::mrOk;
    const std::string name = star_->DefaultName(model::Asset);
    if (name.empty()) return platform::forms::mrCancel;
    int result = platform::forms::mrCancel;
    {
        TForm11 dialog(this);
        dialog.SetKind(TForm11::kKindStar);
        dialog.edtName->setText(QString::fromStdString(name));
        if (model::GameMode == model::TGameMode::Game) {
            dialog.lblCaption->setText(
                QStringLiteral("星倉庫に保存します。星名を入力して下さい。"));
        }
        result = dialog.ShowModal();
        // A star that could not be stored stays in the workshop.
        if (result == platform::forms::mrOk && !StoreStar(dialog.NameText())) {
            result = platform::forms::mrCancel;
        }
    }
    if (result == platform::forms::mrOk || result == TForm11::kResultDiscard) {
        modified_ = false;
        // Set before closing, so that the close query does not offer the star a second time.
        model::ScreenState = model::kScreenHub;
        // Inside the close query the close is already under way: closing again would run the
        // close a second time.
        if (closeAfter) close();
    }
    return result;
}

bool TFormC11::StoreStar(const std::string& name) {
    if (!star_) return false;
    const TPowderBox* box = CurrentPowderBox();
    // Held by value, because without a box the entry comes from a temporary one that is gone after
    // this statement.
    const model::TKayakuWork blankSpark = box != nullptr
                                              ? box->Entry(TPowderBox::kBlankSpark)
                                              : TPowderBox().Entry(TPowderBox::kBlankSpark);
    if (!StoreNewStar(*star_, name, blankSpark)) return false;
    // From here on the workshop has no star, and the click handlers return early on the null
    // pointer.
    star_.reset();
    modified_ = false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Window.

void TFormC11::FormActivate() { KeepStarInfoOnTop(); }

void TFormC11::WMNCLButtonDown() { KeepStarInfoOnTop(); }

bool TFormC11::FormCloseQuery() {
    if (modified_ && model::ScreenState != model::kScreenHub) {
        // Storing and discarding both let the window close; only cancelling keeps it open.
        return FinishStar(false) != platform::forms::mrCancel;
    }
    return true;
}

void TFormC11::FormClose() {
    // Stopped first, so that no waiting click fires during the clean-up.
    Timer1->stop();
    star_.reset();
    if (FormC4) FormC4->CloseWithWorkshop();
    SyncPowderSprite(nullptr);
    if (FormC6) FormC6->close();
    if (THubLink* hub = Hub()) hub->ShowHubMenu();
    model::ScreenState = model::kScreenHub;
    if (model::GameMode == model::TGameMode::Game && model::Asset != nullptr) {
        model::Asset->SaveUserData();
    }
    if (Form6) {
        Form6->ClearPallete();
        Form6->hide();
    }
    if (THubLink* hub = Hub()) hub->RestoreHub();
}

void TFormC11::closeEvent(QCloseEvent* event) {
    // A repeated close event is accepted without running the clean-up again.
    if (closed_) {
        event->accept();
        return;
    }
    if (busy_ || !FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Set before FormClose, so a close event arriving during the clean-up does not start another,
    // and the destructor knows the box and dropper are already dealt with.
    closed_ = true;
    FormClose();
    event->accept();
}

bool TFormC11::event(QEvent* event) {
    RouteToolWindowEvent(
        *this, *event, [this] { imgSagyojyoMouseMove(); }, [this] { FormActivate(); },
        [this](platform::forms::CaptionPress press) {
            // A move the window system already started cannot be refused: the powder goes back.
            if (press == platform::forms::CaptionPress::Started) {
                if (TPowderBox* box = CurrentPowderBox()) box->Drop();
                SyncPowderSprite(CurrentPowderBox());
            }
            WMNCLButtonDown();
        });
    // Routing only observes: the dialog still handles each event itself.
    return QDialog::event(event);
}

bool TFormC11::eventFilter(QObject* watched, QEvent* event) {
    if (watched == btnKansei && event->type() == QEvent::MouseMove) imgSagyojyoMouseMove();
    return QDialog::eventFilter(watched, event);
}

}  // namespace screens
