/*
 * Applies the shared save-name rule with the shells' own byte limit.
 */
#include "screens/shellworkshops/ShellSaveName.hpp"

#include "screens/shared/SaveName.hpp"

namespace screens {

std::string ShellSaveName(std::string_view fileName) {
    return SaveNameOf(fileName, kShellNameMaxBytes);
}

}  // namespace screens
