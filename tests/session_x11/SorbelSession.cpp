/*
 * Builds a complete desktop for one run and takes it down again. The constructor only prepares
 * empty folders; Start then brings up the X server, the driver, the window manager and the program
 * in that order, since each needs the one before. The first step to fail ends Start with its
 * reason as text, and whatever is already running stays owned by the members until the destructor
 * resets them.
 */
#include "tests/session_x11/SorbelSession.hpp"

#include "tests/session_x11/ProgramCopy.hpp"

namespace session {

namespace fs = std::filesystem;

SorbelSession::SorbelSession(fs::path folder)
    : folder_(std::move(folder)), program_(folder_ / "Lumivar") {
    // Files from an earlier run would otherwise pass for work saved in this one.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "home");
    // Qt keeps its runtime files in a folder only its user may enter.
    fs::create_directories(folder_ / "runtime");
    // Replacing the mode drops any group and other rights that the umask left on the new folder.
    fs::permissions(folder_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
}

SorbelSession::~SorbelSession() {
    // The program first, while its display is still there.
    sorbel_.reset();
    driver_.reset();
    windowManager_.reset();
    xvfb_.reset();
}

std::string SorbelSession::Start(const fs::path& sharedProgramFolder) {
    std::error_code ec;
    // With the error code, a missing folder leads to the returned message instead of an exception.
    if (!fs::is_regular_file(sharedProgramFolder / "Sorbel", ec))
        return "no Sorbel in " + sharedProgramFolder.string();
    MakeProgramCopy(sharedProgramFolder, program_);

    xvfb_ = std::make_unique<XvfbServer>(kScreenWidth, kScreenHeight);
    if (!xvfb_->ok()) return xvfb_->error();
    const std::string display = "DISPLAY=" + xvfb_->display();
    // Opened before the window manager starts, because the driver is what watches for it to take
    // the screen.
    driver_ = std::make_unique<XDriver>(xvfb_->display());
    if (!driver_->ok()) return "cannot open " + xvfb_->display() + " with XTest";

    windowManager_ =
        std::make_unique<ChildProcess>(std::vector<std::string>{"openbox"},
                                       std::vector<std::string>{display}, folder_ / "openbox.log");
    if (!windowManager_->Started()) return "cannot start openbox (is the package installed?)";
    // A window manager that has taken the screen names itself on the root window.
    if (!XDriver::Until([&] { return !driver_->WindowManagerName().empty(); },
                        std::chrono::seconds(20)))
        return "openbox did not take the screen within 20 s";

    sorbel_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{(program_ / "Sorbel").string(), "by", "VIZODI"},
        std::vector<std::string>{
            display, "LUMIVAR_HEADLESS=0", "QT_QPA_PLATFORM=xcb", "SDL_VIDEODRIVER=x11",
            "SDL_AUDIODRIVER=dummy", "LUMIVAR_PROGRAM_DIR=" + program_.string(),
            "LUMIVAR_HOME=" + (folder_ / "home").string(),
            "XDG_RUNTIME_DIR=" + (folder_ / "runtime").string(), "ASAN_OPTIONS=detect_leaks=0",
            "LUMIVAR_VIRTUAL_CLOCK", "LUMIVAR_INPUT_SCRIPT", "LUMIVAR_CAPTURE", "LUMIVAR_TRACE"},
        SorbelLog());
    if (!sorbel_->Started()) return "cannot start " + (program_ / "Sorbel").string();
    // Empty means that the process was started, not that a window is up; callers wait for that
    // themselves.
    return {};
}

}  // namespace session
