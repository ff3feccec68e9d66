#include "screens/programmeworkshop/ProgramSave.hpp"

#include "model/assets/Asset.hpp"
#include "model/assets/CurrentNames.hpp"
#include "model/common/ModelFileWriter.hpp"
#include "model/programmes/Program.hpp"
#include "model/programmes/ProgramSoko.hpp"
#include "model/shells/SorbelSoko.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/forms/FileDialogs.hpp"
#include "screens/palettes/CurrentProgram.hpp"
#include "screens/shared/HubLink.hpp"
#include "screens/shared/SaveName.hpp"

namespace screens {

std::string ProgramSaveName(std::string_view fileName) {
    return SaveNameOf(fileName, kProgramNameMaxBytes);
}

bool SaveProgramWork(THubLink& hub) {
    if (!CurrentProgram) return false;
    platform::forms::FileDialogRequest request;
    request.title = "プログラムの保存";
    request.initialFolder = model::FreeProgramFolder;
    request.filter = "プログラム ファイル|*.PRG";
    request.fileName =
        CurrentProgram->name.empty() ? model::NewProgramName() : CurrentProgram->name;
    // A name longer than a programme keeps is said before anything is written; the player may
    // go back to the dialog and choose another.
    std::string name;
    const auto chosen =
        AskSaveName(request, HubSaveDialog(hub), TypedStemOf, kProgramNameMaxBytes, name);
    if (!chosen) return false;
    // An empty name stores nothing: the programme stays in the workshop.
    if (name.empty() || !model::IsUsableName(name)) return false;
    const std::filesystem::path folder = model::RealFolder(chosen->parent_path());

    // Only a file of that name in the chosen folder is written over, and only when the player
    // says so; files of that programme name elsewhere are other programmes and stay.
    const auto target = model::PathIn(folder, name + ".PRG");
    std::error_code ec;
    if (!AgreeToReplace(name, target, std::filesystem::exists(target, ec))) return false;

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
        // ReadOnly and Refused told the player already.
        if (written == model::WriteResult::Failed) model::ShowCannotSave(target);
        programme.name = oldName;
        return false;
    }
    model::FreeProgramFolder = folder;
    if (model::ProgramSokoGlobal) model::ProgramSokoGlobal->ReplacedBy(name);

    if (!model::ProgramSokoGlobal)
        model::ProgramSokoGlobal = std::make_unique<model::TProgramSoko>();
    CurrentProgram.reset();
    if (model::Asset && model::Asset->warehouse) {
        model::Asset->warehouse->Save(model::FreeWarehouseFolder);
    }
    return true;
}

}  // namespace screens
