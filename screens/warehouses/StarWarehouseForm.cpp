/*
 * Runs the star warehouse window in two modes: modal, for choosing and deleting stock stars, and
 * palette, from which a star is picked up and carried to a workshop. Clicks on slots reach
 * imgStarClick or LabelClick, which set SelectedStar or model::HeldStar and redraw. A carried star
 * has been taken out of the stock, and dropping it here puts it back through DropHeldStar. Entries
 * and scroll offsets come from TStarWarehouseLists, and the stock reports changes through a hook.
 * The window, the selection and the hooks are global, so the code is built around one warehouse at
 * a time.
 */
#include "screens/warehouses/StarWarehouseForm.hpp"

#include <QEvent>
#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "model/assets/Asset.hpp"
#include "model/common/FullWidthDigits.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/pictures/Raster.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/shells/TailStarPlaces.hpp"
#include "model/stars/Star.hpp"
#include "model/stars/StarType.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/forms/Application.hpp"
#include "platform/forms/FileDialogs.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "platform/forms/VclClicks.hpp"
#include "screens/palettes/PaletteLinks.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "screens/shared/NameDialog.hpp"
#include "screens/shared/StarImageWindow.hpp"
#include "screens/shared/ToolWindowEvents.hpp"
#include "screens/shared/WorkshopState.hpp"

