// The hub's side of the workshops: opening them, serving as their menu, saving their work.
#include <QFileInfo>

#include "model/assets/Asset.hpp"
#include "model/assets/CurrentNames.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Text.hpp"
#include "platform/forms/Application.hpp"
#include "platform/forms/FileDialogs.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/hub/FormFree.hpp"
#include "screens/hub/ShellSaveName.hpp"
#include "screens/palettes/Form6.hpp"
#include "screens/palettes/FormB3.hpp"
#include "screens/palettes/FormB5.hpp"
#include "screens/shared/FormImage.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/shellworkshops/Form1.hpp"
#include "screens/shellworkshops/Form2.hpp"
#include "screens/shellworkshops/Form3.hpp"
#include "screens/shellworkshops/Form4.hpp"
#include "screens/shellworkshops/ShellThumbnail.hpp"
#include "screens/tailstars/Form1K.hpp"
#include "screens/warehouses/FreeA5.hpp"

namespace screens {

namespace {

// The open shell workshops in the order the hub asks them.
std::vector<TShellWorkshop*> OpenShellWorkshops() {
    std::vector<TShellWorkshop*> open;
    for (TShellWorkshop* w : {static_cast<TShellWorkshop*>(Form1.data()),
                              static_cast<TShellWorkshop*>(Form2.data()),
                              static_cast<TShellWorkshop*>(Form3.data()),
                              static_cast<TShellWorkshop*>(Form4.data())}) {
        if (w != nullptr) open.push_back(w);
    }
    return open;
}

// The menu handlers act on this one workshop. A form counts as open as long as it exists, visible
// or not, and with several the order above decides.
TShellWorkshop* FirstShellWorkshop() {
    const auto open = OpenShellWorkshops();
    return open.empty() ? nullptr : open.front();
}

bool TailStarEditorOpen() { return Form1K != nullptr && Form1K->isVisible(); }

}  // namespace

// Common opening path of the four shell workshops: switches state and menu, lines the tool windows
// up to the right of the workshop, then folds the hub down to its menu bar. A true round shows the
// two clear items that only Form1 serves.
void TFormFree::OpenShellWorkshop(TShellWorkshop* workshop, bool round) {
    ScreenState = kScreenShellWorkshop;
    menus_.Show(MainMenuWariMono);
    itemClearSheaf_->setVisible(round);
    itemClearSlot_->setVisible(round);
    itemUndo_->setVisible(false);
    // Taken while the client area is still shown; the hub collapses at the end.
    const QPoint origin = client_->mapToGlobal(QPoint(0, 0));
    workshop->move(origin);
    workshop->raise();
    if (!FreeA5) FreeA5 = new TFreeA5(workshop);
    FreeA5->SetMode(0);
    // QRect::right() is the last column inside the frame, so + 1 makes the frames touch without
    // overlap.
    FreeA5->move(workshop->frameGeometry().right() + 1, workshop->frameGeometry().top());
    FreeA5->raise();
    if (!Form7) Form7 = new TForm7(this);
    Form7->move(workshop->frameGeometry().right() + 1 + 140, workshop->frameGeometry().top());
    Form7->raise();
    workshop->show();
    FreeA5->show();
    // The info palettes the workshop shows go under the image window the first time, so they
    // cover neither the shell nor the star warehouse.
    const auto placeOnce = [](QWidget* palette, QPoint at) {
        // The mark sits on the widget itself, so a palette the player has moved keeps its place on
        // later openings, and one created anew is placed again.
        if (palette == nullptr || palette->property("lumivarPlaced").toBool()) return;
        palette->move(at);
        palette->setProperty("lumivarPlaced", true);
    };
    const QRect image = Form7->frameGeometry();
    // FormB3 goes first because Form6 is stacked under its bottom edge.
    placeOnce(FormB3, QPoint(image.left(), image.bottom() + 1));
    if (FormB3) {
        placeOnce(Form6, QPoint(image.left(), FormB3->frameGeometry().bottom() + 1));
    } else {
        placeOnce(Form6, QPoint(image.left(), image.bottom() + 1));
    }
    CollapseToMenu();
}

void TFormFree::OpenWarimono() {
    if (!Form1) Form1 = new TForm1(this);
    OpenShellWorkshop(Form1, true);
}
void TFormFree::OpenPokamono() {
    if (!Form2) Form2 = new TForm2(this);
    OpenShellWorkshop(Form2, false);
}
void TFormFree::OpenKatamono() {
    if (!Form3) Form3 = new TForm3(this);
    OpenShellWorkshop(Form3, false);
}
void TFormFree::OpenUtidashi() {
    if (!Form4) Form4 = new TForm4(this);
    OpenShellWorkshop(Form4, false);
}

// Takes the numeric shell kind that OpenNewShell passes on; a number without a case, such as 4,
// opens nothing.
void TFormFree::OpenShellWorkshopOfKind(int kind) {
    switch (kind) {
        case 0: OpenWarimono(); break;
        case 1: OpenPokamono(); break;
        case 2: OpenKatamono(); break;
        case 3: OpenUtidashi(); break;
        case 5: OpenShikake(); break;
        default: break;
    }
}

// The star workshop and the set-piece workshop are not part of this program yet: the hub stays.
void TFormFree::OpenStarWorkshop() {
    ScreenState = kScreenHub;
    ShowHubMenu();
}
void TFormFree::OpenShikake() {
    ScreenState = kScreenHub;
    ShowHubMenu();
}
bool TFormFree::CloseShikake() {
    RestoreHub();
    return true;
}
void TFormFree::HideForShikakeTest() {}
void TFormFree::ShowAfterShikakeTest() {}

// Callers lower the tool windows before a dialog and raise them after, so none covers it. Form6
// takes part only while visible, the others as soon as they exist.
void TFormFree::SetToolWindowsZOrder(bool top) {
    std::vector<QWidget*> windows;
    for (TShellWorkshop* w : OpenShellWorkshops()) windows.push_back(w);
    for (QWidget* w : {static_cast<QWidget*>(FreeA5.data()), static_cast<QWidget*>(FormB3.data()),
                       static_cast<QWidget*>(FormB5.data())}) {
        if (w != nullptr) windows.push_back(w);
    }
    if (Form6 && Form6->isVisible()) windows.push_back(Form6);
    for (QWidget* w : windows) platform::forms::SetTopmost(w, top);
}

void TFormFree::itemExitClick() {
    if (TShellWorkshop* workshop = FirstShellWorkshop()) {
        // The workshop's own close query may refuse, so the command ends here either way.
        workshop->close();
        return;
    }
    if (ScreenState == kScreenSetPiece && !model::HeldStar) (void)CloseShikake();
}

void TFormFree::itemClearClick() {
    if (TShellWorkshop* workshop = FirstShellWorkshop()) {
        // While the tail star editor is open the shell is left alone, but the slots below are
        // still redrawn.
        if (!TailStarEditorOpen()) workshop->ClearShell();
    }
    if (FreeA5 && FreeA5->isVisible()) FreeA5->DrawSlots();
}

void TFormFree::itemClearSheafClick() {
    if (Form1 && !TailStarEditorOpen()) Form1->ClearSheaf();
}

void TFormFree::itemClearSlotClick() {
    if (Form1 && !TailStarEditorOpen()) Form1->ClearSlot();
}

void TFormFree::itemUndoClick() {
    if (TShellWorkshop* workshop = FirstShellWorkshop()) workshop->Undo();
}

void TFormFree::itemReadHoshiSokoClick() {
    if (FreeA5) FreeA5->btnReadSokoClick();
}

// The shell warehouse window is not part of this program yet.
void TFormFree::itemReadSorbelSokoClick() {}

// Reads the shell from WorkTama and the picture from its workshop, so it has to run while both
// exist and after the folder is set.
void TFormFree::SaveShellThumbnail() {
    TShellWorkshop* workshop = FirstShellWorkshop();
    if (model::WorkTama == nullptr || workshop == nullptr) return;
    screens::SaveShellThumbnail(*model::WorkTama, workshop->imgSorbelTama->Picture(),
                                model::FreeWarehouseFolder);
}

// Asks for a name, confirms an overwrite, then moves the shell from WorkTama into the warehouse
// and writes its file. False covers a cancelled dialog as well as a failed save, and
// itemSaveAsClick then leaves the workshop open.
bool TFormFree::SaveShellWork() {
    model::TSorbelTama* shell = model::WorkTama;
    if (shell == nullptr || model::Asset == nullptr || !model::Asset->warehouse) return false;
    platform::forms::FileDialogRequest request;
    request.title = "花火玉の保存";
    request.initialFolder = model::FreeWarehouseFolder;
    request.filter = "花火玉 ファイル|*.SRB";
    request.fileName =
        shell->name.empty() ? model::NewTamaName(static_cast<int32_t>(shell->type)) : shell->name;
    std::optional<std::filesystem::path> chosen;
    {
        SetToolWindowsZOrder(false);
        chosen = platform::forms::GetSaveFileName(this, request);
        SetToolWindowsZOrder(true);
    }
    if (!chosen) return false;
    const std::string name = ShellSaveName(chosen->filename().string());
    // An unusable name ends the save before the folder, the warehouse or the shell has changed.
    if (name.empty() || !model::IsUsableName(name)) return false;
    model::FreeWarehouseFolder = chosen->parent_path();
    const platform::fs::ScopedCurrentDirectory inProgram(model::ExeFolder);

    // The file the shell goes to, and any shell of that name in the warehouse, are replaced only
    // when the player says so.
    model::TSorbelSoko& warehouse = *model::Asset->warehouse;
    const auto target = model::PathIn(model::FreeWarehouseFolder, name + ".srb");
    std::error_code ec;
    // The error_code form does not throw; a failed check reads as no file. One Yes covers both the
    // file and the warehouse entry.
    if (std::filesystem::exists(target, ec) || warehouse.NameExists(name)) {
        const auto answer = platform::dialog::MessageBox(
            name + "を上書きしますか？", "上書きの確認", platform::dialog::Buttons::YesNo,
            platform::dialog::Icon::Warning);
        if (answer != platform::dialog::Result::Yes) return false;
        warehouse.DeleteByName(name);
    }
    // Done only after the last question, since a cancelled save must leave the shell as the player
    // was editing it.
    if (shell->type == model::TTamaType::Warimono) shell->FlipForStorage();
    shell->name = name;
    // Has to precede the clearing of WorkTama, from which it takes the shell.
    SaveShellThumbnail();
    // WorkTama is a plain pointer, so ownership is taken here and then passed to the warehouse;
    // the global is cleared to keep one owner.
    std::unique_ptr<model::TSorbelTama> owned(shell);
    model::SetWorkTama(nullptr);
    model::TSokoSorbel* entry = warehouse.Add(std::move(owned));
    if (entry == nullptr) return false;
    return entry->SaveToFolder(model::FreeWarehouseFolder) == model::WriteResult::Written;
}

bool TFormFree::SaveWork() {
    if (FirstShellWorkshop() != nullptr) return SaveShellWork();
    // Without an open shell workshop there is nothing to save, which counts as success.
    return true;
}

void TFormFree::itemSaveAsClick() {
    if (!SaveWork()) return;
    if (TShellWorkshop* workshop = FirstShellWorkshop()) {
        // Marked before closing, because the workshop's close query is what asks about saving.
        workshop->MarkSaved();
        workshop->close();
    }
}

// False tells FormCloseQuery to abandon the quit.
bool TFormFree::CloseWorkshopsForQuit() {
    // The workshop's own close query asks whether to save a finished shell.
    if (TShellWorkshop* workshop = FirstShellWorkshop()) return workshop->close();
    if (ScreenState == kScreenSetPiece) return CloseShikake();
    return true;
}

}  // namespace screens
