// Reading whole files, writing them without ever leaving a half-written target, read-only checks.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/Fs.hpp"
#include "platform/core/FsTestHooks.hpp"

namespace platform::fs {
namespace stdfs = std::filesystem;

namespace {

std::atomic<bool> failBeforeRename{false};

// An open file descriptor, closed when it goes out of scope.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close (which may flush) succeeded.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// A temporary's name: the target's name + kTempMark + process id + "-" + counter + kTempEnd.
constexpr std::string_view kTempMark = ".~";
constexpr std::string_view kTempEnd = ".part";

// Reads the whole of `text` as a number.
template <typename Number>
bool ReadNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

// The process id in a temporary's name, or 0 when the name is not one of ours.
pid_t TempWriterOf(std::string_view fileName) {
    if (fileName.size() <= kTempEnd.size() || !fileName.ends_with(kTempEnd)) return 0;
    fileName.remove_suffix(kTempEnd.size());
    const size_t mark = fileName.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) return 0;
    const std::string_view stamp = fileName.substr(mark + kTempMark.size());
    const size_t dash = stamp.find('-');
    pid_t writer = 0;
    unsigned counter = 0;
    if (dash == std::string_view::npos || !ReadNumber(stamp.substr(0, dash), writer) ||
        !ReadNumber(stamp.substr(dash + 1), counter) || writer <= 0) {
        return 0;
    }
    return writer;
}

bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Creates a new file beside `target` with a name no one else uses; the umask applies as for
// any new file.
Fd CreateTempBeside(const stdfs::path& target, stdfs::path& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = target;
        tempPath += std::string(kTempMark) + std::to_string(::getpid()) + "-" +
                    std::to_string(counter++) + std::string(kTempEnd);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return Fd(fd);
    }
    return Fd(-1);
}

void SyncFolder(const stdfs::path& folder) {
    const Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());  // best effort: the rename is done either way
}

}  // namespace

void SetFailBeforeRenameForTest(bool fail) { failBeforeRename = fail; }

FileStamp StampOf(const stdfs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    constexpr int64_t kNsPerSecond = 1000000000;
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
            static_cast<uint64_t>(st.st_size),
            int64_t{st.st_mtim.tv_sec} * kNsPerSecond + st.st_mtim.tv_nsec,
            int64_t{st.st_ctim.tv_sec} * kNsPerSecond + st.st_ctim.tv_nsec};
}

std::optional<std::vector<uint8_t>> ReadFile(const stdfs::path& path) {
    const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return std::nullopt;
    std::vector<uint8_t> bytes;
    struct stat st {};
    if (::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;  // also a folder (EISDIR)
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

bool WriteFileAtomic(const stdfs::path& requested, std::span<const uint8_t> bytes) {
    std::error_code ec;
    // Through a symbolic link, replace the file it points to, not the link.
    stdfs::path target = requested;
    if (stdfs::is_symlink(requested, ec)) {
        target = stdfs::weakly_canonical(requested, ec);
        if (ec) return false;
    }
    if (IsReadOnly(target)) return false;  // a read-only file is never replaced

    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) return false;

    stdfs::path tempPath;
    Fd fd = CreateTempBeside(target, tempPath);
    if (!fd.valid()) return false;

    bool good = WriteAll(fd.get(), bytes);
    if (good && existed) good = ::fchmod(fd.get(), old.st_mode & 07777) == 0;
    if (good) good = ::fsync(fd.get()) == 0;
    good = fd.Close() && good;
    if (good && failBeforeRename) good = false;
    if (good) good = ::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!good) {
        ::unlink(tempPath.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

int RemoveUnfinishedWrites(const stdfs::path& folder) {
    int removed = 0;
    std::error_code ec;
    if (folder.empty()) return 0;
    for (stdfs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t writer = TempWriterOf(it->path().filename().string());
        std::error_code typeError;
        if (writer <= 0 || !stdfs::is_regular_file(it->symlink_status(typeError))) continue;
        if (writer != ::getpid() && ProcessRuns(writer)) continue;
        std::error_code removeError;
        if (stdfs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

bool IsReadOnly(const stdfs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    // access() says root may write anything; the owner-write bit is what the game means.
    if ((st.st_mode & S_IWUSR) == 0) return true;
    return ::access(path.c_str(), W_OK) != 0;
}

}  // namespace platform::fs
