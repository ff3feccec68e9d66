// The shell warehouse's actions on the warehouse as a whole: deleting a shell, the test, key and
// random launches, and reading another warehouse folder.
#include <algorithm>
#include <string>

#include "model/assets/Asset.hpp"
#include "model/common/MainRandom.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Text.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/shared/FolderDialog.hpp"
#include "screens/shared/HubLink.hpp"
#include "screens/shared/PlaceForm.hpp"
#include "screens/shared/WarehouseWidgets.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/shellwarehouse/ShellLaunchSlots.hpp"
#include "screens/shellwarehouse/ShellWarehouse.hpp"

namespace screens {

namespace {

// The windows a launch from the warehouse hides besides the warehouse itself.
std::vector<QWidget*> LaunchWindows() {
    // Windows that do not exist are left out, so the list holds no null pointers and may be empty.
    std::vector<QWidget*> windows;
    if (QWidget* hub = HubWindow()) windows.push_back(hub);
    if (FormB3) windows.push_back(FormB3);
    return windows;
}

// The market folder (or a folder inside it) cannot be a player's warehouse.
bool IsMarketFolder(const std::filesystem::path& folder) {
    // Joining an empty name ends the path with a separator, so the prefix test below compares
    // whole folder names: a market of /p/shop/ matches /p/shop/a/ but not /p/shop2/.
    const std::filesystem::path clean = (folder / "").lexically_normal();
    if (!model::MarketFolder.empty()) {
        const std::string market = (model::MarketFolder / "").lexically_normal().string();
        if (clean.string().rfind(market, 0) == 0) return true;
    }
    // This second test also works when MarketFolder is empty: a part named itiba at any depth, in
    // any letter case, refuses the folder.
    for (const auto& part : clean) {
        if (platform::text::EqualsNoCaseUtf8(part.string(), "itiba")) return true;
    }
    return false;
}

}  // namespace

// Does nothing in game mode, where the selected index counts only shells in stock and so need not
// be the position in the tab's full list that Delete is given.
void TFormA10::btnDeleteClick() {
    if (model::GameMode == model::TGameMode::Game) return;
    model::PlaySoundEffect(model::kSoundClick);
    model::TSorbelSoko* soko = ShellSoko();
    if (soko == nullptr || !HasSelection()) return;
    if (!warehouse::ConfirmDelete("花火を削除します。よろしいですか。")) return;
    // A shell whose file stays (the player was told) stays listed and chosen.
    if (!soko->Delete(selectedTab_, selectedIndex_)) return;
    // The palette must not go on describing a shell that is gone.
    if (FormB3) FormB3->SetInfo(nullptr);
    // The selection is only an index, and after the removal it could name a neighbouring shell. It
    // is cleared before DrawSlots, which would otherwise paint that shell as selected.
    SetScrollRanges();
    ClearSelection();
    DrawSlots(0);
    btnFire->setEnabled(false);
    UpdateLaunchButtons();
    // These act on the chosen shell, and none is chosen now.
    for (QPushButton* b : {btnCopy, btnOK, btnDelete}) b->setEnabled(false);
}

// Launches the one selected shell. The entry is looked up first, so that without a selection
// neither the thumbnails nor the windows are touched.
void TFormA10::btnFireClick() {
    model::PlaySoundEffect(model::kSoundKnock);
    model::TSorbelSoko* soko = ShellSoko();
    model::TSokoSorbel* entry = EntryAt(selectedTab_, selectedIndex_);
    if (soko == nullptr || entry == nullptr) return;
    soko->FreeThumbnails();
    (void)warehouse::LaunchFromWarehouse(
        this, LaunchWindows(),
        [entry] { return model::bridge::LaunchShell(entry, ShowKind::SingleShell); }, false);
    // DrawSlots asks each shown entry for its thumbnail again, which brings back the pictures
    // freed before the launch.
    DrawSlots(0);
}

// Set pieces are tab 5, so the difference counts the other shells: 7 shells with 7 set pieces give
// 0 and are refused, 7 with 6 give 1 and pass. Without a warehouse the launch is refused with the
// same message.
bool TFormA10::RefuseSetPiecesOnly(const char* caption) const {
    const model::TSorbelSoko* soko = ShellSoko();
    if (soko != nullptr && soko->Count(0) - soko->Count(5) > 0) return false;
    platform::dialog::MessageBox(
        "仕掛け花火以外の花火玉がなければ、ランダム打ち上げとキー打ち上げはできません。", caption,
        platform::dialog::Buttons::Ok, platform::dialog::Icon::Warning);
    return true;
}

void TFormA10::btnKeyFireClick() {
    model::PlaySoundEffect(model::kSoundKnock);
    if (RefuseSetPiecesOnly("キー打ち上げ")) return;
    // RefuseSetPiecesOnly gives false only when there is a warehouse, so the pointer is not null
    // here.
    model::TSorbelSoko& soko = *ShellSoko();
    soko.FreeThumbnails();
    // The launch callback holds this local by reference, so it must not be called after this
    // method returns.
    const KeyLaunchArray places = KeyLaunchSlots(soko);
    (void)warehouse::LaunchFromWarehouse(
        this, LaunchWindows(), [&places] { return model::bridge::LaunchKeyShells(places); }, false);
    DrawSlots(0);
}

void TFormA10::btnRandomFireClick() {
    model::PlaySoundEffect(model::kSoundKnock);
    if (RefuseSetPiecesOnly("ランダム打ち上げ")) return;
    model::TSorbelSoko& soko = *ShellSoko();
    soko.FreeThumbnails();
    // The slots are drawn from the random source passed in as a callback. As with the key launch,
    // the array must outlive the launch callback.
    const RandomLaunchArray places =
        RandomLaunchSlots(soko, [](int32_t range) { return model::MainRandom::Next(range); });
    (void)warehouse::LaunchFromWarehouse(
        this, LaunchWindows(), [&places] { return model::bridge::LaunchRandomShells(places); },
        false);
    DrawSlots(0);
}

void TFormA10::btnReadSokoClick() {
    model::PlaySoundEffect(model::kSoundKnock);
    // Noted before the dialog opens, so that the current directory can be set from it afterwards
    // wherever the player has browsed.
    const auto program = model::ProgramFolder();
    TDirDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("花火倉庫読み込み"));
    dialog.SetMessage("花火倉庫のディレクトリを指定してください。");
    dialog.SetMask("*.srb;*.sks");
    QWidget* hub = HubWindow();
    const bool overHub = model::ScreenState == model::kScreenProgramme && hub != nullptr;
    PlaceForm(overHub ? hub : this, &dialog, kPlaceCentre);
    dialog.SetDirectory(model::FreeWarehouseFolder);
    // Stays Cancel unless the dialog reports something else.
    int result = platform::forms::mrCancel;
    {
        // The warehouse gives up its topmost place only while the dialog is open, so that it does
        // not cover it; the closing brace ends this.
        const platform::forms::NotTopmostScope below({this});
        result = dialog.ShowModal();
    }
    // Comes before the check for Cancel, so that both outcomes continue from the program folder.
    const platform::fs::ScopedCurrentDirectory inProgram(program);
    if (result != platform::forms::mrOk) return;
    const std::filesystem::path chosen = dialog.GetDirectory();
    if (IsMarketFolder(chosen)) {
        platform::dialog::MessageBox("市場の花火を開くことはできません。", "",
                                     platform::dialog::Buttons::Ok, platform::dialog::Icon::None);
        return;
    }
    model::FreeWarehouseFolder = chosen / "";
    if (model::Asset != nullptr) {
        if (model::Asset->warehouse) model::Asset->warehouse->Clear();
        model::Asset->LoadSoko(model::FreeWarehouseFolder);
    }
    if (FormB3) FormB3->SetInfo(nullptr);
    for (QScrollBar* bar : ScrollBar) {
        // Without the blocker, setValue would run ScrollBarChange for each moved bar while the
        // ranges and the selection still belong to the old warehouse. first_ is therefore reset by
        // hand below.
        const QSignalBlocker quiet(bar);
        bar->setValue(0);
    }
    first_ = {};
    SetScrollRanges();
    // Cleared before drawing, since the old index would otherwise mark some shell of the new
    // warehouse as selected.
    ClearSelection();
    DrawSlots(0);
    ShowFolderName();
    UpdateLaunchButtons();
    for (QPushButton* b : {btnFire, btnCopy, btnOK, btnDelete}) b->setEnabled(false);
}

}  // namespace screens
