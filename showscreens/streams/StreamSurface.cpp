/*
 * Plays a list of pictures as a film, one frame for each call of Step. The constructor reads and
 * parses the list, builds the groups and installs the film's palette; Step then walks the groups
 * in order and lets the current one draw itself; the destructor puts the earlier palette back. All
 * groups share one frame surface, which holds the current group's picture between steps. Both
 * surfaces are held by reference and must outlive the film.
 */
#include "showscreens/streams/StreamSurface.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/pictures/DibImage.hpp"
#include "engine/pictures/PictureLoading.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/media/Blit.hpp"

namespace showscreens {

namespace {

constexpr const char* kWrongVersionText = "バージョンが違います！";
constexpr const char* kWrongVersionCaption = "Stream Surface";

// The list file's text through the picture library; empty when it cannot be read.
std::optional<std::vector<uint8_t>> ReadListText(const engine::CrateonApi& crateon,
                                                 std::string_view pathCp932) {
    if (crateon.unityFileLoader == nullptr) return std::nullopt;
    const std::string path(pathCp932);
    void* block = crateon.unityFileLoader(path.c_str(), 0);
    if (block == nullptr) return std::nullopt;
    // The library ends every block with a zero byte, so the text ends at the first one.
    const auto* bytes = static_cast<const uint8_t*>(block);
    std::vector<uint8_t> text(bytes, bytes + std::strlen(static_cast<const char*>(block)));
    // The loader's block is ours to release, which has to wait until its text has been copied.
    std::free(block);
    return text;
}

// The part of `r` inside a surface of the given size.
Rect Inside(const Rect& r, int32_t width, int32_t height) {
    // A rectangle wholly outside gives crossed edges, so callers test empty() before they draw.
    return Rect{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width),
                std::min(r.bottom, height)};
}

}  // namespace

// The place scales with the zoom: x 10 at zoom 3 becomes pixel 30. The picture name comes
// separately because it may already carry the CD directory, which line.picture lacks.
StreamGroup::StreamGroup(const StreamGroupLine& line, std::string picture)
    : x_(line.x * line.zoom),
      y_(line.y * line.zoom),
      zoom_(line.zoom),
      frames_(line.frames),
      picture_(std::move(picture)) {}

bool StreamGroup::DrawFrame(Surface& target, Surface& frame, const Palette& palette,
                            int32_t drawMode, const engine::CrateonApi& crateon) {
    // The picture is read once and reused from the frame surface for the group's other frames, so
    // nothing else may draw on that surface in between.
    if (counter_ == 0) {
        engine::DibImage image(crateon);
        if (image.LoadFile(picture_)) {
            rect_ = Rect{0, 0, image.width(), image.height()};
            (void)image.DrawToSurfaceWithPalette(frame, palette);
        }
    }
    // What the frame surface holds of the picture, drawn at the group's place; a picture that
    // did not load has an empty rectangle and draws nothing.
    const Rect source = Inside(rect_, frame.width(), frame.height());
    if (!source.empty()) {
        // Mode 0 copies every pixel. Other modes leave out the frame surface's key colour, or
        // colour 0 when it has none.
        const std::optional<uint8_t> key =
            drawMode != 0 ? frame.colorKey().value_or(0) : std::optional<uint8_t>{};
        if (zoom_ == 1) {
            const Rect placed = Inside(Rect{x_, y_, x_ + source.width(), y_ + source.height()},
                                       target.width(), target.height());
            if (!placed.empty()) {
                // Whatever was cut off the placed rectangle is cut off the source too. With x_ =
                // -10 and a picture 100 wide, columns 0-90 of a wide target take source columns
                // 10-100.
                const Rect from{placed.left - x_, placed.top - y_, placed.right - x_,
                                placed.bottom - y_};
                if (key) {
                    (void)platform::display::BlitKeyed(target.view(), placed.left, placed.top,
                                                       frame.view(), from, *key);
                } else {
                    (void)platform::display::BlitCopy(target.view(), placed.left, placed.top,
                                                      frame.view(), from);
                }
            }
        } else {
            const Rect onto{x_, y_, x_ + source.width() * zoom_, y_ + source.height() * zoom_};
            (void)platform::display::BlitStretch(target.view(), onto, frame.view(), source, key);
        }
    }
    ++counter_;
    // With 3 frames the calls return true, true, false, and false moves Step on to the next group.
    return counter_ < frames_;
}