namespace screens {

QPointer<TFreeA5> FreeA5;
// Shares ownership with the stock entry, so the star stays alive here even if its entry goes. It
// has to be reset wherever the choice ends.
std::shared_ptr<model::TStar> SelectedStar;
// While a set piece is open, false confines the palette to the lance tab; true shows all three.
bool ShikakeAllStars = false;

TFreeA5::TFreeA5(QWidget* owner)
    : ModalForm(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowStaysOnTopHint) {
    FreeA5 = this;
    BuildPageControl();
    // Asked before a tab change and able to refuse it; OnChange does the work of a change that
    // went through.
    SokoTabs->OnChanging = [this](int) { return SokoPageControlChanging(); };
    SokoTabs->OnChange = [this] {
        // The pages are a separate widget and have to follow the tab bar. With no current tab the
        // index is below 0, and max turns that into the first page.
        SokoPages->setCurrentIndex(std::max(0, SokoTabs->TabIndex()));
        SokoPageControlChange();
    };

    connect(btnReadSoko, &QPushButton::clicked, this, [this] { btnReadSokoClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(btnCancel, &QPushButton::clicked, this,
            [this] { SetModalResult(platform::forms::mrCancel); });

    // The image window names the star selected here while the warehouse exists; the stock
    // tells the warehouse when its entries change.
    TForm7::SelectedPaletteStar = [] {
        return static_cast<const model::TStar*>(SelectedStar.get());
    };
    PaletteLinks::WarehouseStar = [] { return std::shared_ptr<const model::TStar>(SelectedStar); };
    // Null means that the lists no longer match the stock and must be rebuilt. For a single
    // changed entry the pointers still hold and drawing again is enough.
    model::StarStockViewsChanged = [](const model::TEachStar* changed) {
        if (!FreeA5) return;
        if (changed == nullptr) FreeA5->RebuildLists();
        FreeA5->DrawSlots();
    };

    // Palette is the starting mode. FormShow reads the mode, so a caller wanting the modal window
    // must call SetMode before showing it.
    SetMode(kModePalette);
    FormCreate();
}

TFreeA5::~TFreeA5() {
    // FormDestroy.
    FreeLists();
    model::StarStockViewsChanged = {};
    TForm7::SelectedPaletteStar = {};
    if (FreeA5 == this) {
        PaletteLinks::WarehouseStar = {};
        FreeA5 = nullptr;
    }
}

void TFreeA5::ActivateTab(int tab) {
    // The program's own tab changes are not the player's: nothing may refuse them.
    const auto changing = std::exchange(SokoTabs->OnChanging, {});
    SokoTabs->SetTabIndex(tab - 1);
    SokoTabs->OnChanging = changing;
    // Set here as well, so that page and tab bar agree whether or not SetTabIndex reports a
    // change.
    SokoPages->setCurrentIndex(tab - 1);
}

void TFreeA5::FormCreate() {
    ActivateTab(kTabKake);
    // To be run once per window: a second run would connect the clicks again and handle each one
    // twice.
    HookClicks();
    model::HeldStar.reset();
    SelectedStar.reset();
    lists_.firstIndex = {};
    ResetLists();
    btnDelete->setEnabled(false);
    lists_.ClearSelection();
    ShowSokoName();
    for (auto& row : lblName) {
        for (QLabel* label : row) label->clear();
    }
}

void TFreeA5::HookClicks() {
    for (int tab = 1; tab <= kTabs; ++tab) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const auto t = static_cast<size_t>(tab - 1);
            const auto s = static_cast<size_t>(slot);
            // The picture has its own handler because only a click on it can pick up a star; panel
            // and name go to LabelClick.
            platform::forms::ConnectClicks(imgStar[t][s],
                                           [this, tab, slot] { imgStarClick(tab, slot); });
            for (QWidget* w :
                 {static_cast<QWidget*>(Panel[t][s]), static_cast<QWidget*>(lblName[t][s])}) {
                platform::forms::ConnectClicks(w, [this, tab, slot] { LabelClick(tab, slot); });
            }
            for (QWidget* w :
                 {static_cast<QWidget*>(Panel[t][s]), static_cast<QWidget*>(imgStar[t][s]),
                  static_cast<QWidget*>(lblName[t][s])}) {
                // Without tracking, Qt reports moves only while a button is pressed, and the
                // carried star would not follow the pointer.
                w->setMouseTracking(true);
                w->installEventFilter(this);
            }
        }
    }
    // A click on the bare window names no slot. SlotEntry answers null for -1, so nothing gets
    // selected, but in palette mode a carried star is dropped.
    platform::forms::ConnectClicks(this, [this] { LabelClick(-1, -1); });
    setMouseTracking(true);
}

bool TFreeA5::eventFilter(QObject* watched, QEvent* event) {
    // Only looks on: the event still goes to the base class and to the widget. Moves over the slot
    // widgets do not pass through this window's own handling, hence the filter.
    if (event->type() == QEvent::MouseMove) imgStarMouseMove();
    return ModalForm::eventFilter(watched, event);
}

bool TFreeA5::event(QEvent* event) {
    RouteToolWindowEvent(
        *this, *event, [this] { imgStarMouseMove(); }, [this] { FormActivate(); },
        [this](platform::forms::CaptionPress) { WMNCLButtonDown(); });
    return ModalForm::event(event);
}

void TFreeA5::SetMode(uint8_t mode) {
    mode_ = mode;
    // The window takes the mode's size at once, so a caller can place it before showing it.
    Arrange();
    // Modal: a close box; palette: none (it lives and goes with its workshop).
    SetPaletteBorderIcons(this, mode == kModeModal);
}

void TFreeA5::ShowSokoName() {
    setWindowTitle(QString::fromStdString(StarSokoName(model::FreeStarPath)));
}

// Resets lists, offsets and the selection indexes. SelectedStar and the delete button are left to
// the caller, while RebuildLists alone keeps the selection indexes.
void TFreeA5::ResetLists() {
    FreeLists();
    lists_.firstIndex = {};
    RebuildLists();
    lists_.ClearSelection();
}

void TFreeA5::RebuildLists() {
    // Cleared even without a stock, so that no pointer to a vanished entry remains.
    TStarWarehouseLists::Clear();
    if (model::Asset != nullptr) TStarWarehouseLists::Rebuild(*model::Asset);
    SetScrollRanges();
}

void TFreeA5::SetScrollRanges() {
    for (int tab = 1; tab <= kTabs; ++tab) {
        QScrollBar* bar = ScrollBar[static_cast<size_t>(tab - 1)];
        const TStarWarehouseLists::ScrollRange range = TStarWarehouseLists::RangeOf(tab);
        bar->setRange(0, range.maximum);
        // Back to the top in both cases: a list that shrank to one page must not stay scrolled.
        bar->setValue(0);
        // Written directly because the bar sends no change signal when it already stands at 0.
        lists_.firstIndex[static_cast<size_t>(tab - 1)] = 0;
        bar->setEnabled(range.enabled);
    }
}

void TFreeA5::FreeLists() { TStarWarehouseLists::Clear(); }

void TFreeA5::SetShellSize(int32_t size) {
    for (int tab = 1; tab <= kTabs; ++tab) {
        const auto t = static_cast<size_t>(tab - 1);
        const std::vector<std::string> items = SizeBoxItems(tab, size);
        QComboBox* box = cmbBox[t];
        // Clearing and filling change the box's text; with signals held back no handler sees a
        // half-filled box.
        const QSignalBlocker quiet(box);
        box->clear();
        for (const std::string& item : items) box->addItem(QString::fromStdString(item));
        // GetSize reads this text and not the box, so both are set together.
        remembered_[t] = SizeBoxStartText(tab, items);
        box->setEditText(QString::fromStdString(remembered_[t]));
    }
}

// Turns the bar's index 0 to 2 into tab 1 to 3; -1 when no tab is current.
int TFreeA5::ActiveTab() const {
    const int index = SokoTabs->TabIndex();
    return index >= 0 && index < kTabs ? index + 1 : -1;
}

// Works from the remembered text, so a half-typed "1" leaves the last full size in force. kNoSize
// is negative, and callers catch it with the same test for 0 or less that rejects an unusable
// text.
int32_t TFreeA5::GetSize() const {
    const int tab = ActiveTab();
    if (tab < 0) return kNoSize;
    return SizeOfBoxText(tab, remembered_[static_cast<size_t>(tab - 1)]);
}

const std::string& TFreeA5::RememberedSize(int tab) const {
    return remembered_[static_cast<size_t>(std::clamp(tab, 1, kTabs) - 1)];
}

const QImage& TFreeA5::SlotImage(int tab, int slot) const {
    return slotImages_[static_cast<size_t>(std::clamp(tab, 1, kTabs) - 1)]
                      [static_cast<size_t>(std::clamp(slot, 0, kSlots - 1))];
}

// Only a text that matches an item becomes the remembered size. Anything else either stands as
// typing in progress or is replaced at once.
void TFreeA5::ComboBoxChange(int tab) {
    const auto t = static_cast<size_t>(tab - 1);
    QComboBox* box = cmbBox[t];
    const QString text = box->currentText();
    if (box->findText(text, Qt::MatchExactly) >= 0) {
        remembered_[t] = text.toStdString();
    } else {
        // A size being typed ("1" on the way to "10") may stand a moment; anything else cannot.
        bool typing = !text.isEmpty() && box->lineEdit() != nullptr && box->lineEdit()->hasFocus();
        if (typing) {
            typing = false;
            // With the items "8" and "10", a typed "1" may stand because "10" begins with it,
            // while "9" begins no item and is put back.
            for (int i = 0; i < box->count(); ++i)
                typing = typing || box->itemText(i).startsWith(text);
        }
        if (!typing) {
            // Putting the old text back must not count as a further change by the player.
            const QSignalBlocker quiet(box);
            box->setEditText(QString::fromStdString(remembered_[t]));
        }
    }
    DrawSlots();
}

// Ends the typing: an unfinished text that ComboBoxChange let stand gives way to the remembered
// one, so the box shows the size GetSize uses.
void TFreeA5::ComboBoxFinished(int tab) {
    const auto t = static_cast<size_t>(tab - 1);
    QComboBox* box = cmbBox[t];
    if (box->findText(box->currentText(), Qt::MatchExactly) < 0) {
        const QSignalBlocker quiet(box);
        box->setEditText(QString::fromStdString(remembered_[t]));
    }
}

// Takes a star out of the stock, gives it the chosen size and makes it the carried star with its
// drag image. True means that model::HeldStar is set; imgStarClick does the redrawing and
// notifying.
bool TFreeA5::PickStar(int tab, int slot) {
    if (model::Asset == nullptr || lists_.SlotEntry(tab, slot) == nullptr) return false;
    const int32_t size = GetSize();
    if (size <= 0) return false;
    // From slot to list index: first entry 3 and slot 1 give entry 4.
    const int32_t n = lists_.firstIndex[static_cast<size_t>(tab - 1)] + slot;
    // The star now belongs to this function, so each later way out must either put it back or hand
    // it to HeldStar.
    std::unique_ptr<model::TStar> star = model::Asset->TakeViewStar(tab, n);
    if (!star) return false;
    star->SetSize(size);
    const int32_t kind = star->KindValue();
    // Lances are measured and pictured from side 1, the other kinds from side 0.
    const int32_t side = model::IsLance(kind) ? 1 : 0;
    model::TRect rect;
    // An open set piece comes before an open shell and has a fixed shell size for measuring. With
    // neither, the star's own size counts.
    if (PaletteLinks::IsSetPieceOpen()) {
        rect = model::StarRectInTama(model::kSetPieceCarryShellSize, star.get(), side, false);
    } else if (model::WorkTama != nullptr) {
        rect = model::StarRectInTama(model::WorkTama->size, star.get(), side, false);
    } else {
        rect = model::StarRect(star.get());
    }
    const int width = model::RectWidth(rect);
    const int height = model::RectHeight(rect);
    if (width <= 0 || height <= 0) {
        // The star cannot be shown at this size: it goes back where it came from.
        model::Asset->PutBackStar(std::move(star));
        return false;
    }
    const QImage& picture = star->GetPicture(side);
    // A star without a picture is still carried, with an empty sprite.
    const QImage sprite = picture.isNull()
                              ? QImage()
                              : model::To24Bit(picture).scaled(width, height, Qt::IgnoreAspectRatio,
                                                               Qt::FastTransformation);
    // A drag image left from before must end before the new one begins.
    if (model::IsDragActive()) model::EndDragImage();
    // From here `star` is null, so measuring and picture work have to be finished above.
    model::HeldStar = std::move(star);
    model::BeginDragImage(sprite);
    // Pending events run inside this call, and a mouse move among them needs both HeldStar and the
    // drag image, so both are set up first.
    platform::forms::ProcessMessages();
    model::MoveDragImage();
    return true;
}

void TFreeA5::RefreshStarInfo() {
    if (Form6 && Form6->isVisible()) Form6->UpdatePallete();
}

// Ends a carry: the star returns to the stock and the drag image goes. Without a held star only a
// remaining drag image is ended. Redrawing and NotifyHeldStarChanged are up to the caller.
void TFreeA5::DropHeldStar() {
    if (model::HeldStar) {
        if (model::Asset != nullptr) {
            model::Asset->PutBackStar(std::move(model::HeldStar));
        }
        // Covers the case without a stock, where the star has nowhere to return to and is let go.
        model::HeldStar.reset();
    }
    if (model::IsDragActive()) model::EndDragImage();
}

void TFreeA5::imgStarClick(int tab, int slot) {
    // In modal mode a click only selects. With a star in hand it drops that star, so a second one
    // is never picked up on top of it.
    if (mode_ == kModeModal || model::HeldStar) {
        LabelClick(tab, slot);
        return;
    }
    // Asked while the star is still in the stock, so a refusal has nothing to undo.
    if (PaletteLinks::AskTailStarCount() >= model::kTailStarPlaces) {
        platform::dialog::MessageBox("曲導には" + model::FullWidthDigits(model::kTailStarPlaces) +
                                         "個の星しか入れられません。",
                                     "", platform::dialog::Buttons::Ok,
                                     platform::dialog::Icon::Warning);
        return;
    }
    // An empty slot is passed over silently; the error sound below is kept for slots that hold a
    // star.
    if (lists_.SlotEntry(tab, slot) == nullptr) return;
    if (GetSize() <= 0) {
        // The open shell takes no star of this tab at any size.
        model::PlaySoundEffect(model::kSoundError);
        return;
    }
    if (!PickStar(tab, slot)) return;
    model::PlaySoundEffect(model::kSoundPickUp);
    DrawSlots();  // the carried star's name turns blue
    RefreshStarInfo();
    if (Form7) Form7->UpdateAnime();
    PaletteLinks::NotifyHeldStarChanged();
}

// Modal: chooses the entry for deleting. Palette: drops a carried star. In both modes the info
// palette is refreshed at the end, even if nothing changed.
void TFreeA5::LabelClick(int tab, int slot) {
    if (mode_ == kModeModal) {
        // Null for an empty slot or the bare window, in which case the earlier choice stays.
        if (model::TEachStar* entry = lists_.SlotEntry(tab, slot)) {
            lists_.selectedTab = tab;
            // Stored as a list index so that the choice survives scrolling: first entry 5 and slot
            // 2 give 7.
            lists_.selectedIndex = lists_.firstIndex[static_cast<size_t>(tab - 1)] + slot;
            DrawSlots();
            btnDelete->setEnabled(true);
            // The hooks set in the constructor answer with this star, so it is set before the
            // refresh below.
            SelectedStar = entry->star;
        }
    } else if (model::HeldStar) {
        model::PlaySoundEffect(model::kSoundDrop);
        // The star goes back first, so that the notification and the redraw find it in the stock
        // again.
        DropHeldStar();
        if (Form6 && Form6->isVisible()) Form6->ClearPallete();
        if (Form7) Form7->StopAnime();
        PaletteLinks::NotifyHeldStarChanged();
        DrawSlots();
    }
    RefreshStarInfo();
}

void TFreeA5::imgStarMouseMove() {
    if (model::HeldStar && model::IsDragActive()) model::MoveDragImage();
}

void TFreeA5::ScrollBarChange(int tab) {
    // SlotEntry counts from this offset, so it must be updated before the slots are drawn.
    lists_.firstIndex[static_cast<size_t>(tab - 1)] =
        ScrollBar[static_cast<size_t>(tab - 1)]->value();
    DrawSlots();
}

void TFreeA5::btnDeleteClick() {
    if (lists_.selectedTab < 1 || lists_.selectedIndex < 0) return;
    const auto answer = platform::dialog::MessageBox("削除します。よろしいですか。", "",
                                                     platform::dialog::Buttons::OkCancel,
                                                     platform::dialog::Icon::Warning);
    if (answer != platform::dialog::Result::Ok) return;
    // A star the stock file still holds (the player was told) stays listed and chosen.
    if (model::Asset == nullptr ||
        !model::Asset->DeleteViewStar(lists_.selectedTab, lists_.selectedIndex)) {
        return;
    }
    // The deletion needed the old tab and index, so choice and lists are reset only after it
    // succeeded. The reset also scrolls all tabs back to the top.
    SelectedStar.reset();
    ResetLists();
    DrawSlots();
    btnDelete->setEnabled(false);
    RefreshStarInfo();
}

void TFreeA5::btnReadSokoClick() {
    // This window stays on top and would cover the file dialog, so the windows are lowered for it.
    // They are raised again below even if the player cancels.
    SetWindowsZOrder(false);
    const platform::forms::FileDialogRequest request{"星倉庫読込", model::FreeStarRoot,
                                                     "星倉庫ファイル|*.STR", ""};
    if (const auto chosen = platform::forms::GetOpenFileName(this, request)) {
        model::FreeStarPath = *chosen;
        model::FreeStarPictureFolder = model::StarPictureFolderOf(*chosen);
        // The old choice is dropped before loading, since its index refers to the previous list.
        SelectedStar.reset();
        lists_.firstIndex = {};
        btnDelete->setEnabled(false);
        lists_.ClearSelection();
        ShowSokoName();
        if (model::Asset != nullptr) (void)model::Asset->LoadStarFile(*chosen);
        // Rebuilds from whatever the stock holds after the load.
        ResetLists();
    }
    SetWindowsZOrder(true);
    RefreshStarInfo();
    DrawSlots();
}

bool TFreeA5::SokoPageControlChanging() {
    // With a set piece open and only lances allowed, the player may not leave the lance tab.
    // ActivateTab lifts this handler for the program's own changes.
    if (PaletteLinks::IsSetPieceOpen() && !ShikakeAllStars) {
        model::PlaySoundEffect(model::kSoundError);
        return false;
    }
    return true;
}

void TFreeA5::SokoPageControlChange() {
    if (lists_.selectedTab >= 1) {
        // Back from list index to slot: entry 7 with first entry 5 stands in slot 2. The result
        // lies outside 0 to 4 when the entry has been scrolled away. This must precede
        // ClearSelection, which wipes both numbers.
        const int slot =
            lists_.selectedIndex - lists_.firstIndex[static_cast<size_t>(lists_.selectedTab - 1)];
        UnmarkSlot(lists_.selectedTab, slot);
    }
    lists_.ClearSelection();
    btnDelete->setEnabled(false);
    SelectedStar.reset();
    RefreshStarInfo();
}

void TFreeA5::FormActivate() { PaletteLinks::KeepOnTop(); }

// Pressing the caption to move the window ends a carry, which could not go on meanwhile. The
// topmost order is renewed whether or not a star was held.
void TFreeA5::WMNCLButtonDown() {
    if (model::HeldStar || model::IsDragActive()) {
        DropHeldStar();
        PaletteLinks::NotifyHeldStarChanged();
        DrawSlots();
    }
    PaletteLinks::KeepOnTop();
}

void TFreeA5::SetWindowsZOrder(bool top) {
    // The open shell workshops and the info palette change together with this window, so none of
    // them stays above a dialog.
    std::vector<QWidget*> windows = {this};
    for (QWidget* workshop : PaletteLinks::OpenShellWorkshops()) windows.push_back(workshop);
    if (Form6) windows.push_back(Form6);
    for (QWidget* window : windows) platform::forms::SetTopmost(window, top);
}

void TFreeA5::showEvent(QShowEvent* event) {
    // Tabs, buttons and slots are prepared before the base class handles the showing.
    FormShow();
    ModalForm::showEvent(event);
}

void TFreeA5::FormShow() {
    const bool palette = mode_ == kModePalette;
    btnCancel->setVisible(!palette);
    btnReadSoko->setVisible(!palette);
    btnDelete->setVisible(!palette);
    Arrange();
    if (palette) {
        SetShellSize(NewTamaSize);
        if (PaletteLinks::IsSetPieceOpen()) {
            SokoTabs->setTabVisible(kTabLance - 1, true);
            // The lance tab is shown and made current before the other two may be hidden. Hiding
            // the current tab would make the bar choose another by itself.
            ActivateTab(kTabLance);
            SokoTabs->setTabVisible(kTabKake - 1, ShikakeAllStars);
            SokoTabs->setTabVisible(kTabOther - 1, ShikakeAllStars);
        } else {
            SokoTabs->setTabVisible(kTabKake - 1, true);
            SokoTabs->setTabVisible(kTabOther - 1, true);
            // For the same reason the lance tab is left before it is hidden; any other current tab
            // stays as it is.
            if (ActiveTab() == kTabLance) ActivateTab(kTabKake);
            SokoTabs->setTabVisible(kTabLance - 1, false);
        }
    } else {
        for (int tab = 1; tab <= kTabs; ++tab) SokoTabs->setTabVisible(tab - 1, true);
    }
    raise();
    DrawSlots();
}

void TFreeA5::reject() {
    // Escape reaches a dialog as reject. The palette ignores it and stays open.
    if (mode_ == kModeModal) ModalForm::reject();
}

void TFreeA5::done(int result) {
    // Runs before the base class ends the dialog, whatever the result, so the choice and its side
    // windows are gone when the caller continues.
    FormClose();
    ModalForm::done(result);
}

void TFreeA5::FormClose() {
    // Releases this window's share of the star; the info and image windows that may be showing it
    // are emptied or stopped, then hidden.
    SelectedStar.reset();
    if (Form6) {
        Form6->ClearPallete();
        Form6->hide();
        Form6->SetBorderIcons(true);
    }
    if (Form7) {
        Form7->StopAnime();
        Form7->hide();
    }
}

}  // namespace screens
