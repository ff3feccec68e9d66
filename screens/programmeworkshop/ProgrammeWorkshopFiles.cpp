/*
 * Prefixes the given name with a fixed relative folder and lets model::ProgramFilePath resolve it.
 */
#include "screens/programmeworkshop/ProgrammeWorkshopFiles.hpp"

#include "model/user/UserFolders.hpp"

namespace screens {

std::filesystem::path ProgramPicture(const std::string& file) {
    return model::ProgramFilePath("Data\\Bmp\\Program\\" + file);
}

}  // namespace screens
