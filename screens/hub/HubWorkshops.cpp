// The hub's side of the workshops: opening them, serving as their menu, saving their work.
#include <QFileInfo>
#include <QTimer>

#include "model/assets/Asset.hpp"
#include "model/assets/CurrentNames.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/shells/ShellGeometry.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/BinIo.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Text.hpp"
#include "platform/forms/Application.hpp"
#include "platform/forms/FileDialogs.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/hub/HubForm.hpp"
#include "screens/palettes/ProgramInfoPalette.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "screens/programmeworkshop/ProgramSave.hpp"
#include "screens/programmeworkshop/ProgrammeTimeline.hpp"
#include "screens/programmeworkshop/ProgrammeWorkshopFrame.hpp"
#include "screens/setpieceworkshop/SetPieceWorkshopForm.hpp"
#include "screens/shared/MessageWindow.hpp"
#include "screens/shared/PlaceForm.hpp"
#include "screens/shared/SaveName.hpp"
#include "screens/shared/StarImageWindow.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/shellwarehouse/ShellWarehouse.hpp"
#include "screens/shellworkshops/PokamonoWorkshop.hpp"
#include "screens/shellworkshops/RoundShellWorkshop.hpp"
#include "screens/shellworkshops/ShapedShellWorkshop.hpp"
#include "screens/shellworkshops/ShellSaveName.hpp"
#include "screens/shellworkshops/ShellThumbnail.hpp"
#include "screens/shellworkshops/ThrowOutWorkshop.hpp"
#include "screens/starworkshop/GunpowderBox.hpp"
#include "screens/starworkshop/StarWorkshop.hpp"
#include "screens/tailstars/TailStarEditor.hpp"
#include "screens/warehouses/StarWarehouseForm.hpp"

