/*
 * Ends the work on the current shell: a dialog asks for a name, and its result decides whether the
 * shell goes into the warehouse, is deleted or stays. FinishShell takes the shell from
 * model::WorkTama; storing and discarding both set that to null and mark the open workshops as
 * saved. CloseWithSavePrompt runs the same flow for the open workshop and then closes the given
 * form, unless the result is Cancel.
 */
#include "screens/shellworkshops/FinishShell.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <memory>

#include "model/assets/Asset.hpp"
#include "model/assets/CurrentNames.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SokoSorbel.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/BinIo.hpp"
#include "platform/forms/Application.hpp"
#include "screens/shared/NameDialog.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/shellworkshops/PokamonoWorkshop.hpp"
#include "screens/shellworkshops/RoundShellWorkshop.hpp"
#include "screens/shellworkshops/ShapedShellWorkshop.hpp"
#include "screens/shellworkshops/ShellSaveName.hpp"
#include "screens/shellworkshops/ShellThumbnail.hpp"
#include "screens/shellworkshops/ThrowOutWorkshop.hpp"

namespace screens {

namespace {

// Null for a kind outside 0 to 3 and also for a workshop that is not open, so callers test the
// result.
TShellWorkshop* WorkshopOfKind(int32_t kind) {
    switch (kind) {
        case 0:
            return Form1;
        case 1:
            return Form2;
        case 2:
            return Form3;
        case 3:
            return Form4;
        default:
            return nullptr;
    }
}

void MarkWorkshopsSaved() {
    for (QWidget* w : TShellWorkshop::OpenWorkshops()) {
        if (auto* workshop = dynamic_cast<TShellWorkshop*>(w)) workshop->MarkSaved();
    }
}

// A shell opened from the warehouse keeps its name unless the warehouse still counts stock of it.
bool KeepsItsName(const model::TSorbelTama& shell) {
    // Without a name or a warehouse to search, false makes FinishShell propose a new name.
    if (shell.name.empty() || model::Asset == nullptr || !model::Asset->warehouse) return false;
    const model::TSokoSorbel* stored = model::Asset->warehouse->FindSame(shell);
    return stored == nullptr || stored->committedStock == 0;
}

}  // namespace

int FinishShell(int32_t kind) {
    model::TSorbelTama* shell = model::WorkTama;
    TShellWorkshop* workshop = WorkshopOfKind(kind);
    // Cancel is the result that stands for "nothing changed", so a caller treats this early exit
    // like a cancelled dialog.
    if (shell == nullptr || model::Asset == nullptr || !model::Asset->warehouse) {
        return platform::forms::mrCancel;
    }
    TForm11 dialog(workshop);
    dialog.SetKind(TForm11::kKindShell);
    dialog.GroupBox1->setTitle(QStringLiteral("次の花火倉庫に保存します。"));
    dialog.lblCaption->setText(QStringLiteral("花火名を入力して下さい。"));
    dialog.edtName->setText(
        QString::fromStdString(KeepsItsName(*shell) ? shell->name : model::NewTamaName(kind)));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        dialog.move(screen->availableGeometry().center() -
                    QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    const int result = dialog.ShowModal();
    model::TSorbelSoko& warehouse = *model::Asset->warehouse;
    if (result == platform::forms::mrOk) {
        // Name, date, orientation and thumbnail are all settled while this function still owns the
        // shell; further down it is moved into the warehouse.
        if (shell->type == model::TTamaType::Warimono) shell->FlipForStorage();
        shell->name = ShellSaveName(dialog.NameText());
        shell->date = platform::binio::NowDateTime();
        if (workshop != nullptr) {
            SaveShellThumbnail(*shell, workshop->imgSorbelTama->Picture(),
                               model::ModeWarehouseFolder());
        }
        warehouse.CommitStock();
        // Takes over the raw pointer, and WorkTama is cleared before the move so that it does not
        // go on pointing at a shell owned by the warehouse. If Add gives null, no shell file is
        // written, but the star file still is.
        std::unique_ptr<model::TSorbelTama> owned(shell);
        model::SetWorkTama(nullptr);
        if (model::TSokoSorbel* entry = warehouse.Add(std::move(owned))) {
            (void)entry->SaveToFolder(model::ModeWarehouseFolder());
        }
        (void)model::Asset->SaveStarFile(model::ModeStarPath());
        MarkWorkshopsSaved();
    } else if (result == TForm11::kResultDiscard) {
        // The temporary owner deletes the shell at once; from here on the local pointer must not
        // be used.
        std::unique_ptr<model::TSorbelTama>(shell).reset();
        model::SetWorkTama(nullptr);
        MarkWorkshopsSaved();
        // The counterpart of CommitStock and SaveStarFile in the branch above: stock and stars are
        // restored instead of being kept.
        warehouse.RestoreStock();
        model::Asset->RestoreStars();
    }
    return result;
}

void CloseWithSavePrompt(QWidget* form) {
    // Starts as OK so that the form simply closes when no finish flow runs, as in the apprentice
    // test or with no shell workshop open.
    int result = platform::forms::mrOk;
    if (model::ScreenState == model::kScreenShellWorkshop &&
        model::GameMode != model::TGameMode::ApprenticeTest) {
        for (int32_t kind = 0; kind <= 3; ++kind) {
            if (WorkshopOfKind(kind) != nullptr) {
                // The loop ends at the lowest kind that is open, so the dialog appears at most
                // once.
                result = FinishShell(kind);
                break;
            }
        }
    }
    if (result == platform::forms::mrCancel) return;
    platform::forms::ProcessMessages();
    if (form != nullptr) form->close();
}

}  // namespace screens
