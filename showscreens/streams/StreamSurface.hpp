// A short picture film played from a text list (StreamList): each group's picture is read into a
// frame surface when its turn comes and drawn onto the target, at its place and zoom, for its
// number of frames. While the film plays its own palette replaces the engine's; the palette it
// replaced comes back when the film is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pictures/CrateonApi.hpp"
#include "engine/settings/DataPaths.hpp"
#include "platform/media/Surface.hpp"
#include "showscreens/streams/StreamList.hpp"

namespace showscreens {

using platform::display::Palette;
using platform::display::Rect;
using platform::display::Surface;

// Flags of a stream.
namespace stream_flags {
inline constexpr int32_t kCurrentPalette = 0x1;  // the engine's palette is the film's palette
inline constexpr int32_t kFailed = 0x2;          // nothing loaded and nothing to restore
inline constexpr int32_t kGivenPalette = 0x4;    // the creator hands the film's palette over
}  // namespace stream_flags

// What a film reads and writes besides its surfaces.
struct StreamContext {
    engine::CrateonApi crateon;
    Palette* paletteCopy = nullptr;  // the engine's palette copy
    // Writes all 256 entries to the display's palette.
    std::function<void(const Palette&)> writeDisplay;
    const settings::DataPaths* dataPaths = nullptr;  // the CD directory of the picture names
};

class StreamGroup {
  public:
    StreamGroup(const StreamGroupLine& line, std::string picture);

    // Draws this frame of the group: at its first frame the picture is read into the frame
    // surface; then the picture's rectangle of the frame surface goes to the target (keyed
    // unless `drawMode` is 0). True while the group has frames left after this one.
    bool DrawFrame(Surface& target, Surface& frame, const Palette& palette, int32_t drawMode,
                   const engine::CrateonApi& crateon);

    [[nodiscard]] int32_t frames() const { return frames_; }

  private:
    int32_t x_ = 0;  // pixels: the list's x times the zoom
    int32_t y_ = 0;
    int32_t zoom_ = 1;
    int32_t frames_ = 0;
    int32_t counter_ = 0;
    std::string picture_;  // Shift-JIS
    Rect rect_{};          // (0, 0, width, height) once read
};

class StreamSurface {
  public:
    // Reads the list at `listPathCp932`. A list that cannot be read, or is of a newer version
    // (which also shows "バージョンが違います！"), gives an empty film with kFailed set. The first
    // group's turn fixes the film's palette: `given` (kGivenPalette), the engine's palette copy
    // (kCurrentPalette) or the first picture's colour table; it is written to the engine's copy
    // and the display, after the copy was kept. With `prefixCd` the picture names take the CD
    // directory of the stream lists.
    StreamSurface(Surface& target, Surface& frame, int32_t flags, int32_t drawMode,
                  std::string_view listPathCp932, bool prefixCd, const Palette* given,
                  StreamContext context);
    // Unless kFailed is set: the kept palette goes back to the engine's copy and the display.
    ~StreamSurface();
    StreamSurface(const StreamSurface&) = delete;
    StreamSurface& operator=(const StreamSurface&) = delete;

    // Draws one frame: 1 while frames remain after it, 0 once the film has ended (and then
    // draws nothing).
    int32_t Step();

    [[nodiscard]] int32_t flags() const { return flags_; }
    [[nodiscard]] int32_t groupCount() const { return static_cast<int32_t>(groups_.size()); }
    [[nodiscard]] int32_t totalFrames() const { return totalFrames_; }
    [[nodiscard]] const StreamGroup& group(int32_t i) const {
        return groups_[static_cast<size_t>(i)];
    }
    [[nodiscard]] const Palette& palette() const { return palette_; }

  private:
    void TakePalette(const StreamGroupLine& first, const Palette* given);

    Surface& target_;
    Surface& frame_;
    int32_t currentGroup_ = 0;
    int32_t totalFrames_ = 0;
    int32_t framesDrawn_ = 0;
    int32_t drawMode_ = 0;
    int32_t flags_ = 0;
    Palette saved_{};
    Palette palette_{};
    std::vector<StreamGroup> groups_;
    StreamContext context_;
};

}  // namespace showscreens
