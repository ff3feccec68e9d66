#include "screens/shellworkshops/ShellSaveName.hpp"

#include "platform/core/Text.hpp"

namespace screens {

std::string ShellSaveName(std::string_view fileName) {
    const std::string_view stem = fileName.substr(0, fileName.find('.'));
    return platform::text::ToUtf8(
        platform::text::TruncateCp932(platform::text::ToCp932(stem), kShellNameMaxBytes));
}

}  // namespace screens
