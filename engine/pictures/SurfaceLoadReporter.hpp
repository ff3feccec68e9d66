// The deferred error of a picture that did not load: the engine keeps the error code and the file
// name, ends the run through the quit scene and shows the message after the display is gone.
#pragma once

#include <string_view>

#include "platform/media/Surface.hpp"

namespace engine {

class SurfaceLoadReporter {
  public:
    virtual ~SurfaceLoadReporter() = default;
    // Records load error 1 with `fileNameCp932` (a later error replaces it) and quits the run.
    virtual void ReportPictureNotLoaded(std::string_view fileNameCp932) = 0;
};

// Reports `fileNameCp932` when `surface` is null; otherwise nothing. Returns whether it loaded.
inline bool CheckSurfaceLoaded(const platform::display::Surface* surface,
                               std::string_view fileNameCp932, SurfaceLoadReporter& reporter) {
    if (surface != nullptr) return true;
    reporter.ReportPictureNotLoaded(fileNameCp932);
    return false;
}

}  // namespace engine
