/*
 * Builds a default name from a base word and a number, counting up until the caller's test no
 * longer refuses it. The count of existing items only sets the start: with 3 items the search
 * begins at 4, and gives 5 if 4 is taken.
 */
#include "model/assets/NewNames.hpp"

#include <limits>
#include <system_error>

#include "model/user/UserFolders.hpp"

namespace model {
namespace {

// base + n for the first n from `first` up that `taken` refuses; a caller's test that refuses
// every name ends at the largest number.
std::string FirstFreeName(const std::string& base, int64_t first, const NameTaken& taken) {
    // 64 bits keep the start from overflowing: a count of 2147483647 gives 2147483648, where the
    // limit below stops the search at once.
    int64_t n = first;
    std::string name = base + std::to_string(n);
    while (taken && taken(name) && n < std::numeric_limits<int32_t>::max()) {
        ++n;
        name = base + std::to_string(n);
    }
    return name;
}

bool EntryExists(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    // With the error code a failed check does not throw; it counts as no such file, and the name
    // stays free.
    return std::filesystem::exists(PathIn(folder, name), ec);
}

}  // namespace

std::string TamaNameBase(int32_t type) {
    switch (type) {
        case 0:
            return "割物花火";
        case 1:
            return "ポカ物花火";
        case 2:
            return "型物花火";
        case 3:
            return "打出物花火";
        case 5:
            return "仕掛花火";
        default:
            return "花火";
    }
}

std::string NewTamaName(int32_t type, int32_t countOfType, const NameTaken& taken) {
    return FirstFreeName(TamaNameBase(type), int64_t{countOfType} + 1, taken);
}

std::string NewProgramName(int32_t programCount, const NameTaken& nameUsed,
                           const std::filesystem::path& programFolder) {
    const NameTaken taken = [&](const std::string& name) {
        if (nameUsed && nameUsed(name)) return true;
        if (programFolder.empty()) return false;
        return EntryExists(programFolder, name) || EntryExists(programFolder, name + ".prg");
    };
    return FirstFreeName("プログラム", int64_t{programCount} + 1, taken);
}

std::string NewProgramName(int32_t programCount, const NameTaken& nameUsed) {
    return NewProgramName(programCount, nameUsed, GameProgramFolder);
}

}  // namespace model
