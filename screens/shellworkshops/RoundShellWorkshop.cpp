// The round-shell workshop's form, its views (layers, rings, hemisphere) and its charges.
// Clicks on the shell, clears, size and launch: RoundShellEdit.cpp.
#include "screens/shellworkshops/RoundShellWorkshop.hpp"

#include <array>

#include "model/common/SoundEffects.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/forms/VclClicks.hpp"
#include "screens/master/MasterAnime.hpp"
#include "screens/shared/SpeechBalloon.hpp"
#include "screens/shellworkshops/CarriedStar.hpp"
#include "screens/shellworkshops/RingScroll.hpp"
#include "screens/shellworkshops/WarimonoMentor.hpp"
#include "screens/shellworkshops/WorkshopLinks.hpp"

namespace screens {

// A QPointer turns null by itself when the form is deleted, so code that finds it null knows no
// round-shell workshop exists.
QPointer<TForm1> Form1;

namespace {

namespace links = shellworkshop;

// Layout of page "内", pixels in the page or group.
constexpr int kGroupWidth = 122;
constexpr int kButtonLeft = 8;
constexpr int kButtonWidth = 106;
constexpr int kLayerButtonTop = 16;
// Row n starts at 16 + 22 * n and is 20 high, which leaves 2 pixels between buttons. Row 5 runs
// from 126 to 146: inside the group of 155 pixels, past the end of the one of 135.
constexpr int kLayerButtonPitch = 22;
constexpr int kLayerButtonHeight = 20;
constexpr int kSlotGroupHeight = 120;
constexpr int kMarkerTop = 66;

// Speed-button groups of the form.
constexpr int kLayerGroup = 1;
constexpr int kSideGroup = 2;

// The hemisphere shown by the shell's direction (0 near/far, 1 left/right, 2 up/down): the two
// buttons' captions and pictures in "DATA\BMP\Buhin\".
struct HemisphereView {
    const char* nearCaption;
    const char* farCaption;
    const char* nearPicture;
    const char* farPicture;
};
constexpr std::array<HemisphereView, 3> kHemispheres = {{
    {"手前", "奥", "look_fr.bmp", "look_re.bmp"},
    {"左", "右", "look_l.bmp", "look_r.bmp"},
    {"上", "下", "look_u.bmp", "look_d.bmp"},
}};

platform::forms::SpeedButton* MakeSpeedButton(QWidget* parent, const char* name,
                                              const char* caption, int group, QRect at) {
    auto* button = new platform::forms::SpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(caption));
    button->SetGroupIndex(group);
    button->setGeometry(at);
    return button;
}

}  // namespace

