/*
 * Runs a private Xvfb and takes screen dumps from it with xwd; both are started by Spawn and read
 * back over a pipe by ReadAll. The constructor waits for the display number, which DumpRoot later
 * passes to xwd. A failed start leaves display_ empty and error_ set, but a child that did start
 * stays in pid_, so the destructor still ends it.
 */
#include "XvfbServer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

namespace {

// Owns both ends; -1 marks an end that is closed or was never opened. O_CLOEXEC keeps the ends out
// of child processes except where Spawn passes one on.
struct Pipe {
    int read = -1, write = -1;
    Pipe() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) == 0) {
            read = fds[0];
            write = fds[1];
        }
    }
    ~Pipe() {
        if (read >= 0) close(read);
        if (write >= 0) close(write);
    }
    void CloseWrite() {
        if (write >= 0) close(write);
        write = -1;
    }
};

// Runs argv with stdout (and, when given, one extra descriptor kept open) redirected; returns
// the pid or -1.
pid_t Spawn(const std::vector<std::string>& args, int stdoutFd, int keepFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    // The descriptor Xvfb reports its display through becomes its descriptor 3.
    if (keepFd == 3) {
        // dup2 of 3 onto itself would leave close-on-exec set and the child would lose the
        // descriptor, so the flag is cleared instead.
        fcntl(keepFd, F_SETFD, 0);
    } else if (keepFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, keepFd, 3);
    }
    const int devnull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devnull >= 0) posix_spawn_file_actions_adddup2(&actions, devnull, STDERR_FILENO);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (devnull >= 0) close(devnull);
    return rc == 0 ? pid : -1;
}

// Reads until EOF or the deadline; false on timeout.
bool ReadAll(int fd, std::vector<uint8_t>& out, std::chrono::milliseconds limit,
             bool stopAtNewline = false) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::array<uint8_t, 65536> buffer;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        // A signal only restarts the loop, which works out the remaining time again, so
        // interruptions can't stretch the limit.
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;
        out.insert(out.end(), buffer.begin(), buffer.begin() + n);
        // A line is enough here: the writer need not close its end first.
        if (stopAtNewline && !out.empty() && out.back() == '\n') return true;
    }
}

}  // namespace

XvfbServer::XvfbServer(int32_t width, int32_t height) {
    Pipe ready;
    if (ready.read < 0) {
        error_ = "cannot make a pipe for Xvfb";
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_ =
        Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
              -1, ready.write);
    // Without this the parent's own write end would hold the pipe open, and an Xvfb that dies
    // early would cost the full 20 s instead of giving EOF at once.
    ready.CloseWrite();
    if (pid_ < 0) {
        error_ = "cannot start Xvfb (is the xvfb package installed?)";
        return;
    }
    std::vector<uint8_t> number;
    if (!ReadAll(ready.read, number, std::chrono::seconds(20), true) || number.empty()) {
        error_ = "Xvfb did not report a display within 20 s";
        return;
    }
    std::string n(number.begin(), number.end());
    while (!n.empty() && (n.back() == '\n' || n.back() == '\r')) n.pop_back();
    display_ = ":" + n;
}

XvfbServer::~XvfbServer() {
    // The guard matters: kill(-1) would signal every process this user may signal.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

std::optional<std::vector<uint8_t>> XvfbServer::DumpRoot() {
    Pipe out;
    const pid_t pid = Spawn({"xwd", "-root", "-silent", "-display", display_}, out.write, -1);
    out.CloseWrite();
    if (pid < 0) {
        error_ = "cannot run xwd (is the x11-apps package installed?)";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    // The pipe is drained before waitpid, since xwd blocks once the pipe is full and would never
    // exit.
    const bool complete = ReadAll(out.read, bytes, std::chrono::seconds(20));
    // After a timeout xwd may still be running, and waitpid below would hang on it.
    if (!complete) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error_ = "xwd failed on " + display_;
        return std::nullopt;
    }
    return bytes;
}
