// The program folder and the Windows-style paths below it and below other folders.
#pragma once

#include <filesystem>
#include <string_view>

namespace model {

// The program folder as SetupDataFolders (UserFolders.hpp) set it; empty before that.
extern std::filesystem::path ExeFolder;

// A Windows-style relative path ("DATA\\BMP\\x.bmp", UTF-8) below `folder`, its components
// matched case-insensitively against the disk.
[[nodiscard]] std::filesystem::path PathIn(const std::filesystem::path& folder,
                                           std::string_view windowsPathUtf8);

// The program folder: ExeFolder once SetupDataFolders has set it, the platform's program folder
// before that.
[[nodiscard]] std::filesystem::path ProgramFolder();
// A Windows-style relative path ("data\bmp\anime\w_stnd_1.bmp", UTF-8) below ProgramFolder().
[[nodiscard]] std::filesystem::path ProgramFilePath(std::string_view windowsPathUtf8);
// A picture of the parts folder "DATA\BMP\Buhin\" below ProgramFolder(), by its file name.
[[nodiscard]] std::filesystem::path PartsPicturePath(std::string_view fileNameUtf8);

}  // namespace model