// The pages are built first, because the steps after CreateShell write the shell's state into
// their controls; those steps in turn need the shell, so neither half can move.
TForm1::TForm1(QWidget* owner)
    : TShellWorkshop(owner, model::TTamaType::Warimono, QStringLiteral("割物作業場")) {
    Form1 = this;
    BuildInnerPage(AddPage(QStringLiteral("内")));
    BuildOuterPage(AddPage(QStringLiteral("外")));
    AddChargePage();
    // Adding the first tab already makes Qt report a page change. Connected after the pages are
    // added, the handler does not see that signal while the form is half built.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    // The mentor's controls on the shell picture; they act only outside free mode.
    CharaAnime1 = new TMasterAnime(imgSorbelTama);
    CharaAnime1->setObjectName(QStringLiteral("CharaAnime1"));
    CharaAnime1->hide();
    imgSerifu = new QLabel(imgSorbelTama);
    imgSerifu->setObjectName(QStringLiteral("imgSerifu"));
    imgSerifu->hide();
    SerifuText = new THukidashi(imgSorbelTama);
    SerifuText->setObjectName(QStringLiteral("SerifuText"));
    WaitTimer = new QTimer(this);
    WaitTimer->setSingleShot(true);
    mentor_ = std::make_unique<TWarimonoMentor>(imgSorbelTama, CharaAnime1, imgSerifu, SerifuText,
                                                WaitTimer);
    // Without a work shell the mentor is told of 0 stars and size 8.
    platform::forms::ConnectClicks(CharaAnime1, [this] {
        mentor_->Clicked(model::WorkTama ? model::WorkTama->TotalStarCount() : 0,
                         model::WorkTama ? model::WorkTama->size : 8);
    });

    // FormCreate.
    const bool fromWarehouse = CreateShell();
    if (fromWarehouse) Shell().FlipAlternateSlots();  // into the editing orientation
    SetSheafBtn();
    sbNone->SetDown(true);
    // SetSheafBtn above still measured the 135-pixel group from BuildInnerPage and so hid the
    // fifth button. This call sets the height that fits the shell's size and then runs it again.
    ArrangeDisplayGroup();
    imgSlotChange->setPixmap(BuhinPixmap("dan.bmp"));
    imgSlotBar->setPixmap(BuhinPixmap("danb.bmp", true));
    GroupSlotChange->hide();
    Shell().viewSide = 0;
    // viewSide 0 belongs to sbHoko2. ShowHankyu picks its picture by the button that is down, not
    // by viewSide, so the button is set before the call.
    sbHoko2->SetDown(true);
    ShowHankyu();
    Repaint();
    FinishCreate();
    // Replaces the Resize or Finish mode that CreateShell chose. UpdateCaptions switches only
    // between those two, so the appraisal caption stays when stars come and go.
    if (model::GameMode == model::TGameMode::ApprenticeTest)
        SetSizeButtonMode(SizeButtonMode::Appraisal);
    mentor_->Place(Shell().size);
    connect(WaitTimer, &QTimer::timeout, this, [this] {
        mentor_->TimerTick(model::WorkTama ? model::WorkTama->TotalStarCount() : 0);
    });
    // This replaces the handler the base constructor installed, so the base's step, which moves
    // the carried star's picture, has to be called here as well.
    imgSorbelTama->OnMouseMove = [this](QPoint p) {
        imgSorbelTamaMouseMove();
        mentor_->MouseOver(p);
    };
}

// The mentor was given the animation, labels and timer, which Qt deletes with the form's children
// in the base destructor, so he goes first while they still exist. Form1 is cleared only if it
// still points here; a newer workshop keeps its pointer.
TForm1::~TForm1() {
    mentor_.reset();
    if (Form1 == this) Form1 = nullptr;
}

// Runs before CreateShell, so nothing here may read the shell. The scroll range 0 to 0, the
// caption "1" and the group height are starting values that ArrangeDisplayGroup and
// sbSelectSheafClick replace.
void TForm1::BuildInnerPage(QWidget* page) {
    GroupDisplay = new QGroupBox(QStringLiteral("表示"), page);
    GroupDisplay->setObjectName(QStringLiteral("GroupDisplay"));
    GroupDisplay->setGeometry(2, 2, kGroupWidth, kDisplayHeight);
    auto layerButton = [this](int row, const char* name, const char* caption) {
        auto* button = MakeSpeedButton(GroupDisplay, name, caption, kLayerGroup,
                                       {kButtonLeft, kLayerButtonTop + row * kLayerButtonPitch,
                                        kButtonWidth, kLayerButtonHeight});
        return button;
    };
    sbNone = layerButton(0, "sbNone", "全層断面");
    sbSheaf1 = layerButton(1, "sbSheaf1", "１層");
    sbSheaf2 = layerButton(2, "sbSheaf2", "２層");
    sbSheaf3 = layerButton(3, "sbSheaf3", "３層");
    sbSheaf4 = layerButton(4, "sbSheaf4", "４層");
    sbSheaf5 = layerButton(5, "sbSheaf5", "５層");
    connect(sbNone, &platform::forms::SpeedButton::Click, this, [this] { sbNoneClick(); });
    // n is captured by value, so each button keeps its own number from 1 to 5 after the loop has
    // ended.
    for (int n = 1; n <= 5; ++n) {
        connect(SheafButton(n), &platform::forms::SpeedButton::Click, this,
                [this, n] { sbSelectSheafClick(n); });
    }

    GroupSlotChange = new QGroupBox(QStringLiteral("段切替"), page);
    GroupSlotChange->setObjectName(QStringLiteral("GroupSlotChange"));
    imgSlotChange = new QLabel(GroupSlotChange);
    imgSlotChange->setObjectName(QStringLiteral("imgSlotChange"));
    imgSlotChange->setGeometry(12, 16, 96, 48);
    imgSlotBar = new QLabel(GroupSlotChange);
    imgSlotBar->setObjectName(QStringLiteral("imgSlotBar"));
    imgSlotBar->setGeometry(TRingScroll::kMarkerStart, kMarkerTop, 14, 10);
    scbSlotChange = new QScrollBar(Qt::Horizontal, GroupSlotChange);
    scbSlotChange->setObjectName(QStringLiteral("scbSlotChange"));
    scbSlotChange->setGeometry(kButtonLeft, 80, kButtonWidth, 16);
    scbSlotChange->setRange(0, 0);
    scbSlotChange->setPageStep(1);
    lblCurSlot = new QLabel(QStringLiteral("1"), GroupSlotChange);
    lblCurSlot->setObjectName(QStringLiteral("lblCurSlot"));
    lblCurSlot->setGeometry(kButtonLeft, 100, 20, 16);
    lblCurSlot->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* unit = new QLabel(QStringLiteral("段目"), GroupSlotChange);
    unit->setGeometry(kButtonLeft + 22, 100, 30, 16);
    lblTotSlot = new QLabel(GroupSlotChange);
    lblTotSlot->setObjectName(QStringLiteral("lblTotSlot"));
    lblTotSlot->setGeometry(kButtonLeft + 52, 100, 56, 16);
    connect(scbSlotChange, &QScrollBar::valueChanged, this, [this] { scbSlotChangeChange(); });
}

