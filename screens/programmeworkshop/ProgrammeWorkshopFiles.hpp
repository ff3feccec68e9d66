// Where the programme workshop's pictures lie: "Data\Bmp\Program\" in the program folder.
#pragma once

#include <filesystem>
#include <string>

namespace screens {

[[nodiscard]] std::filesystem::path ProgramPicture(const std::string& file);

}  // namespace screens
