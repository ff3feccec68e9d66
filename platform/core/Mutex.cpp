#include "platform/core/Mutex.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "platform/core/Fs.hpp"

namespace platform::mutex {
namespace {

// Letters, digits, '-' and '_' stay; every other byte becomes %XX, so distinct names give
// distinct files and no name can leave the lock folder. Very long names are cut and keep a
// hash of the whole name, to stay within a file name's 255 bytes.
std::string LockFileName(std::string_view name) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : name) {
        const auto byte = static_cast<uint8_t>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= '0' && byte <= '9') || byte == '-' || byte == '_') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0xF];
        }
    }
    constexpr size_t kMaxEncoded = 200;
    if (encoded.size() > kMaxEncoded) {
        uint64_t hash = 14695981039346656037ull;  // FNV-1a, stable across runs and builds
        for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
        encoded.resize(kMaxEncoded);
        encoded += '~';
        for (int shift = 60; shift >= 0; shift -= 4) encoded += hex[(hash >> shift) & 0xF];
    }
    return encoded + ".lock";
}

}  // namespace

NamedMutex::~NamedMutex() { Release(); }

NamedMutex::NamedMutex(NamedMutex&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      owned_(std::exchange(other.owned_, false)),
      alreadyHeld_(std::exchange(other.alreadyHeld_, false)) {}

NamedMutex& NamedMutex::operator=(NamedMutex&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        owned_ = std::exchange(other.owned_, false);
        alreadyHeld_ = std::exchange(other.alreadyHeld_, false);
    }
    return *this;
}

NamedMutex NamedMutex::Acquire(std::string_view name) {
    NamedMutex mutex;
    if (name.empty()) {  // an unnamed mutex is nobody else's
        mutex.owned_ = true;
        return mutex;
    }
    const std::filesystem::path folder = fs::HomeFolder() / "locks";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / LockFileName(name);
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return mutex;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        mutex.alreadyHeld_ = (errno == EWOULDBLOCK);
        ::close(fd);
        return mutex;
    }
    mutex.fd_ = fd;
    mutex.owned_ = true;
    return mutex;
}

void NamedMutex::Release() {
    // The lock file stays: removing it could let a second holder lock a new file while a third
    // still waits on the old one.
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    owned_ = false;
    alreadyHeld_ = false;
}

}  // namespace platform::mutex
