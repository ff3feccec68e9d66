// The build's disc with some of its track files gone or unreadable: a folder whose files link to
// the drive's disc folder, chosen as the drive's disc while the object lives.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Fs.hpp"
#include "platform/media/CdAudio.hpp"

namespace lumivar_test {

class DiscWithout {
  public:
    // `missing` files are left out; `unreadable` ones hold bytes no decoder takes.
    DiscWithout(const std::string& name, const std::vector<std::string>& missing,
                const std::vector<std::string>& unreadable = {})
        : folder_(platform::fs::TempFolder() / "disc_without" / name) {
        namespace fs = std::filesystem;
        const fs::path source = platform::cdaudio::DiscFolder();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
            const std::string file = entry.path().filename().string();
            if (Holds(missing, file)) continue;
            if (Holds(unreadable, file)) {
                std::ofstream(folder_ / file) << "not a music track";
            } else if (entry.is_directory()) {
                fs::create_directory_symlink(entry.path(), folder_ / file);
            } else {
                fs::create_symlink(entry.path(), folder_ / file);
            }
        }
        platform::cdaudio::SetDiscFolder(folder_);
    }
    ~DiscWithout() {
        platform::cdaudio::SetDiscFolder(std::nullopt);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    DiscWithout(const DiscWithout&) = delete;
    DiscWithout& operator=(const DiscWithout&) = delete;

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

  private:
    static bool Holds(const std::vector<std::string>& names, const std::string& name) {
        for (const std::string& n : names)
            if (n == name) return true;
        return false;
    }

    std::filesystem::path folder_;
};

}  // namespace lumivar_test
