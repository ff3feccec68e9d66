// The 640 × 480 8-bit screen of a window. Drawing goes into the back buffer; Present copies it to
// the screen (what is shown) and shows the screen through the current palette in an SDL window:
// full screen (the desktop's mode, 640 × 480 scaled with its aspect kept) or a window with a
// 640 × 480 client area that cannot be resized. The OS cursor is hidden over it. A palette change
// shows at the next present. Presenting never waits for the vertical blank; the caller paces.
//
// While a display is open it feeds the window's message queue (keys, mouse, activation, close
// box; see Input.hpp), plays LUMIVAR_INPUT_SCRIPT (InputScript.hpp) and writes the frames listed
// by LUMIVAR_CAPTURE (Capture.hpp). With LUMIVAR_HEADLESS=1 it runs on SDL's offscreen driver
// and converts and shows only the frames it captures. Where OpenGL would run without hardware,
// pictures go straight into the window's framebuffer (RendererChoice.hpp).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/media/InputScript.hpp"
#include "platform/media/Messages.hpp"
#include "platform/media/Surface.hpp"

namespace platform::display {

inline constexpr int32_t kScreenWidth = 640;
inline constexpr int32_t kScreenHeight = 480;

enum class WindowMode { Windowed, FullScreen };

class Display {
  public:
    // Opens the picture of `window` (the SDL window takes the window's title). nullptr on failure,
    // with the reason in *error: no video, or a malformed LUMIVAR_INPUT_SCRIPT / LUMIVAR_CAPTURE.
    [[nodiscard]] static std::unique_ptr<Display> Open(input::Hwnd window, WindowMode mode,
                                                       std::string* error = nullptr);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // 640 × 480; the back buffer starts at index 0 and has no colour key.
    [[nodiscard]] Surface& backBuffer();
    // The picture the last present showed.
    [[nodiscard]] const Surface& screen() const;

    [[nodiscard]] const Palette& palette() const;
    void SetPalette(const Palette& palette);
    // Replaces entries first .. first + colours.size() - 1 (cut at 255).
    void SetPaletteEntries(int32_t first, std::span<const Rgb> colours);

    // Copies the whole back buffer to the screen and shows it.
    void Present();
    // Copies srcRect of the back buffer to (x, y) of the screen (the rest of the screen keeps its
    // picture) and shows it. A rectangle outside either surface copies nothing but still shows.
    void PresentRegion(const Rect& srcRect, int32_t x, int32_t y);

    // The engine waits for the vertical blank before palette changes; presenting is not tied to
    // it here, so this returns at once.
    void WaitForVerticalBlank() const {}

    [[nodiscard]] uint64_t presentedFrames() const;
    [[nodiscard]] WindowMode mode() const;
    [[nodiscard]] input::Hwnd window() const;

    // Replaces the scripted input (tests); it counts time from now.
    void SetInputScript(std::vector<input::ScriptEvent> events);

    struct Impl;

  private:
    explicit Display(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The colour depth the desktop reports to the game: the palettised 8 bits it was made for.
[[nodiscard]] inline int32_t DesktopBitsPerPixel() { return 8; }

}  // namespace platform::display
