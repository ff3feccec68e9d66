/*
 * Turns Windows-style UTF-8 paths into paths on disk. PathIn converts the text to code page 932
 * before resolving it, and the other path builders end there. The base folder is chosen anew on
 * each call, so a path built before ExeFolder is set can differ from a later one.
 */
#include "model/common/ProgramFolder.hpp"

#include <string>

#include "platform/core/Fs.hpp"
#include "platform/core/Text.hpp"

namespace model {
namespace stdfs = std::filesystem;

stdfs::path ExeFolder;

stdfs::path PathIn(const stdfs::path& folder, std::string_view windowsPathUtf8) {
    return platform::fs::Resolve(platform::text::ToCp932(windowsPathUtf8), folder);
}

stdfs::path ProgramFolder() {
    return ExeFolder.empty() ? platform::fs::ProgramFolder() : ExeFolder;
}

stdfs::path ProgramFilePath(std::string_view windowsPathUtf8) {
    return PathIn(ProgramFolder(), windowsPathUtf8);
}

stdfs::path PartsPicturePath(std::string_view fileNameUtf8) {
    return ProgramFilePath("DATA\\BMP\\Buhin\\" + std::string(fileNameUtf8));
}

}  // namespace model