void TForm1::BuildOuterPage(QWidget* page) {
    AddKyokudoGroup(page, 2);
    GroupHankyu = new QGroupBox(QStringLiteral("半球切替"), page);
    GroupHankyu->setObjectName(QStringLiteral("GroupHankyu"));
    // The tail-star group above starts at 2 and is 110 high, ending at 112; 116 leaves a gap of 4.
    GroupHankyu->setGeometry(2, 116, kGroupWidth, 170);
    imgHankyu = new QLabel(GroupHankyu);
    imgHankyu->setObjectName(QStringLiteral("imgHankyu"));
    imgHankyu->setGeometry(kButtonLeft, 18, kButtonWidth, 80);
    sbHoko1 =
        MakeSpeedButton(GroupHankyu, "sbHoko1", "手前", kSideGroup, {kButtonLeft, 102, 52, 22});
    sbHoko2 =
        MakeSpeedButton(GroupHankyu, "sbHoko2", "奥", kSideGroup, {kButtonLeft + 54, 102, 52, 22});
    sbChangeHoko = new QPushButton(QStringLiteral("方向切替"), GroupHankyu);
    sbChangeHoko->setObjectName(QStringLiteral("sbChangeHoko"));
    sbChangeHoko->setGeometry(kButtonLeft, 130, kButtonWidth, 24);
    sbChangeHoko->setAutoDefault(false);
    connect(sbHoko1, &platform::forms::SpeedButton::Click, this, [this] { sbHoko1Click(); });
    connect(sbHoko2, &platform::forms::SpeedButton::Click, this, [this] { sbHoko2Click(); });
    connect(sbChangeHoko, &QPushButton::clicked, this, [this] { sbChangeHokoClick(); });
}