StreamSurface::StreamSurface(Surface& target, Surface& frame, int32_t flags, int32_t drawMode,
                             std::string_view listPathCp932, bool prefixCd, const Palette* given,
                             StreamContext context)
    : target_(target),
      frame_(frame),
      drawMode_(drawMode),
      flags_(flags),
      context_(std::move(context)) {
    const auto text = ReadListText(context_.crateon, listPathCp932);
    if (!text) {
        // kFailed replaces the caller's flags, and the destructor then leaves the palettes alone.
        flags_ = stream_flags::kFailed;
        return;
    }
    StreamListResult read = ParseStreamList(*text);
    if (read.status == StreamListStatus::WrongVersion) {
        platform::dialog::MessageBox(kWrongVersionText, kWrongVersionCaption,
                                     platform::dialog::Buttons::Ok, platform::dialog::Icon::None);
    }
    // A list without groups changes nothing, so there is nothing to give back either.
    if (read.status != StreamListStatus::Ok || read.list.groups.empty()) {
        flags_ = stream_flags::kFailed;
        return;
    }
    for (const StreamGroupLine& line : read.list.groups) {
        std::string picture = line.picture;
        if (prefixCd && context_.dataPaths != nullptr) {
            context_.dataPaths->ApplyCdDir(picture, settings::kCategoryStreamLists);
        }
        // The palette is taken before the first group is stored, while groups_ is still empty, and
        // before the name is moved away. The copied line carries the finished name, as the palette
        // may be loaded from that picture.
        if (groups_.empty()) {
            StreamGroupLine first = line;
            first.picture = picture;
            TakePalette(first, given);
        }
        groups_.emplace_back(line, std::move(picture));
        totalFrames_ += line.frames;
    }
}

// The engine's palette is kept first, since the kCurrentPalette case reads it from saved_. A given
// palette wins over the current one; if it is flagged but null, the other two choices apply.
void StreamSurface::TakePalette(const StreamGroupLine& first, const Palette* given) {
    if (context_.paletteCopy != nullptr) saved_ = *context_.paletteCopy;
    if ((flags_ & stream_flags::kGivenPalette) != 0 && given != nullptr) {
        palette_ = *given;
    } else if ((flags_ & stream_flags::kCurrentPalette) != 0) {
        palette_ = saved_;
    } else {
        palette_ = Palette{};
        (void)engine::LoadPaletteFromBmp(context_.crateon, palette_, first.picture);
    }
    if (context_.paletteCopy != nullptr) *context_.paletteCopy = palette_;
    if (context_.writeDisplay) context_.writeDisplay(palette_);
}

StreamSurface::~StreamSurface() {
    if ((flags_ & stream_flags::kFailed) != 0) return;
    if (context_.paletteCopy != nullptr) *context_.paletteCopy = saved_;
    if (context_.writeDisplay) context_.writeDisplay(saved_);
}

int32_t StreamSurface::Step() {
    if (framesDrawn_ >= totalFrames_) return 0;
    // Groups without frames are passed over, so every step draws a frame that counts.
    while (currentGroup_ < groupCount() &&
           groups_[static_cast<size_t>(currentGroup_)].frames() == 0) {
        ++currentGroup_;
    }
    if (currentGroup_ >= groupCount()) return 0;
    StreamGroup& group = groups_[static_cast<size_t>(currentGroup_)];
    // A picture that fails to load still uses up its frames, so the film keeps its length. Groups
    // of 2, 0 and 3 frames make Step return 1, 1, 1, 1, 0.
    if (!group.DrawFrame(target_, frame_, palette_, drawMode_, context_.crateon)) ++currentGroup_;
    ++framesDrawn_;
    return framesDrawn_ < totalFrames_ ? 1 : 0;
}

}  // namespace showscreens
