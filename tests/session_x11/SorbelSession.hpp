// One player's session of the main program on a screen of its own: a private Xvfb, the openbox
// window manager, and Sorbel started from a private copy of the program folder on that display,
// with real time and real windows (no headless drivers, message boxes on screen).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/display_x11/XvfbServer.hpp"
#include "tests/session_x11/ChildProcess.hpp"
#include "tests/session_x11/XDriver.hpp"

namespace session {

class SorbelSession {
  public:
    static constexpr int kScreenWidth = 1280;
    static constexpr int kScreenHeight = 1024;

    // `folder` is emptied and holds the program copy, the program's home and the logs.
    explicit SorbelSession(std::filesystem::path folder);
    ~SorbelSession();
    SorbelSession(const SorbelSession&) = delete;
    SorbelSession& operator=(const SorbelSession&) = delete;

    // Starts everything; an empty string when it did, else why not.
    [[nodiscard]] std::string Start(const std::filesystem::path& sharedProgramFolder);

    // The player's hands on the display, once Start has opened it.
    [[nodiscard]] bool HasDisplay() const { return driver_ && driver_->ok(); }
    [[nodiscard]] XDriver& X() { return *driver_; }
    [[nodiscard]] bool SorbelRunning() { return sorbel_ && sorbel_->Running(); }
    [[nodiscard]] std::string SorbelExit() const {
        return sorbel_ ? sorbel_->ExitDescription() : "";
    }
    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }
    // The program folder the session plays in, and its players' data.
    [[nodiscard]] const std::filesystem::path& Program() const { return program_; }
    [[nodiscard]] std::filesystem::path UserData() const { return program_ / "UserData"; }
    [[nodiscard]] std::filesystem::path SorbelLog() const { return folder_ / "sorbel.log"; }

  private:
    std::filesystem::path folder_;
    std::filesystem::path program_;
    std::unique_ptr<XvfbServer> xvfb_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::unique_ptr<ChildProcess> sorbel_;
    std::unique_ptr<XDriver> driver_;
};

}  // namespace session