// Numbers outside 1 to 5 give null. SyncLayerButtons depends on that to fall back to sbNone, while
// the loops over 1 to 5 use the result unchecked.
platform::forms::SpeedButton* TForm1::SheafButton(int n) const {
    switch (n) {
        case 1:
            return sbSheaf1;
        case 2:
            return sbSheaf2;
        case 3:
            return sbSheaf3;
        case 4:
            return sbSheaf4;
        case 5:
            return sbSheaf5;
        default:
            return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// Views.

bool TForm1::ViewRefused() const { return links::TailEditorOpen() || IsCarrying(); }

// The tail-star button follows the rule of the view buttons: with a star in hand it answers with
// the error sound and the editor stays shut.
bool TForm1::KyokudoRefused() const { return ViewRefused(); }

// For size 50 the group is 155 high and the ring group starts at 2 + 155 + 4 = 161; for other
// sizes it starts at 141. SetSheafBtn comes last because it reads the height set here.
void TForm1::ArrangeDisplayGroup() {
    const int height = Shell().size == 50 ? kDisplayHeightFive : kDisplayHeight;
    GroupDisplay->resize(kGroupWidth, height);
    GroupSlotChange->setGeometry(2, 2 + height + 4, kGroupWidth, kSlotGroupHeight);
    SetSheafBtn();
}

// A shell with 3 layers shows buttons 1 to 3 and hides 4 and 5. To be called again after any
// change of the layer count or the group's height.
void TForm1::SetSheafBtn() {
    const int layers = Shell().LayerCount();
    for (int n = 1; n <= 5; ++n) SheafButton(n)->setVisible(layers >= n);
    // The fifth button fits only into the taller group.
    if (GroupDisplay->height() < kDisplayHeightFive) sbSheaf5->setVisible(false);
}

// The clicked button is already down when its handler runs, so a refusal has to press the old one
// again. The button number runs against currentLayer: with 4 layers, currentLayer 3 gives button 1
// and currentLayer 0 gives button 4. A number without a button ends at sbNone.
void TForm1::SyncLayerButtons() {
    if (Shell().GetSectionView() != 0) {
        const int n = Shell().LayerCount() - Shell().currentLayer;
        if (platform::forms::SpeedButton* button = SheafButton(n)) {
            button->SetDown(true);
            return;
        }
    }
    sbNone->SetDown(true);
}

// Deleting empty layers can lower the layer count, so layer and ring return to 0 before anything
// is painted, and SetSheafBtn counts again afterwards. The parts are reloaded once the section
// view is off and before Repaint uses them.
void TForm1::ShowAllLayers() {
    Shell().DeleteEmptyLayers();
    Shell().currentLayer = 0;
    Shell().SetSlotIndex(0);
    Shell().SetSectionView(0);
    ReloadParts();
    Repaint();
    SetSheafBtn();
    sbNone->SetDown(true);
    GroupSlotChange->hide();
    links::EnableHubSheafItems(false);
}

// `silent` leaves out only the click sound. A refused call still sounds the error and restores the
// buttons.
void TForm1::sbNoneClick(bool silent) {
    if (ViewRefused()) {
        model::PlaySoundEffect(model::kSoundError);
        SyncLayerButtons();
        return;
    }
    if (!silent) model::PlaySoundEffect(model::kSoundClick);
    ShowAllLayers();
}

void TForm1::sbSelectSheafClick(int n) {
    if (ViewRefused()) {
        model::PlaySoundEffect(model::kSoundError);
        SyncLayerButtons();
        return;
    }
    // Layers are counted from the outermost.
    Shell().SelectLayer(n - 1);
    Shell().SetSlotIndex(0);
    // Otherwise the scroll bar's move back to 0 sounds.
    if (GroupSlotChange->isVisible() && scbSlotChange->value() == 0) {
        model::PlaySoundEffect(model::kSoundClick);
    }
    // Only the step from all layers to a single one needs other parts; from layer to layer the
    // section view is already on and the loaded parts stay.
    if (Shell().GetSectionView() == 0) {
        Shell().SetSectionView(1);
        ReloadParts();
    }
    Repaint();
    imgSlotBar->move(TRingScroll::kMarkerStart, kMarkerTop);
    const int pairs = Shell().SlotPairCount();
    // Positions run from 0 to `pairs` inclusive, so 3 pairs give the four positions 0 to 3. The
    // maximum is set before the position, so the bar has the new layer's range when it goes back
    // to 0.
    scbSlotChange->setMaximum(pairs);
    SetSlotPosition(0);
    // A bar already at 0 reports no change, and then scbSlotChangeChange does not run. The caption
    // here and the marker above are therefore set directly.
    lblCurSlot->setText(QStringLiteral("1"));
    lblTotSlot->setText(QString::fromStdString(TRingScroll::TotalCaption(pairs)));
    GroupSlotChange->show();
    links::EnableHubSheafItems(true);
}

void TForm1::SetSlotPosition(int position) {
    // The scroll bar tells its change (like a user's move) only when the position changes.
    scbSlotChange->setValue(position);
}

void TForm1::scbSlotChangeChange() {
    if (ViewRefused()) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    model::PlaySoundEffect(model::kSoundClick);
    const int position = scbSlotChange->value();
    // Marker, caption and ring are all worked out from the one bar position, so they move
    // together; the ring also depends on the side shown.
    imgSlotBar->move(
        TRingScroll::MarkerLeft(position, scbSlotChange->minimum(), scbSlotChange->maximum()),
        kMarkerTop);
    lblCurSlot->setText(QString::fromStdString(TRingScroll::CurrentCaption(position)));
    Shell().SetSlotIndex(TRingScroll::RingAt(position, Shell().viewSide));
    Repaint();
}

// A tab change during a layer view goes back to all layers, silently because no view button was
// pressed. It passes through sbNoneClick's refusal, so with a star in hand or the editor open the
// layer view stays.
void TForm1::PageControl1Change() {
    if (model::WorkTama != nullptr && Shell().GetSectionView() != 0) sbNoneClick(true);
}

// A direction outside 0 to 2 is shown as 0, which keeps the table index in range. Direction 1 with
// sbHoko1 down gives the captions "左" and "右" and the picture look_l.bmp. Callers set the button
// before calling.
void TForm1::ShowHankyu() {
    const auto direction = static_cast<size_t>(
        Shell().direction >= 0 && Shell().direction <= 2 ? Shell().direction : 0);
    const HemisphereView& view = kHemispheres[direction];
    sbHoko1->setText(QString::fromUtf8(view.nearCaption));
    sbHoko2->setText(QString::fromUtf8(view.farCaption));
    imgHankyu->setPixmap(BuhinPixmap(sbHoko1->Down() ? view.nearPicture : view.farPicture));
}

void TForm1::sbChangeHokoClick() {
    if (ViewRefused()) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    model::PlaySoundEffect(model::kSoundClick);
    // Goes 0, 1, 2 and back to 0. Only the captions and the small picture are refreshed; the shell
    // picture is not painted again.
    Shell().direction = (Shell().direction + 1) % 3;
    ShowHankyu();
}

void TForm1::sbHoko1Click() {
    if (ViewRefused()) {
        model::PlaySoundEffect(model::kSoundError);
        (Shell().viewSide == 1 ? sbHoko1 : sbHoko2)->SetDown(true);
        return;
    }
    model::PlaySoundEffect(model::kSoundClick);
    // A click on the side already shown must stop before FlipSlot: mirroring ring 0 a second time
    // would undo the first.
    if (Shell().viewSide == 1) return;
    ShowHankyu();
    Shell().viewSide = 1;
    // Ring 0 is held mirrored while the near side is shown, and viewSide records that, so the two
    // must change together.
    Shell().FlipSlot(0);
    Repaint();
}

void TForm1::sbHoko2Click() {
    if (ViewRefused()) {
        model::PlaySoundEffect(model::kSoundError);
        (Shell().viewSide == 1 ? sbHoko1 : sbHoko2)->SetDown(true);
        return;
    }
    model::PlaySoundEffect(model::kSoundClick);
    if (Shell().viewSide == 0) return;
    ShowHankyu();
    Shell().viewSide = 0;
    // Takes back the mirroring that came with the near side.
    Shell().FlipSlot(0);
    Repaint();
}

void TForm1::ChargeHover(TChargeBox::Charge charge) { mentor_->ChargeHover(charge); }

void TForm1::WorkshopShown() { mentor_->WorkshopShown(); }

// Called before a test launch and when the form closes, so that no waiting timer tick reaches the
// mentor during either.
void TForm1::StopMentor() {
    if (mentor_) mentor_->StopTimer();
}

}  // namespace screens
