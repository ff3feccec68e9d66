// A private X server for one test: Xvfb on a display it picks itself (-displayfd), stopped when
// the object goes away.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class XvfbServer {
  public:
    // Starts "Xvfb -screen 0 <width>x<height>x24"; ok() tells whether it came up, error() why not.
    XvfbServer(int32_t width, int32_t height);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    [[nodiscard]] bool ok() const { return !display_.empty(); }
    [[nodiscard]] const std::string& error() const { return error_; }
    // ":<n>"
    [[nodiscard]] const std::string& display() const { return display_; }

    // The whole screen as xwd dumps it, or nullopt (with error()) when xwd fails.
    [[nodiscard]] std::optional<std::vector<uint8_t>> DumpRoot();

  private:
    pid_t pid_ = -1;
    std::string display_;
    std::string error_;
};
