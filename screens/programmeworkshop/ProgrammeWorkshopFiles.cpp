#include "screens/programmeworkshop/ProgrammeWorkshopFiles.hpp"

#include "model/user/UserFolders.hpp"
#include "platform/core/Fs.hpp"

namespace screens {

std::filesystem::path ProgramPicture(const std::string& file) {
    const auto program = model::ExeFolder.empty() ? platform::fs::ProgramFolder() : model::ExeFolder;
    return model::PathIn(program, "Data\\Bmp\\Program\\" + file);
}

}  // namespace screens
