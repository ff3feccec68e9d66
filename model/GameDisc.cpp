#include <system_error>

#include "model/CommonUtilities.hpp"
#include "platform/core/Fs.hpp"

namespace model {

bool IsGameDiscPresent() {
    // The disc folder beside the program stands for the CD-ROM drives.
    const std::filesystem::path marker =
        platform::fs::Resolve("disc\\SorbelDx.1", platform::fs::ProgramFolder());
    std::error_code ec;
    return std::filesystem::is_regular_file(marker, ec);
}

}  // namespace model
