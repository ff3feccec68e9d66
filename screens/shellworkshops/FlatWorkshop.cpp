/*
 * Handles the mouse and the size button for shells without layers, and keeps a volume gauge in
 * step with the stars. A click picks up, drops or gives back a star, while a double click reads
 * the place state to choose between a plain drop, a fill and the undoing of a fill. Single picks
 * and drops adjust volume_ by one star; steps that move many stars end in ShowVolume, which counts
 * anew. The traits given to the constructor switch the details in which the workshops differ.
 * FinishFlatCreate must follow the creation of the shell, whose capacity it reads.
 */
#include "screens/shellworkshops/FlatWorkshop.hpp"

#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "platform/forms/Application.hpp"
#include "screens/shared/HubLink.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/shellworkshops/CarriedStar.hpp"
#include "screens/shellworkshops/VolumeFill.hpp"
#include "screens/shellworkshops/WorkshopLinks.hpp"

namespace screens {

namespace {

namespace links = shellworkshop;
using model::TSorbelStar;

// The volume group, pixels in its page and group.
constexpr int kGroupWidth = 122;
constexpr int kGroupHeight = 250;
// Gauge, scale picture and scale labels all derive from this top and height, so they move
// together; the gauge ends at 24 + 204 = 228, inside the group's 250.
constexpr int kGaugeTop = 24;
constexpr int kGaugeHeight = 204;
constexpr QRgb kGaugeColour = 0xFF000080;  // navy

}  // namespace

TFlatShellWorkshop::TFlatShellWorkshop(QWidget* owner, model::TTamaType type,
                                       const QString& caption, const TFlatTraits& traits,
                                       int clientWidth)
    : TShellWorkshop(owner, type, caption, clientWidth), traits_(traits) {}

void TFlatShellWorkshop::AddVolumeGroup(QWidget* page, int top) {
    GroupVolume = new QGroupBox(QStringLiteral("容積"), page);
    GroupVolume->setObjectName(QStringLiteral("GroupVolume"));
    GroupVolume->setGeometry(2, top, kGroupWidth, kGroupHeight);
    Gauge1 = new platform::forms::VerticalGauge(GroupVolume);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setGeometry(20, kGaugeTop, 28, kGaugeHeight);
    Gauge1->SetMinMax(0, 100);
    Gauge1->SetForeColor(QColor::fromRgb(kGaugeColour));
    Gauge1->SetBackColor(Qt::white);
    imgYouseki = new QLabel(GroupVolume);
    imgYouseki->setObjectName(QStringLiteral("imgYouseki"));
    imgYouseki->setGeometry(50, kGaugeTop, 16, kGaugeHeight);
    imgYouseki->setPixmap(BuhinPixmap("Youseki.bmp"));
    // The tops come to 18, 120 and 220. With a label height of 14 this puts the middle of each
    // text within a pixel or so of its mark at 24, 126 and 228.
    const struct {
        const char* text;
        int top;
    } scale[] = {{"100", kGaugeTop - 6},
                 {"50", kGaugeTop + kGaugeHeight / 2 - 6},
                 {"0", kGaugeTop + kGaugeHeight - 8}};
    for (const auto& mark : scale) {
        auto* label = new QLabel(QString::fromLatin1(mark.text), GroupVolume);
        label->setGeometry(70, mark.top, 30, 14);
    }
}

void TFlatShellWorkshop::FinishFlatCreate() {
    volume_.SetCapacity(ShellCapacity(Shell()));
    FinishCreate();
    ShowVolume();
}

// An open tail editor blocks the caption whatever the traits say; being busy blocks it only with
// the trait.
bool TFlatShellWorkshop::CaptionClickIgnored() const {
    return (traits_.captionClickIgnoredWhileBusy && IsBusy()) || links::TailEditorOpen();
}

// ---------------------------------------------------------------------------------------------
// The gauge.

void TFlatShellWorkshop::ShowGauge() {
    // Gauge1 stays null in a workshop that never called AddVolumeGroup, yet ClearShell and
    // btnSizeClick come through here for those too.
    if (Gauge1 != nullptr) Gauge1->SetProgress(volume_.Percent());
}

void TFlatShellWorkshop::ShowVolume() {
    // Replaces the running sum that ClickPick and ClickDrop keep with Add and Subtract.
    volume_.Recount(model::WorkTama);
    ShowGauge();
}

// ---------------------------------------------------------------------------------------------
// Clicks.

void TFlatShellWorkshop::AfterEdit() {
    UpdateCaptions();
    links::RefreshPalettes();
}

void TFlatShellWorkshop::Refuse() {
    model::PlaySoundEffect(model::kSoundError);
    // The next double click with a held star finds this state in DblClickWithStar and takes the
    // refused case.
    model::SetPlaceState(model::kPlaceRefused);
}

// A single click passes true for enableSize, a double click false.
void TFlatShellWorkshop::ClickPick(model::TPoint p, bool enableSize) {
    switch (PickStarAt(Shell(), p)) {
        case TPickResult::Picked:
            if (enableSize) EnableSizeButton();
            model::PlaySoundEffect(model::kSoundPickUp);
            // A star in the hand does not count as volume, so it comes off here and is added again
            // by the drop.
            if (traits_.volume && model::HeldStar) {
                volume_.Subtract(StarVolume(*model::HeldStar));
                ShowGauge();
            }
            Repaint();
            ProcessMessagesBusy();
            model::MoveDragImage();
            return;
        case TPickResult::Refused:
            model::PlaySoundEffect(model::kSoundError);
            return;
        case TPickResult::Nothing:
            // A click on an empty spot ends whatever the last drop or fill left as place state.
            model::ClearPlaceState();
            if (traits_.fixAfterClicks) Shell().FixAllStars();
            return;
    }
}

void TFlatShellWorkshop::ClickDrop(model::TPoint p) {
    // A full shell turns the star away before the drop is tried: the star stays in the hand and,
    // unlike in Refuse, the place state is left as it was.
    if (traits_.volume && volume_.IsFull()) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    TSorbelStar* placed = DropHeldStar(Shell(), p, TSorbelStar::kFixed);
    if (placed == nullptr) {
        Refuse();
        return;
    }
    EnableSizeButton();
    model::PlaySoundEffect(model::kSoundDrop);
    if (traits_.volume && placed->star) {
        volume_.Add(StarVolume(*placed->star));
        ShowGauge();
    }
    // Draws the new star by itself instead of repainting the shell; this is the last use of the
    // placed pointer, before pending messages are handled.
    DrawPlacedStar(*placed, traits_.placedSide);
    ProcessMessagesBusy();
    model::ClearPlaceState();
    if (traits_.fixAfterClicks) Shell().FixAllStars();
}

void TFlatShellWorkshop::imgSorbelTamaClick() {
    // A click while busy is dropped silently, whereas an open tail editor answers with the error
    // sound.
    if (IsBusy()) return;
    if (links::TailEditorOpen()) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    const model::TPoint p = PressedLocal();
    if (!model::HeldStar) {
        ClickPick(p, true);
    } else if (Shell().IsInside(p)) {
        ClickDrop(p);
    } else {
        // The gauge needs no change here: ClickPick already took off the volume of a star lifted
        // from the shell.
        GiveBackHeldStar();
        if (traits_.fixAfterClicks) Shell().FixAllStars();
    }
    AfterEdit();
}

void TFlatShellWorkshop::imgSorbelTamaDblClick() {
    // The flag keeps a second double click out while this one runs, since picking and filling
    // process pending messages.
    if (!traits_.volume || dblClickInProgress_) return;
    dblClickInProgress_ = true;
    if (traits_.hubDisabledInDblClick) links::SetHubEnabled(false);
    if (!links::TailEditorOpen()) {
        const model::TPoint p = PressedLocal();
        if (!model::HeldStar) {
            ClickPick(p, false);
        } else if (Shell().IsInside(p)) {
            DblClickWithStar(p);
        } else {
            Shell().FixAllStars();
        }
        UpdateCaptions();
        links::RefreshInfoPalettes();
    }
    // Reached from each branch above, because DblClickWithStar returns only to here; an early
    // return added in between would leave the hub disabled and the flag set.
    if (traits_.hubDisabledInDblClick) links::SetHubEnabled(true);
    dblClickInProgress_ = false;
}

void TFlatShellWorkshop::DblClickWithStar(model::TPoint p) {
    // Checked before the place state, so with a full gauge none of the cases below runs and the
    // star stays held.
    if (volume_.IsFull()) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    switch (model::GetPlaceState()) {
        // No state is pending, so the star is dropped alone, without a fill, and FixAllStars then
        // fixes it.
        case model::kPlaceNone: {
            TSorbelStar* placed = DropHeldStar(Shell(), p, TSorbelStar::kByPlayer);
            if (placed == nullptr) {
                Refuse();
                return;
            }
            model::PlaySoundEffect(model::kSoundDrop);
            model::ClearPlaceState();
            Shell().FixAllStars();
            DrawPlacedStar(*placed, traits_.placedSide);
            ProcessMessagesBusy();
            ShowVolume();
            return;
        }
        case TSorbelStar::kByPlayer: {
            // The seed of a fill picked up: the fill is undone and the seed put back fixed.
            if (traits_.soundOnSeedReturn) model::PlaySoundEffect(model::kSoundDrop);
            // The fill goes before the seed is dropped. If that drop is refused, the shell has
            // already changed, which is why the failure path recounts and repaints too.
            Shell().ReturnNewStars();
            if (DropHeldStar(Shell(), p, TSorbelStar::kFixed) == nullptr) {
                Refuse();
                ShowVolume();
                Repaint();
                return;
            }
            model::ClearPlaceState();
            Repaint();
            ProcessMessagesBusy();
            ShowVolume();
            return;
        }
        case model::kPlaceRefused:
            // Without the trait the state stays refused and further double clicks with the star
            // end here as well, until something else, such as a successful ClickDrop, clears it.
            if (traits_.refusedClearedByDblClick) {
                model::ClearPlaceState();
                Shell().FixAllStars();
            }
            return;
        default: {
            if (traits_.fixBeforeFill) Shell().FixAllStars();
            TSorbelStar* seed = DropHeldStar(Shell(), p, TSorbelStar::kByPlayer);
            if (seed == nullptr) {
                Refuse();
                return;
            }
            // The seed counts before FillFrom hands volume_ to the fill, so the fill starts from a
            // sum that includes it.
            if (seed->star) volume_.Add(StarVolume(*seed->star));
            ShowGauge();
            model::PlaySoundEffect(model::kSoundSparkle);
            DrawPlacedStar(*seed, traits_.placedSide);
            FillFrom(*seed);
            // Set after the fill: this is the state that the undo case above answers.
            model::SetPlaceState(TSorbelStar::kByPlayer);
            return;
        }
    }
}

void TFlatShellWorkshop::FillFrom(TSorbelStar& seed) {
    if (!seed.star) return;
    const std::shared_ptr<model::TStar> star = seed.star;  // the seed's list entry may move
    // Marks the workshop busy until the fill ends, because the callback processes messages and a
    // click could arrive in the middle of it.
    platform::forms::BusyScope busy(busy_);
    (void)FillWithStar(Shell(), *star, volume_, [this] {
        ShowGauge();
        platform::forms::ProcessMessages();
    });
    Repaint();
}

// ---------------------------------------------------------------------------------------------
// Clear, size and finish.

void TFlatShellWorkshop::ClearShell() {
    Shell().DeleteAllLayers();
    Shell().ReturnTailStars();
    ShowKyokudoPicture();
    Repaint();
    // Counted after layers and tail stars are gone, so the gauge shows the emptied shell.
    ShowVolume();
    links::RefreshPalettes();
    SetSizeButtonMode(SizeButtonMode::Resize);
    btnSize->setEnabled(true);
    btnTest->setEnabled(false);
}

void TFlatShellWorkshop::btnSizeClick() {
    if (IsBusy() || links::TailEditorOpen() || IsCarrying()) {
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    const bool finish = SizeButtonFinishes();
    // With the trait set, the knock is heard only when the button finishes the shell, not when it
    // asks for a size.
    if (finish || !traits_.sizeSoundOnlyBeforeFinish) model::PlaySoundEffect(model::kSoundKnock);
    if (finish) {
        if (THubLink* hub = Hub()) hub->itemSaveAsClick();
        return;
    }
    const int32_t size = AskNewSize();
    // Zero or less means that no size was chosen; the shell keeps its size and stars.
    if (size <= 0) return;
    Shell().SetSize(size);
    Shell().SetSectionView(0);
    // Follows SetSize, as the capacity is read from the shell, and precedes ClearShell, whose
    // ShowVolume needs the new capacity. The shell is emptied even when the chosen size equals the
    // old one.
    volume_.SetCapacity(ShellCapacity(Shell()));
    ClearShell();
    NewTamaSize = size;
    ReloadParts();
    Repaint();
    ShowCharges();
    ShowExtras();
    links::TellPaletteShellSize(size);
}

}  // namespace screens
