#include "fuzz/entries/FuzzScratch.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "fuzz/entries/FuzzEntries.hpp"
#include "model/common/MainRandom.hpp"
#include "model/setpiece/SetPieceInstall.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Text.hpp"

namespace fuzz {
namespace stdfs = std::filesystem;

namespace {

std::filesystem::path& Scratch() {
    static std::filesystem::path folder;
    return folder;
}

void SetDefault(const char* name, const char* value) { ::setenv(name, value, 0); }

// A private home for a process that was not given one: a fresh folder under the temporary
// folder, so two fuzzers never share their scratch files.
void EnsureHome() {
    const char* home = std::getenv("LUMIVAR_HOME");
    if (home != nullptr && *home != '\0') return;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/lumivar-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) ::setenv("LUMIVAR_HOME", pattern.c_str(), 1);
}

}  // namespace

void Prepare() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    SetDefault("LUMIVAR_HEADLESS", "1");
    SetDefault("SDL_VIDEODRIVER", "offscreen");
    SetDefault("SDL_AUDIODRIVER", "dummy");
    SetDefault("QT_QPA_PLATFORM", "offscreen");
#ifdef LUMIVAR_FUZZ_PROGRAM_DIR
    // Where Crateon.so and Tintor2D.so are found when the run script did not say.
    SetDefault("LUMIVAR_PROGRAM_DIR", LUMIVAR_FUZZ_PROGRAM_DIR);
#endif
    EnsureHome();

    const stdfs::path home = platform::fs::HomeFolder();
    Scratch() = home / "fuzz";
    std::error_code ec;
    stdfs::create_directories(Scratch(), ec);

    // The model's folders in a program folder of our own, and a user to own the files. Its
    // pictures, palettes and default stars are those of the real program folder, linked (only
    // read: the entries never write below them).
    const stdfs::path program = home / "program";
    stdfs::create_directories(program, ec);
    for (const char* shared : {"data", "sys", "Default"}) {
        const stdfs::path real = platform::fs::ProgramFolder() / shared;
        if (stdfs::exists(real, ec) &&
            !stdfs::exists(stdfs::symlink_status(program / shared, ec))) {
            stdfs::create_directory_symlink(real, program / shared, ec);
        }
    }
    model::ResetUserFolders();
    (void)model::SetupDataFolders(program);
    model::UserName = "fuzz";
    (void)model::SetupUserFolders();
    model::SetGameMode(model::TGameMode::Free);
    model::InstallSetPieceModel();
    platform::dialog::ClearRecordedForTest();
}

const stdfs::path& ScratchFolder() { return Scratch(); }

stdfs::path WriteScratch(std::string_view name, std::span<const uint8_t> data) {
    const stdfs::path path = Scratch() / stdfs::path(std::string(name));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return path;
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return path;
}

std::string Cp932Path(const stdfs::path& path) { return platform::text::ToCp932(path.string()); }

void RemoveFolderContents(const stdfs::path& folder) {
    std::error_code ec;
    for (stdfs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        stdfs::remove_all(it->path(), ignored);
    }
}

InputScope::InputScope() { model::MainRandom::SetSeed(1); }

InputScope::~InputScope() {
    platform::dialog::ClearRecordedForTest();
    std::error_code ec;
    stdfs::remove(platform::fs::HomeFolder() / "dialogs.log", ec);
}

}  // namespace fuzz
