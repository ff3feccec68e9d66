/*
 * Runs the shell warehouse window in three modes: browsing, choosing a shell for a workshop, and a
 * palette from which shells are carried away. Clicks on a slot go through PanelClick, which either
 * selects an entry for the buttons or picks up a shell into HeldTama with a drag sprite. In game
 * mode tabs list stocked entries and taking one uses up stock; otherwise they list everything and
 * hand out copies. Selections are kept as a tab and an entry index, which scrolling does not
 * change, and are dropped when the ranges are rebuilt.
 */
#include "screens/shellwarehouse/ShellWarehouse.hpp"

#include <QEvent>
#include <algorithm>

#include "model/assets/Asset.hpp"
#include "model/bridge/EngineBridge.hpp"
#include "model/common/CommonUtilities.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "platform/forms/VclClicks.hpp"
#include "screens/palettes/PaletteLinks.hpp"
#include "screens/palettes/ProgramInfoPalette.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/shared/HeldShell.hpp"
#include "screens/shared/ToolWindowEvents.hpp"
#include "screens/shared/WarehousePaging.hpp"
#include "screens/shared/WarehouseWidgets.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/shellwarehouse/DuplicateDialog.hpp"

namespace screens {

QPointer<TFormA10> FormA10;
// While this is set, the next palette click with an empty hand redraws the slots and clears it.
bool StockChangedFlag = false;

namespace {

bool GameModeOn() { return model::GameMode == model::TGameMode::Game; }

}  // namespace

model::TSorbelSoko* ShellSoko() {
    return model::Asset != nullptr ? model::Asset->warehouse.get() : nullptr;
}

TFormA10::TFormA10(QWidget* owner)
    : ModalForm(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    FormA10 = this;
    setWindowTitle(QStringLiteral("花火倉庫"));
    BuildPageControl();
    // The page stack does not follow the tab bar by itself. The max covers a tab bar without a
    // current tab, whose index is -1.
    PageTabs->OnChange = [this] {
        Pages->setCurrentIndex(std::max(0, PageTabs->TabIndex()));
        PagecontrolChange();
    };
    connect(btnFire, &QPushButton::clicked, this, [this] { btnFireClick(); });
    connect(btnKeyFire, &QPushButton::clicked, this, [this] { btnKeyFireClick(); });
    connect(btnRandomFire, &QPushButton::clicked, this, [this] { btnRandomFireClick(); });
    connect(btnCopy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(btnReadSoko, &QPushButton::clicked, this, [this] { btnReadSokoClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    platform::forms::ConnectClicks(this, [this] { FormClick(); });
    setMouseTracking(true);
    // The mode is applied once the widgets exist, because SetMode arranges them. FormCreate comes
    // last and fills in ranges and the starting tab.
    SetMode(mode_);
    FormCreate();
}

TFormA10::~TFormA10() {
    // FormDestroy: the engine's set-piece files and the set-piece working copies go; both live
    // only in folders of our own.
    DropHeldShell();
    model::bridge::DeleteShowScratch();
    if (FormA10 == this) FormA10 = nullptr;
}

void TFormA10::FormCreate() {
    first_ = {};
    SetScrollRanges();
    ClearSelection();
    ActivateTab(1);
    // In game mode the constructor's fixed title stays.
    if (!GameModeOn()) ShowFolderName();
    StockChangedFlag = false;
}

void TFormA10::SetMode(uint8_t mode) {
    mode_ = mode;
    Arrange();
    SetPaletteBorderIcons(this, mode != kModePalette);
}

void TFormA10::ShowFolderName() {
    setWindowTitle(warehouse::LastComponent(model::FreeWarehouseFolder));
}

// Takes a tab number from 1. The handler is lifted out during the switch, so a change made by code
// does not run PagecontrolChange and disable the buttons; the page is therefore switched here by
// hand.
void TFormA10::ActivateTab(int tab) {
    const auto change = std::exchange(PageTabs->OnChange, {});
    PageTabs->SetTabIndex(tab - 1);
    PageTabs->OnChange = change;
    Pages->setCurrentIndex(tab - 1);
}

int TFormA10::ActiveTab() const { return std::max(0, PageTabs->TabIndex()) + 1; }

int TFormA10::FirstIndex(int tab) const {
    return tab >= 1 && tab <= kTabs ? first_[static_cast<size_t>(tab - 1)] : 0;
}

// Must choose between stocked and full lists exactly as EntryAt does, or the scroll range and the
// entry indices would refer to different lists.
int TFormA10::CountOf(int tab) const {
    const model::TSorbelSoko* soko = ShellSoko();
    if (soko == nullptr) return 0;
    return std::max(0, GameModeOn() ? soko->StockedCount(tab) : soko->Count(tab));
}

model::TSokoSorbel* TFormA10::EntryAt(int tab, int n) const {
    const model::TSorbelSoko* soko = ShellSoko();
    if (soko == nullptr) return nullptr;
    return GameModeOn() ? soko->GetStocked(tab, n) : soko->GetItem(tab, n);
}

// After ClearSelection this looks up tab -1, entry -1 and counts on the warehouse answering with
// null.
bool TFormA10::HasSelection() const { return EntryAt(selectedTab_, selectedIndex_) != nullptr; }

void TFormA10::ClearSelection() {
    selectedTab_ = -1;
    selectedIndex_ = -1;
}

// Call this after the number of entries has changed. It rebuilds all tabs and drops the selection,
// whose index may now mean another entry.
void TFormA10::SetScrollRanges() {
    for (int tab = 1; tab <= kTabs; ++tab) {
        const auto t = static_cast<size_t>(tab - 1);
        const int n = CountOf(tab);
        const int maximum = WarehouseScrollMax(n);
        QScrollBar* bar = ScrollBar[t];
        // Narrowing a range can move the bar, and its signal would redraw in the middle of the
        // loop.
        const QSignalBlocker quiet(bar);
        bar->setRange(0, maximum);
        bar->setEnabled(maximum >= 1);
        // Read back after setRange, which may have clamped the value. One scroll step is two
        // entries, so a value of 3 puts entry 6 in the first slot.
        first_[t] = bar->value() * 2;
        for (int slot = 0; slot < kSlots; ++slot) {
            SorbelName[t][static_cast<size_t>(slot)]->setEnabled(slot < n);
        }
    }
    ClearSelection();
}

void TFormA10::UpdateLaunchButtons() {
    const model::TSorbelSoko* soko = ShellSoko();
    // Asks for entries in the full lists, not for stocked ones, even in game mode.
    const bool any = soko != nullptr && soko->Count(0) > 0;
    btnKeyFire->setEnabled(any);
    btnRandomFire->setEnabled(any);
}

void TFormA10::showEvent(QShowEvent* event) {
    FormShow();
    ModalForm::showEvent(event);
}

void TFormA10::FormShow() {
    const bool game = GameModeOn();
    // The last tab is shown when browsing, and in the palette outside game mode; the chooser hides
    // it.
    PageTabs->setTabVisible(kTabs - 1, mode_ == kModeWarehouse || (mode_ == kModePalette && !game));
    // The tab left open earlier may just have been hidden, so the first one takes its place.
    if (!PageTabs->isTabVisible(ActiveTab() - 1)) ActivateTab(1);
    Arrange();
    for (QPushButton* b : {btnDelete, btnKeyFire, btnRandomFire, btnReadSoko, btnFire}) {
        b->setVisible(mode_ == kModeWarehouse);
    }
    btnCancel->setVisible(mode_ != kModePalette);
    btnCancel->setEnabled(true);
    btnOK->setVisible(mode_ != kModePalette);
    // OK and the copy button wait for a selection, which PanelClick makes.
    btnOK->setEnabled(false);
    btnCopy->setVisible(mode_ == kModeChooser);
    btnCopy->setEnabled(false);
    // The chooser needs room for the copy button under OK; the other modes move both back, since
    // one window can change mode between shows.
    if (mode_ == kModeChooser) {
        btnOK->move(btnOK->x(), 290);
        btnCopy->move(btnCopy->x(), 320);
    } else {
        btnOK->move(btnOK->x(), 260);
        btnCopy->move(btnCopy->x(), 230);
    }
    if (mode_ == kModeWarehouse) {
        btnDelete->setEnabled(false);
        btnFire->setEnabled(false);
        btnReadSoko->setEnabled(true);
        UpdateLaunchButtons();
    }
    if (btnCancel->isVisible()) btnCancel->setFocus();
    ClearSelection();
    DrawSlots(0);
    if (model::Asset != nullptr && model::Asset->userRecord.shellInfoPaletteShown != 0) {
        // The info palette is created on first need and shown without taking the focus from this
        // window.
        if (!FormB3) FormB3 = new TFormB3(this);
        FormB3->raise();
        platform::forms::ShowNoActivate(FormB3);
    }
}

void TFormA10::PanelClick(int tab, int slot, bool image) {
    if (mode_ == kModePalette) {
        // Only a click on the picture with an empty hand picks a shell up. In the palette every
        // other slot click counts as a click on the form, which puts a carried shell back.
        if (!HeldTama && image) {
            if (PickShell(tab, slot)) model::PlaySoundEffect(model::kSoundChime);
        } else {
            FormClick();
        }
        return;
    }
    const int index = FirstIndex(tab) + slot;
    model::TSokoSorbel* entry = EntryAt(tab, index);
    if (entry == nullptr) return;
    model::PlaySoundEffect(model::kSoundClick);
    // The old mark is removed before the selection is overwritten. Its slot is worked out from the
    // current scroll position, so it can lie outside the visible slots: entry 1 with entry 4 in
    // the first slot gives -3.
    if (selectedTab_ >= 1) MarkSlot(selectedTab_, selectedIndex_ - FirstIndex(selectedTab_), false);
    selectedTab_ = tab;
    selectedIndex_ = index;
    MarkSlot(tab, slot, true);
    btnOK->setEnabled(true);
    btnOK->setFocus();
    btnCopy->setEnabled(true);
    if (mode_ == kModeWarehouse) {
        btnFire->setEnabled(true);
        btnDelete->setEnabled(true);
    }
    if (FormB3) FormB3->SetInfo(entry);
}

// Returns true once HeldTama owns the shell, even if there is no picture to drag. The hand must be
// empty beforehand, as PanelClick checks, because assigning HeldTama destroys a shell already
// there.
bool TFormA10::PickShell(int tab, int slot) {
    model::TSorbelSoko* soko = ShellSoko();
    if (soko == nullptr || mode_ != kModePalette) return false;
    const int n = FirstIndex(tab) + slot;
    std::unique_ptr<model::TSorbelTama> shell =
        GameModeOn() ? soko->TakeStocked(tab, n) : soko->CopyItem(tab, n);
    if (!shell) return false;
    shell->FreeThumbnail();
    HeldTama = std::move(shell);
    // Drawn after the shell was taken, so that the slot shows the stock left.
    ShowStock(tab, slot);
    const QImage picture = MarkerPicture(*HeldTama);
    if (!picture.isNull()) {
        // A drag image still running is ended before the new one begins.
        if (model::IsDragActive()) model::EndDragImage();
        model::BeginDragImage(picture);
        bMouseCaptured = true;
        model::MoveDragImage();
    }
    if (model::Asset != nullptr && model::Asset->userRecord.shellInfoPaletteShown != 0) {
        if (!FormB3) FormB3 = new TFormB3(this);
        FormB3->SetInfo(HeldTama.get());
        platform::forms::ShowNoActivate(FormB3);
    }
    return true;
}

void TFormA10::DropHeldShell() {
    if (HeldTama) {
        if (model::TSorbelSoko* soko = ShellSoko()) soko->Add(std::move(HeldTama));
        // After a hand-over the pointer is already null. Without a warehouse this destroys the
        // shell, so the hand is empty either way.
        HeldTama.reset();
    }
    // Runs with an empty hand too, so a leftover drag sprite and the capture flag are cleared as
    // well.
    if (model::IsDragActive()) model::EndDragImage();
    bMouseCaptured = false;
}

void TFormA10::FormClick() {
    if (mode_ != kModePalette) return;
    if (HeldTama) {
        const model::TSorbelSoko* soko = ShellSoko();
        const int before = soko != nullptr ? soko->Count(0) : 0;
        DropHeldShell();
        // Putting a shell back can add an entry to a list, which changes the scroll maximum. With
        // the same count the ranges still hold and a redraw is enough.
        if (soko != nullptr && soko->Count(0) != before) SetScrollRanges();
        DrawSlots(0);
    } else if (StockChangedFlag) {
        StockChangedFlag = false;
        DrawSlots(0);
    }
}

void TFormA10::PagecontrolChange() {
    if (mode_ == kModePalette) return;
    // selectedTab_ still names the tab that was left, so its mark has to go before ClearSelection
    // forgets it.
    if (selectedTab_ >= 1) MarkSlot(selectedTab_, selectedIndex_ - FirstIndex(selectedTab_), false);
    for (QPushButton* b : {btnFire, btnOK, btnCopy, btnDelete}) b->setEnabled(false);
    // Selecting a slot had moved the focus to OK, which is now disabled.
    if (btnCancel->isVisible() && btnCancel->isEnabled()) btnCancel->setFocus();
    ClearSelection();
    if (FormB3 && FormB3->isVisible()) FormB3->SetInfo(nullptr);
}

void TFormA10::ScrollBarChange(int tab) {
    if (tab < 1 || tab > kTabs) return;
    // The same two entries per step as in SetScrollRanges; the two must agree, or a slot click
    // would select a different entry from the one drawn.
    first_[static_cast<size_t>(tab - 1)] = ScrollBar[static_cast<size_t>(tab - 1)]->value() * 2;
    DrawSlots(0);
}

void TFormA10::btnOKClick() {
    model::PlaySoundEffect(model::kSoundKnock);
    model::TSorbelSoko* soko = ShellSoko();
    if (soko == nullptr || !HasSelection()) return;
    std::unique_ptr<model::TSorbelTama> shell;
    // The chooser takes the shell out of stock, while browsing opens a copy and leaves the entry
    // alone. The palette matches neither branch, so the shell stays null and nothing is opened.
    if (mode_ == kModeChooser) {
        shell = soko->TakeStocked(selectedTab_, selectedIndex_);
    } else if (mode_ == kModeWarehouse) {
        shell = soko->CopyItem(selectedTab_, selectedIndex_);
    }
    if (!shell) return;
    // Kind and size are read while the shell is still owned here, before it is released to the
    // workshop.
    NewTamaKind = shell->TypeValue();
    NewTamaSize = shell->size;
    // The workshop that opens it owns it from here on.
    model::SetWorkTama(shell.release());
    SetModalResult(platform::forms::mrOk);
}

void TFormA10::btnCopyClick() {
    model::PlaySoundEffect(model::kSoundKnock);
    model::TSokoSorbel* entry = EntryAt(selectedTab_, selectedIndex_);
    if (mode_ != kModeChooser || entry == nullptr) return;
    {
        // The entry is lent to the dialog for the length of its modal loop. The dialog is gone
        // before the slots are redrawn, which happens whatever the answer was.
        TForm12 dialog(this);
        dialog.SetShell(entry);
        (void)dialog.ShowModal();
    }
    DrawSlots(0);
}

void TFormA10::btnCancelClick() {
    model::PlaySoundEffect(model::kSoundCancel);
    SetModalResult(platform::forms::mrCancel);
}

void TFormA10::reject() {
    // Esc and the close box: only while 戻る is there (the palette goes with its timeline).
    if (!btnCancel->isVisible() || !btnCancel->isEnabled()) return;
    model::PlaySoundEffect(model::kSoundCancel);
    SetModalResult(platform::forms::mrCancel);
    // Shown without a modal loop there is nothing for the modal result to end, so the window is
    // hidden directly.
    if (!InShowModal()) hide();
}

void TFormA10::done(int result) {
    // The info palette is cleared and hidden before the base class finishes the dialog.
    FormClose();
    ModalForm::done(result);
}

void TFormA10::FormClose() {
    if (FormB3) {
        // The palette is emptied and hidden but not deleted, so the next show can use it again.
        FormB3->SetInfo(nullptr);
        FormB3->hide();
        FormB3->SetBorderIcons(true);
    }
}

void TFormA10::FormActivate() { RaiseInfoPalettes(); }

void TFormA10::RaiseInfoPalettes() {
    // The order matters: FormB3 is raised last and ends up above FormB5 when both are visible.
    for (QWidget* palette :
         {static_cast<QWidget*>(FormB5.data()), static_cast<QWidget*>(FormB3.data())}) {
        if (palette != nullptr && palette->isVisible()) {
            platform::forms::SetTopmost(palette, true);
            palette->raise();
        }
    }
}

void TFormA10::FormMouseMove() {
    if (mode_ == kModePalette && HeldTama && model::IsDragActive()) model::MoveDragImage();
}

void TFormA10::RestoreStock() {
    // Stock counts matter in game mode alone, so elsewhere this leaves the warehouse as it is.
    if (!GameModeOn()) return;
    if (model::TSorbelSoko* soko = ShellSoko()) soko->RestoreStock();
}

bool TFormA10::event(QEvent* event) {
    // Mouse moves drag the sprite, while activation and caption presses bring the info palettes
    // back above this window. The base class still gets the event afterwards.
    RouteToolWindowEvent(
        *this, *event, [this] { FormMouseMove(); }, [this] { FormActivate(); },
        [this](platform::forms::CaptionPress) { RaiseInfoPalettes(); });
    return ModalForm::event(event);
}

bool TFormA10::eventFilter(QObject* watched, QEvent* event) {
    // Moves over a watched widget go to that widget and not to the form, so the sprite is moved
    // from here too. The event is passed on, not swallowed.
    if (event->type() == QEvent::MouseMove) FormMouseMove();
    return ModalForm::eventFilter(watched, event);
}

}  // namespace screens
