#include "screens/programmeworkshop/ProgramSave.hpp"

#include "model/assets/Asset.hpp"
#include "model/assets/CurrentNames.hpp"
#include "model/common/ModelFileWriter.hpp"
#include "model/programmes/Program.hpp"
#include "model/programmes/ProgramSoko.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Text.hpp"
#include "platform/forms/FileDialogs.hpp"
#include "screens/palettes/CurrentProgram.hpp"
#include "screens/shared/HubLink.hpp"

namespace screens {

std::string ProgramSaveName(std::string_view fileName) {
    const std::string_view stem = fileName.substr(0, fileName.find('.'));
    return platform::text::ToUtf8(
        platform::text::TruncateCp932(platform::text::ToCp932(stem), kProgramNameMaxBytes));
}

bool SaveProgramWork(THubLink& hub) {
    if (!CurrentProgram) return false;
    platform::forms::FileDialogRequest request;
    request.title = "プログラムの保存";
    request.initialFolder = model::FreeProgramFolder;
    request.filter = "プログラム ファイル|*.PRG";
    request.fileName =
        CurrentProgram->name.empty() ? model::NewProgramName() : CurrentProgram->name;
    hub.SetToolWindowsZOrder(false);
    const auto chosen = platform::forms::GetSaveFileName(hub.HubWindow(), request);
    hub.SetToolWindowsZOrder(true);
    if (!chosen) return false;
    // An empty name stores nothing: the programme stays in the workshop.
    const std::string name = ProgramSaveName(chosen->filename().string());
    if (name.empty() || !model::IsUsableName(name)) return false;
    const std::filesystem::path folder = model::RealFolder(chosen->parent_path());

    const auto target = model::PathIn(folder, name + ".PRG");
    std::error_code ec;
    const bool inWarehouse = model::ProgramSokoGlobal && model::ProgramSokoGlobal->NameExists(name);
    if (std::filesystem::exists(target, ec) || inWarehouse) {
        const auto answer = platform::dialog::MessageBox(
            name + "を上書きしますか？", "上書きの確認", platform::dialog::Buttons::YesNo,
            platform::dialog::Icon::Warning);
        if (answer != platform::dialog::Result::Yes) return false;
    }

    // The file is written first: a failed write leaves the programme in the workshop under its
    // own name, and the warehouses and their folders as they were.
    model::TProgram& programme = *CurrentProgram;
    const std::string oldName = programme.name;
    programme.name = name;
    programme.LoadMusicPicture();
    programme.SortByTime();
    programme.reserved =
        programme.entries.empty() || !programme.entries.back() ? 0 : programme.entries.back()->time;
    const model::WriteResult written = programme.SaveToFile(target);
    if (written != model::WriteResult::Written) {
        if (written == model::WriteResult::Failed) model::ShowCannotSave(target);
        programme.name = oldName;
        return false;
    }
    model::FreeProgramFolder = folder;
    if (model::ProgramSokoGlobal) model::ProgramSokoGlobal->ReplacedBy(name, target);

    if (!model::ProgramSokoGlobal)
        model::ProgramSokoGlobal = std::make_unique<model::TProgramSoko>();
    CurrentProgram.reset();
    if (model::Asset && model::Asset->warehouse) {
        model::Asset->warehouse->Save(model::FreeWarehouseFolder);
    }
    return true;
}

}  // namespace screens
