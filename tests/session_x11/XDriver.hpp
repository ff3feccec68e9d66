// A player at a real X server: finds the program's windows by their titles, moves the mouse and
// presses buttons and keys through XTest, and reads back what the screen shows.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace session {

using std::chrono::milliseconds;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    [[nodiscard]] bool Holds(int px, int py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
};

// A piece of the screen as 0xRRGGBB pixels.
struct Shot {
    Rect area;
    std::vector<uint32_t> pixels;
    [[nodiscard]] uint32_t At(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(area.w) +
                      static_cast<size_t>(x)];
    }
    // How many pixels differ from `other` (a shot of the same size).
    [[nodiscard]] int Differing(const Shot& other) const;
    // How many pixels are not black.
    [[nodiscard]] int Lit() const;
    // As a binary PPM file, for looking at after a failure.
    void Save(const std::filesystem::path& file) const;
};

class XDriver {
  public:
    explicit XDriver(const std::string& display);
    ~XDriver();
    XDriver(const XDriver&) = delete;
    XDriver& operator=(const XDriver&) = delete;

    // False when the display cannot be opened or has no XTest.
    [[nodiscard]] bool ok() const { return display_ != nullptr && xtest_; }

    // --- Windows -------------------------------------------------------------------------------
    // The viewable windows whose title (_NET_WM_NAME, else WM_NAME) is `title`, topmost last;
    // windows that bypass the window manager are left out.
    [[nodiscard]] std::vector<Window> Find(const std::string& title) const;
    // The topmost such window, or 0 once `limit` has passed without one.
    [[nodiscard]] Window WaitFor(const std::string& title, milliseconds limit) const;
    // True once no viewable window has the title, false when one still has it after `limit`.
    [[nodiscard]] bool WaitGone(const std::string& title, milliseconds limit) const;
    // The window is viewable and does not bypass the window manager.
    [[nodiscard]] bool Managed(Window window) const;
    // The client area of a window in root coordinates.
    [[nodiscard]] Rect Area(Window window) const;
    // The window the window manager names as active (_NET_ACTIVE_WINDOW), 0 when none.
    [[nodiscard]] Window Active() const;
    // The managed windows from bottom to top (_NET_CLIENT_LIST_STACKING).
    [[nodiscard]] std::vector<Window> Stacking() const;
    // The name the window manager gives itself (_NET_SUPPORTING_WM_CHECK), empty before one runs.
    [[nodiscard]] std::string WindowManagerName() const;
    // The title of a window, empty when it has none.
    [[nodiscard]] std::string Title(Window window) const;
    // The viewable windows that bypass the window manager and cover the point: what draws a
    // carried star, a menu, a tooltip.
    [[nodiscard]] std::vector<Rect> UnmanagedAt(int x, int y) const;

    // --- Input ---------------------------------------------------------------------------------
    void MoveTo(int x, int y);
    // Moves to a root point in a few steps, as a hand does, and rests there a moment.
    void Glide(int x, int y);
    // Press and release, the button held for a moment as a hand holds it. A press where the
    // last one was waits until the two cannot make a double click.
    void Press(unsigned button);
    // Glide to a root point and press there.
    void Click(int x, int y, unsigned button = 1);
    // Two presses `gap` apart, the second within the desktop's double-click time.
    void DoubleClick(int x, int y, milliseconds gap = milliseconds(140));
    // The same at a point of a window's client area.
    void ClickIn(Window window, int x, int y, unsigned button = 1);
    void DoubleClickIn(Window window, int x, int y);
    // One key by its keysym name ("Return", "Escape", "a"), with Control held when asked.
    void Key(const std::string& keysym, bool control = false);
    // Lower-case letters and digits, one key each.
    void Type(const std::string& text);

    // --- Screen --------------------------------------------------------------------------------
    [[nodiscard]] Shot Grab(const Rect& area) const;

    // Waits `limit` at most for `done`, looking every 50 ms.
    static bool Until(const std::function<bool()>& done, milliseconds limit);
    static void Pause(milliseconds time);

  private:
    void Walk(Window window, const std::function<void(Window)>& visit) const;
    [[nodiscard]] std::vector<Window> WindowList(const char* property) const;
    void Flush() const;
    void PressNow(unsigned button);

    // Longer than the desktop's double-click interval (Qt's default is 400 ms).
    static constexpr milliseconds kDoubleClickTime{600};

    Display* display_ = nullptr;
    Window root_ = 0;
    bool xtest_ = false;
    std::chrono::steady_clock::time_point lastPress_{};
    int lastX_ = -1000, lastY_ = -1000;
};

}  // namespace session
