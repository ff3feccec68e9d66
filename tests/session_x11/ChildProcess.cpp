/*
 * Starts a program with its output appended to a log file, and ends it on request or when the
 * object is destroyed. pid_ holds the state: above 0 for a child not yet reaped, -1 for none.
 * Running polls and reaps, Stop builds on it, and whichever sees the end stores the exit text and
 * clears pid_, so a reaped pid is not signalled again.
 */
#include "tests/session_x11/ChildProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace session {

namespace {

std::string Describe(int status) {
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
    return "stopped";
}

// The name of "NAME=value" (or of a bare "NAME").
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// The calling environment with `extra` set over it: "NAME=value" sets, a bare "NAME" removes.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        // An entry named in extra is left out here whether it is to be set or removed; the loop
        // below adds back those with a value. A=0 and B=2 changed by A=1 and a bare B become A=1.
        for (const std::string& x : extra) replaced = replaced || NameOf(x) == NameOf(entry);
        if (!replaced) env.push_back(entry);
    }
    for (const std::string& x : extra)
        if (x.find('=') != std::string::npos) env.push_back(x);
    return env;
}

// The pointers lead into the strings themselves, which must outlive them unchanged. The closing
// null marks the end of the list for the spawn call.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args,
                           const std::vector<std::string>& extraEnv,
                           const std::filesystem::path& log) {
    std::vector<std::string> argStrings = args;
    std::vector<std::string> envStrings = Environment(extraEnv);
    const std::vector<char*> argv = Pointers(argStrings);
    const std::vector<char*> envp = Pointers(envStrings);
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out >= 0) {
        posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out, STDERR_FILENO);
    }
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    if (out >= 0) close(out);
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    // With WNOHANG the result is 0 while the child still runs.
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    exit_ = Describe(status);
    pid_ = -1;
    return false;
}

void ChildProcess::Stop() {
    if (!Running()) return;
    kill(pid_, SIGTERM);
    // Waits up to 100 times 50 ms, five seconds, and stops early once the child has ended.
    for (int i = 0; i < 100 && Running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!Running()) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    exit_ = Describe(status);
    pid_ = -1;
}

}  // namespace session
