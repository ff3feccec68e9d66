// A program the session starts beside itself (the window manager, the game), its output kept in
// a log file, stopped when the object goes away.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace session {

class ChildProcess {
  public:
    // Runs `args` (the first found on PATH when it has no slash) with the calling environment
    // changed by `extraEnv` ("NAME=value" sets a variable, a bare "NAME" removes it); stdout and
    // stderr go to `log`.
    ChildProcess(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                 const std::filesystem::path& log);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] bool Started() const { return pid_ > 0; }
    // Still running; false once it has ended (its status is then in ExitDescription()).
    [[nodiscard]] bool Running();
    [[nodiscard]] const std::string& ExitDescription() const { return exit_; }
    // SIGTERM, and SIGKILL when it has not ended a few seconds later.
    void Stop();

  private:
    pid_t pid_ = -1;
    std::string exit_;
};

}  // namespace session
