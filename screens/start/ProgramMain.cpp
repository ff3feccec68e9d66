#include "screens/start/ProgramMain.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "model/assets/Asset.hpp"
#include "model/bridge/EngineBridge.hpp"
#include "model/common/CommonUtilities.hpp"
#include "model/common/DeleteFilesByExt.hpp"
#include "model/common/MainRandom.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/pictures/KappaBitmap.hpp"
#include "model/setpiece/SetPieceInstall.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Mutex.hpp"
#include "platform/forms/Application.hpp"
#include "platform/forms/ModalForm.hpp"
#include "platform/media/DisplaySystem.hpp"
#include "screens/hub/HubForm.hpp"
#include "screens/shared/ProgramDragView.hpp"
#include "screens/shared/SettingsDialog.hpp"
#include "screens/shared/StarImageWindow.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/start/UserNameFilter.hpp"
#include "screens/start/UserNameForm.hpp"

namespace screens {

bool HasSkipOpeningMarker(std::string_view commandLine) {
    return commandLine.find(kSkipOpeningMarker) != std::string_view::npos;
}

void CleanUpLeftovers() {
    // A save killed half-way leaves its temporary file beside the file it was to replace.
    for (const auto& folder : model::OwnFileFolders())
        (void)platform::fs::RemoveUnfinishedWrites(folder);
    if (!model::FreeWarehouseFolder.empty())
        model::DeleteFilesByExt(model::FreeWarehouseFolder, ".sk~");
    model::DeleteFilesByExt(model::GetTempDir(), ".sk~");
    if (!model::FreeProgramFolder.empty())
        model::DeleteFilesByExt(model::FreeProgramFolder, ".sk~");
    if (!model::ExeFolder.empty()) model::DeleteFilesByExt(model::ProgramFilePath("data"), ".tmp");
}

namespace {

// Asks for the user's name; empty when the player cancelled or closed the form.
std::string AskUserName(const ProgramHooks& hooks) {
    TFormJ0 form;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        form.move(area.center() - QPoint(form.width() / 2, form.height() / 2));
    }
    const int result = hooks.showNameForm ? hooks.showNameForm(form) : form.ShowModal();
    if (result != platform::forms::mrOk) return {};
    // The filter runs once more on what the form hands over.
    std::string name = form.UserNameText();
    int caret = 0;
    FilterUserNameUtf8(name, caret);
    return name;
}

// The program's own state at the end of a run, so a second run in one process starts clean.
void ResetProgramState() {
    model::HeldStar.reset();
    model::SetWorkTama(nullptr);
    ResetWorkshopState();
    model::SetGameMode(model::TGameMode::Unloaded);
    model::SetSoundEffectsSwitch({});
}

}  // namespace

int RunProgram(std::string_view commandLine, const ProgramHooks& hooks) {
    auto mutex = platform::mutex::NamedMutex::Acquire("vsorb");
    if (!mutex.owned()) {
        platform::dialog::MessageBox("「Zentora Series Lumivar」はすでに起動しています。", "",
                                     platform::dialog::Buttons::Ok,
                                     platform::dialog::Icon::Warning);
        return 0;
    }
    QApplication::setApplicationName(QStringLiteral("Lumivar"));
    const bool skipOpening = HasSkipOpeningMarker(commandLine);

    if (!model::SetupDataFolders()) {
        platform::dialog::MessageBox("データフォルダを作成できません。", "Lumivar",
                                     platform::dialog::Buttons::Ok, platform::dialog::Icon::Error);
        return 1;
    }
    // The set pieces of every show are written through the set-piece model.
    model::InstallSetPieceModel();
    if (!skipOpening) (void)model::bridge::RunOpening();
    model::LoadSoundEffects();
    model::LoadKappaBitmap();

    const auto finish = [] {
        model::FreeSoundEffects();
        model::FreeKappaBitmap();
    };
    model::UserName = AskUserName(hooks);
    if (model::UserName.empty() || !model::SetupUserFolders()) {
        finish();
        model::UserName.clear();
        return 0;
    }

    model::MainRandom::Randomize();
    auto asset = std::make_unique<model::TAsset>();
    model::SetSoundEffectsSwitch(
        [] { return model::Asset == nullptr || model::Asset->userRecord.soundEffects != 0; });
    ApplyShowQualities();
    model::SetGameMode(model::TGameMode::Free);
    const platform::fs::ScopedCurrentDirectory inProgram(model::ExeFolder);
    {
        const ProgramDragView dragView;
        auto* assetObject = asset.get();
        auto hub = std::make_unique<TFormFree>(std::move(asset));
        hub->setAttribute(Qt::WA_DeleteOnClose, false);
        Form7 = new TForm7(hub.get());
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            hub->move(area.center() -
                      QPoint(hub->frameGeometry().width() / 2, hub->frameGeometry().height() / 2));
        }
        assetObject->LoadForMode();
        NextStarId = 0;
        CleanUpLeftovers();
        hub->show();
        if (hooks.runHub) {
            hooks.runHub(*hub);
        } else {
            QApplication::exec();
        }
    }
    CleanUpLeftovers();
    finish();
    ResetProgramState();
    return 0;
}

int ProgramMain(int argc, char** argv) {
    QApplication app(argc, argv);
    // Every show opens its window without starting the display system again.
    const platform::display::DisplaySystemHold displaySystem;
    (void)platform::forms::InstallJapaneseTranslations();
    platform::forms::InstallDialogBackend();
    platform::forms::InstallHostPump();
    std::string commandLine;
    for (int i = 0; i < argc; ++i) {
        if (i > 0) commandLine += ' ';
        commandLine += argv[i];
    }
    const int code = RunProgram(commandLine);
    platform::forms::RemoveHostPump();
    return code;
}

}  // namespace screens
