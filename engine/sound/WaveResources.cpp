/*
 * Turns a library's file name into a folder under a base path and serves sounds from it as whole
 * files. Load strips the extension, checks and resolves the name, and hands out a ResourceFolder
 * only when the directory exists. FindWave makes the same name check for the resource and reads
 * the file anew on each call, so nothing is cached here. A refused name, missing folder or missing
 * file gives nullopt.
 */
#include "engine/sound/WaveResources.hpp"

#include <string>
#include <system_error>

#include "platform/core/Fs.hpp"
#include "platform/core/Text.hpp"

namespace engine {
namespace {

// "tidebank1.dll" → "tidebank1"; empty when the name cannot be one folder name.
std::string FolderName(std::string_view windowsName) {
    constexpr std::string_view dll = ".dll";
    // The strict comparison leaves a bare ".dll" whole (4 > 4 is false) and keeps the substr start
    // from wrapping round for shorter names.
    if (windowsName.size() > dll.size() &&
        platform::text::EqualsNoCaseUtf8(windowsName.substr(windowsName.size() - dll.size()), dll))
        windowsName.remove_suffix(dll.size());
    if (!platform::fs::IsNameUsableAsPath(windowsName)) return {};
    return std::string(windowsName);
}

}  // namespace

std::optional<ResourceFolder> ResourceFolder::Load(std::string_view windowsName) {
    return Load(windowsName, platform::fs::ProgramFolder());
}

std::optional<ResourceFolder> ResourceFolder::Load(std::string_view windowsName,
                                                   const std::filesystem::path& base) {
    const std::string name = FolderName(windowsName);
    if (name.empty()) return std::nullopt;
    std::filesystem::path folder = platform::fs::Resolve(name, base);
    std::error_code error;
    // With the error_code overload, a failed query counts as no directory instead of throwing.
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    return ResourceFolder(std::move(folder));
}

std::optional<std::vector<uint8_t>> ResourceFolder::FindWave(std::string_view name) const {
    if (!platform::fs::IsNameUsableAsPath(name)) return std::nullopt;
    const std::filesystem::path file = platform::fs::Resolve(std::string(name) + ".wav", folder_);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return platform::fs::ReadFile(file);
}

}  // namespace engine
