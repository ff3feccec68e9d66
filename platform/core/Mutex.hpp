// The named mutex: one lock file per name, HomeFolder()/locks/<name>.lock, held with flock. The
// kernel drops the lock when the process ends in any way, so a crash never leaves it held.
#pragma once

#include <string_view>

namespace platform::mutex {

class NamedMutex {
  public:
    NamedMutex() = default;
    ~NamedMutex();
    NamedMutex(NamedMutex&& other) noexcept;
    NamedMutex& operator=(NamedMutex&& other) noexcept;
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    // Never blocks. Names are case-sensitive; any name is safe (it is encoded into a file name).
    // An empty name makes a private mutex that is always owned.
    [[nodiscard]] static NamedMutex Acquire(std::string_view name);

    // This object holds the mutex.
    [[nodiscard]] bool owned() const { return owned_; }
    // Another holder (another process, or another NamedMutex of this one) has it.
    [[nodiscard]] bool alreadyHeld() const { return alreadyHeld_; }

    // Gives the mutex up early; the destructor does the same.
    void Release();

  private:
    int fd_ = -1;
    bool owned_ = false;
    bool alreadyHeld_ = false;
};

}  // namespace platform::mutex
