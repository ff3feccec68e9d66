/*
 * Turns a Windows library name into a shared object from the program folder and looks up what it
 * exports. Load derives the file name, finds the file and wraps the dlopen handle; a failure at
 * any of these steps gives an empty Library. Ordinal resolves its table and the listed names
 * through Symbol, so both lookups accept the same exports. A Library owns its handle: a move
 * empties the source, and Unload closes it.
 */
#include "platform/core/Library.hpp"

#include <dlfcn.h>
#include <link.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "platform/core/Fs.hpp"
#include "platform/core/Ordinals.hpp"
#include "platform/core/Text.hpp"

namespace platform::library {
namespace {

// "Gradex.dll" → "Gradex.so", "Gradex" → "Gradex.so"; empty when the name is no bare file name.
std::string SharedObjectName(std::string_view windowsName) {
    if (windowsName.empty() || windowsName.find_first_of("/\\") != std::string_view::npos ||
        windowsName.find('\0') != std::string_view::npos)
        return {};
    constexpr std::string_view dll = ".dll";
    // A bare ".dll" is not longer than the extension, so it stays and gives ".dll.so"; "A.DLL" is
    // cut to "A" and gives "A.so".
    if (windowsName.size() > dll.size() &&
        text::EqualsNoCaseUtf8(windowsName.substr(windowsName.size() - dll.size()), dll))
        windowsName.remove_suffix(dll.size());
    // Tested after the cut, because "..dll" has only now become ".".
    if (windowsName == "." || windowsName == "..") return {};
    return std::string(windowsName) + ".so";
}

// The file in `folder` named `name`, its spelling matched case-insensitively as Windows would.
std::filesystem::path FindInFolder(const std::filesystem::path& folder, const std::string& name) {
    std::error_code error;
    const std::filesystem::path exact = folder / name;
    if (std::filesystem::is_regular_file(exact, error)) return exact;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (text::EqualsNoCaseUtf8(it->path().filename().string(), name) &&
            it->is_regular_file(error))
            return it->path();
    }
    return {};
}

// The object a handle stands for, to tell its own exports from those of its dependencies.
const link_map* LinkMapOf(void* handle) {
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0) return nullptr;
    return map;
}

}  // namespace

Library::~Library() { Unload(); }

Library::Library(Library&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Library& Library::operator=(Library&& other) noexcept {
    // Without this test a self-move would close the library it is meant to keep.
    if (this != &other) {
        Unload();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Library Library::Load(std::string_view windowsName) {
    const std::string name = SharedObjectName(windowsName);
    if (name.empty()) return Library();
    const std::filesystem::path file = FindInFolder(fs::ProgramFolder(), name);
    if (file.empty()) return Library();
    // RTLD_NOW makes an unresolved function fail here instead of at its first call; RTLD_LOCAL
    // keeps the exports from resolving symbols of libraries loaded later.
    return Library(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
}

void* Library::Symbol(const char* name) const {
    if (handle_ == nullptr || name == nullptr) return nullptr;
    void* address = dlsym(handle_, name);
    if (address == nullptr) return nullptr;
    // dlsym also searches the libraries this one depends on; GetProcAddress does not.
    Dl_info info{};
    link_map* owner = nullptr;
    if (dladdr1(address, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0 ||
        owner != LinkMapOf(handle_))
        return nullptr;
    return address;
}

void* Library::Ordinal(int ordinal) const {
    const auto* table = static_cast<const OrdinalEntry*>(Symbol(kOrdinalTableSymbol));
    const auto* count = static_cast<const int32_t*>(Symbol(kOrdinalCountSymbol));
    if (table == nullptr || count == nullptr) return nullptr;
    for (int32_t i = 0; i < *count; ++i) {
        // The first usable entry for the ordinal decides, even when its name then resolves to
        // null.
        if (table[i].ordinal == ordinal && table[i].name != nullptr) return Symbol(table[i].name);
    }
    return nullptr;
}

void Library::Unload() {
    // Addresses obtained from Symbol or Ordinal must not be used after this.
    if (handle_ != nullptr) dlclose(std::exchange(handle_, nullptr));
}

}  // namespace platform::library