namespace screens {

namespace {

// The open shell workshops in the order the hub asks them.
std::vector<TShellWorkshop*> OpenShellWorkshops() {
    std::vector<TShellWorkshop*> open;
    for (TShellWorkshop* w :
         {static_cast<TShellWorkshop*>(Form1.data()), static_cast<TShellWorkshop*>(Form2.data()),
          static_cast<TShellWorkshop*>(Form3.data()), static_cast<TShellWorkshop*>(Form4.data())}) {
        if (w != nullptr) open.push_back(w);
    }
    return open;
}

TShellWorkshop* FirstShellWorkshop() {
    const auto open = OpenShellWorkshops();
    return open.empty() ? nullptr : open.front();
}

bool TailStarEditorOpen() { return Form1K != nullptr && Form1K->isVisible(); }

}  // namespace

void TFormFree::OpenShellWorkshop(TShellWorkshop* workshop, bool round) {
    model::ScreenState = model::kScreenShellWorkshop;
    menus_.Show(MainMenuWariMono);
    itemClearSheaf_->setVisible(round);
    itemClearSlot_->setVisible(round);
    itemUndo_->setVisible(false);
    const QPoint origin = client_->mapToGlobal(QPoint(0, 0));
    workshop->move(origin);
    workshop->raise();
    if (!FreeA5) FreeA5 = new TFreeA5(workshop);
    FreeA5->SetMode(TFreeA5::kModePalette);
    FreeA5->move(workshop->frameGeometry().right() + 1, workshop->frameGeometry().top());
    FreeA5->raise();
    if (!Form7) Form7 = new TForm7(this);
    Form7->move(workshop->frameGeometry().right() + 1 + 140, workshop->frameGeometry().top());
    Form7->raise();
    workshop->show();
    FreeA5->show();
    // The info palettes the workshop shows go under the image window the first time, so they
    // cover neither the shell nor the star warehouse.
    const auto placeUnderImage = [] {
        if (!Form7) return;
        const QRect image = FrameOnScreen(Form7);
        PlacePaletteColumn(QPoint(image.left(), image.bottom() + 1),
                           {{FormB3, TFormB3::kClientHeight}, {Form6, TForm6::kClientHeight}},
                           image);
    };
    placeUnderImage();
    // Once the window system has framed the windows just shown, a palette that their frames
    // brought over the image window goes under it.
    QTimer::singleShot(kFramesSettleMs, workshop, placeUnderImage);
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

void TFormFree::OpenShellWorkshopOfKind(int kind) {
    switch (static_cast<model::TTamaType>(kind)) {
        case model::TTamaType::Warimono:
            OpenWarimono();
            break;
        case model::TTamaType::Pokamono:
            OpenPokamono();
            break;
        case model::TTamaType::Katamono:
            OpenKatamono();
            break;
        case model::TTamaType::Uchidashi:
            OpenUtidashi();
            break;
        case model::TTamaType::Shikake:
            OpenShikake();
            break;
        default:
            break;
    }
}

void TFormFree::OpenProgramWorkshop() {
    model::ScreenState = model::kScreenProgramme;
    if (!FormB0) FormB0 = new TFormB0(this);
    menus_.Show(ProgKoboMenu);
    CollapseToMenu();
}

// The star workshop beside its gunpowder box, both at the top of the hub's client area, and the
// star-info palette when its flag is on.
void TFormFree::OpenStarWorkshop() {
    model::ScreenState = model::kScreenStarWorkshop;
    menus_.Show(MainMenuHoshiKobo);
    const QPoint origin = client_->mapToGlobal(QPoint(0, 0));
    if (!FormC4) {
        FormC4 = new TFormC4(this);
        FormC4->move(origin.x() + client_->width() - FormC4->width(), origin.y());
        platform::forms::SetTopmost(FormC4, true);
        FormC4->show();
    }
    if (FormC11) {
        FormC11->Init();
    } else {
        FormC11 = new TFormC11(this);
        FormC11->move(origin);
        platform::forms::SetTopmost(FormC11, true);
        FormC11->show();
    }
    if (model::Asset != nullptr && model::Asset->userRecord.starInfoPaletteShown != 0) {
        if (!Form6) Form6 = new TForm6(this);
        Form6->move(origin.x() + client_->width() - Form6->width(),
                    origin.y() + client_->height() - Form6->height());
        // The palette would hide the lower sliders of the box: it stands beside the box instead.
        if (Form6->frameGeometry().intersects(FormC4->frameGeometry())) {
            Form6->move(FormC4->frameGeometry().right() + 1, FormC4->frameGeometry().top());
        }
        platform::forms::SetTopmost(Form6, true);
        Form6->show();
        Form6->UpdatePallete();
    }
    CollapseToMenu();
}

// The set-piece workshop on a new set piece, or on the one chosen in the shell warehouse, beside
// the star warehouse.
void TFormFree::OpenShikake() {
    model::ScreenState = model::kScreenSetPiece;
    menus_.Show(MainMenuWariMono);
    itemClearSheaf_->setVisible(false);
    itemClearSlot_->setVisible(false);
    itemUndo_->setVisible(true);
    if (!FormShikake) FormShikake = new TFormShikake(this);
    FormShikake->move(client_->mapToGlobal(QPoint(0, 0)));
    if (!FreeA5) FreeA5 = new TFreeA5(FormShikake);
    FreeA5->SetMode(TFreeA5::kModePalette);
    FreeA5->move(FormShikake->frameGeometry().right() + 1, FormShikake->frameGeometry().top());
    FreeA5->show();
    const model::UserRecord* record = model::Asset ? &model::Asset->userRecord : nullptr;
    if (record != nullptr && record->starInfoPaletteShown != 0) {
        if (!Form6) Form6 = new TForm6(this);
        platform::forms::SetTopmost(Form6, true);
        Form6->show();
    }
    if (record != nullptr && record->shellInfoPaletteShown != 0) {
        if (!FormB3) FormB3 = new TFormB3(this);
        platform::forms::SetTopmost(FormB3, true);
        FormB3->show();
    }
    // The info palettes go beside the star warehouse the first time, off the grid's tools.
    const QRect warehouse = FrameOnScreen(FreeA5);
    PlacePaletteColumn(QPoint(warehouse.right() + 1, warehouse.top()),
                       {{FormB3, TFormB3::kClientHeight}, {Form6, TForm6::kClientHeight}},
                       warehouse);
    if (model::WorkTama != nullptr) {
        // A set piece chosen in the shell warehouse: the workshop edits it from its file, and
        // the warehouse's copy goes.
        const std::unique_ptr<model::TSorbelTama> chosen(model::WorkTama);
        model::SetWorkTama(nullptr);
        setEnabled(false);
        {
            TMessageWindow wait(nullptr);
            wait.SetMessage("花火の準備をしています。");
            PlaceForm(this, &wait, kPlaceCentre);
            wait.show();
            platform::forms::ProcessMessages();
            auto work = std::make_unique<model::TShikakeSorbelWork>();
            const auto file = model::SetPieceFilePath(chosen->FilesFolder(), chosen->name);
            if (!file.empty()) (void)work->LoadByName(file);
            work->homeFolder = chosen->homeFolder;
            if (file.empty() || work->OpenFailed()) {
                FormShikake->MakeSorbel();
            } else {
                FormShikake->EditSorbel(std::move(work));
            }
        }
        setEnabled(true);
    } else {
        FormShikake->MakeSorbel();
    }
    CollapseToMenu();
}

bool TFormFree::CloseShikake() {
    if (FormShikake) {
        if (FormShikake->CheckSaveSorbel() == setpiece::kKeep) return false;
        model::SetWorkTama(nullptr);
        if (FormB3) {
            SetShellInfoFlag(FormB3->isVisible() ? 1 : 0);
            FormB3->SetInfo(nullptr);
            FormB3->hide();
        }
        if (Form6) {
            SetStarInfoFlag(Form6->isVisible() ? 1 : 0);
            Form6->ClearPallete();
            Form6->hide();
        }
        itemUndo_->setVisible(false);
        delete FreeA5.data();
        FormShikake->Release();
        ShowHubMenu();
        model::ScreenState = model::kScreenHub;
        setEnabled(true);
    }
    RestoreHub();
    return true;
}

void TFormFree::HideForShikakeTest() {
    if (model::ScreenState != model::kScreenSetPiece) return;
    for (QWidget* window :
         {static_cast<QWidget*>(FormShikake.data()), static_cast<QWidget*>(FormB3.data()),
          static_cast<QWidget*>(Form6.data()), static_cast<QWidget*>(FreeA5.data()),
          static_cast<QWidget*>(this)}) {
        if (window != nullptr) window->hide();
    }
}

void TFormFree::ShowAfterShikakeTest() {
    if (model::ScreenState != model::kScreenSetPiece) return;
    show();
    if (FormShikake) FormShikake->show();
    const model::UserRecord* record = model::Asset ? &model::Asset->userRecord : nullptr;
    if (FormB3) FormB3->setVisible(record != nullptr && record->shellInfoPaletteShown != 0);
    if (Form6) Form6->setVisible(record != nullptr && record->starInfoPaletteShown != 0);
    if (FreeA5) FreeA5->show();
}

void TFormFree::SetToolWindowsZOrder(bool top) {
    std::vector<QWidget*> windows;
    for (TShellWorkshop* w : OpenShellWorkshops()) windows.push_back(w);
    for (QWidget* w :
         {static_cast<QWidget*>(FreeA5.data()), static_cast<QWidget*>(FormB1.data()),
          static_cast<QWidget*>(FormB3.data()), static_cast<QWidget*>(FormB5.data())}) {
        if (w != nullptr) windows.push_back(w);
    }
    for (QWidget* w :
         {static_cast<QWidget*>(FormC11.data()), static_cast<QWidget*>(FormC4.data()),
          static_cast<QWidget*>(FormA10.data()), static_cast<QWidget*>(FormShikake.data())}) {
        if (w != nullptr) windows.push_back(w);
    }
    if (Form6 && Form6->isVisible()) windows.push_back(Form6);
    for (QWidget* w : windows) platform::forms::SetTopmost(w, top);
}

void TFormFree::itemExitClick() {
    if (TShellWorkshop* workshop = FirstShellWorkshop()) {
        workshop->close();
        return;
    }
    if (FormC11) {
        FormC11->close();
        return;
    }
    if (FormB1) {
        FormB1->close();
        return;
    }
    if (model::ScreenState == model::kScreenSetPiece && !model::HeldStar) (void)CloseShikake();
}

void TFormFree::itemClearClick() {
    if (TShellWorkshop* workshop = FirstShellWorkshop()) {
        if (!TailStarEditorOpen()) workshop->ClearShell();
    } else if (FormC11) {
        FormC11->Init();
    } else if (model::ScreenState == model::kScreenSetPiece && FormShikake && !model::HeldStar) {
        FormShikake->ClearAll();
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
    if (TShellWorkshop* workshop = FirstShellWorkshop()) {
        workshop->Undo();
    } else if (FormShikake) {
        FormShikake->UndoStar();
    }
}

void TFormFree::itemReadHoshiSokoClick() {
    if (FreeA5) FreeA5->btnReadSokoClick();
}

bool TFormFree::SaveShellWork() {
    model::TSorbelTama* shell = model::WorkTama;
    TShellWorkshop* workshop = FirstShellWorkshop();
    if (shell == nullptr || workshop == nullptr || model::Asset == nullptr ||
        !model::Asset->warehouse) {
        return false;
    }
    platform::forms::FileDialogRequest request;
    request.title = "花火玉の保存";
    request.initialFolder = model::FreeWarehouseFolder;
    request.filter = "花火玉 ファイル|*.SRB";
    request.fileName =
        shell->name.empty() ? model::NewTamaName(static_cast<int32_t>(shell->type)) : shell->name;
    // A name longer than a shell keeps is said before anything is written; the player may go
    // back to the dialog and choose another.
    std::string name;
    const auto chosen =
        AskSaveName(request, HubSaveDialog(*this), TypedStemOf, kShellNameMaxBytes, name);
    if (!chosen) return false;
    if (name.empty() || !model::IsUsableName(name)) return false;
    if (model::ListOfType(shell->TypeValue()) == 0) return false;
    const std::filesystem::path folder = model::RealFolder(chosen->parent_path());
    const platform::fs::ScopedCurrentDirectory inProgram(model::ExeFolder);

    // The file the shell goes to is written over, and the files of a listed shell of that name
    // (in whatever folder it came from) removed, only when the player agrees to each file by
    // its full path.
    model::TSorbelSoko& warehouse = *model::Asset->warehouse;
    const auto target = model::PathIn(folder, name + ".srb");
    const auto kept = model::TSorbelSoko::KeptByReplace(name, target);
    std::error_code ec;
    if (!AgreeToReplace(name, target, std::filesystem::exists(target, ec),
                        warehouse.FilesReplacedBy(name, kept))) {
        return false;
    }

    // The warehouse entry is written first; the workshop, the warehouse and the warehouse folder
    // change only once its file is on disk, so a failed write leaves the work open and whole.
    const bool round = shell->type == model::TTamaType::Warimono;
    if (round) shell->FlipForStorage();
    auto entry = std::make_unique<model::TSokoSorbel>(*shell, 1);
    if (round) shell->FlipForStorage();  // the workshop goes on in its own orientation
    entry->name = name;
    entry->homeFolder = folder;
    // A shell stored for the first time is dated now; one taken from the warehouse keeps its date.
    if (entry->date == 0) entry->date = platform::binio::NowDateTime();
    const QImage picture = ShellThumbnailPicture(*shell, workshop->imgSorbelTama->Picture());
    if (picture.isNull()) {
        entry->FreeThumbnail();
    } else {
        entry->SetThumbnail(picture);
    }
    if (entry->SaveToFolder(folder) != model::WriteResult::Written) return false;
    // The shell model draws the thumbnail of a shell shown in section.
    if (picture.isNull()) entry->RedrawThumbnail();
    model::FreeWarehouseFolder = folder;
    if (warehouse.Replace(std::move(entry)) == nullptr) return false;
    const std::unique_ptr<model::TSorbelTama> stored(shell);  // the warehouse holds its copy
    model::SetWorkTama(nullptr);
    return true;
}

bool TFormFree::SaveWork() {
    if (FirstShellWorkshop() != nullptr) return SaveShellWork();
    if (FormC11) return FormC11->FinishStar() != platform::forms::mrCancel;
    if (FormB1) return SaveProgramWork(*this);
    return true;
}

void TFormFree::itemSaveAsClick() {
    if (!SaveWork()) return;
    if (TShellWorkshop* workshop = FirstShellWorkshop()) {
        workshop->MarkSaved();
        workshop->close();
    } else if (FormB1) {
        FormB1->SetFinished();
        FormB1->close();
    }
}

bool TFormFree::CloseWorkshopsForQuit() {
    // The workshop's own close query asks whether to save a finished shell.
    if (TShellWorkshop* workshop = FirstShellWorkshop()) return workshop->close();
    if (FormC11) return FormC11->close();
    if (FormB1) return FormB1->close();
    if (model::ScreenState == model::kScreenSetPiece) return CloseShikake();
    return true;
}

}  // namespace screens
