#pragma once
// 8-bit palettised surfaces: a non-owning view (pixels, pitch, size) and an owning surface with an
// optional source colour key. These stand where the engine had off-screen, back and primary
// surfaces; drawing code takes a SurfaceView, only loaders and the display own pixels.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::display {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
using Palette = std::array<Rgb, 256>;

// Right and bottom are exclusive.
struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    [[nodiscard]] int32_t width() const { return right - left; }
    [[nodiscard]] int32_t height() const { return bottom - top; }
    [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Non-owning view of 8-bit pixels. Copying a view never copies pixels.
class SurfaceView {
  public:
    SurfaceView() = default;
    SurfaceView(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height);

    [[nodiscard]] uint8_t* pixels() const { return pixels_; }
    [[nodiscard]] int32_t pitch() const { return pitch_; }
    [[nodiscard]] int32_t width() const { return width_; }
    [[nodiscard]] int32_t height() const { return height_; }
    [[nodiscard]] Rect bounds() const { return {0, 0, width_, height_}; }
    [[nodiscard]] bool contains(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }

    // Unchecked: the caller keeps (x, y) inside the view.
    [[nodiscard]] uint8_t& at(int32_t x, int32_t y) const { return pixels_[y * pitch_ + x]; }
    [[nodiscard]] uint8_t* row(int32_t y) const { return pixels_ + y * pitch_; }

    // The part of the view inside r, clipped to the view (possibly empty).
    [[nodiscard]] SurfaceView subregion(const Rect& r) const;

    // Sets every pixel of the view to index.
    void Fill(uint8_t index) const;

  private:
    uint8_t* pixels_ = nullptr;
    int32_t pitch_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

// Owning 8-bit surface, pitch == width, cleared to index 0.
class Surface {
  public:
    Surface(int32_t width, int32_t height);

    [[nodiscard]] SurfaceView view() { return {pixels_.data(), width_, width_, height_}; }
    [[nodiscard]] SurfaceView view() const {
        return {const_cast<uint8_t*>(pixels_.data()), width_, width_, height_};
    }
    [[nodiscard]] int32_t width() const { return width_; }
    [[nodiscard]] int32_t height() const { return height_; }
    [[nodiscard]] int32_t pitch() const { return width_; }
    [[nodiscard]] uint8_t* pixels() { return pixels_.data(); }
    [[nodiscard]] const uint8_t* pixels() const { return pixels_.data(); }

    // Source colour key: pixels of this index are skipped by keyed blits from this surface.
    void SetColorKey(std::optional<uint8_t> key) { colorKey_ = key; }
    [[nodiscard]] std::optional<uint8_t> colorKey() const { return colorKey_; }

    // Memory surfaces are never lost; these keep the engine's restore calls meaningful.
    [[nodiscard]] bool IsLost() const { return false; }
    bool Restore() { return true; }

  private:
    int32_t width_;
    int32_t height_;
    std::vector<uint8_t> pixels_;
    std::optional<uint8_t> colorKey_;
};

}  // namespace platform::display
