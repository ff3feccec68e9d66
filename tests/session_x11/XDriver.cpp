/*
 * Acts as the hands and eyes of a player on one X display: XTest events move the pointer and press
 * buttons and keys, while window properties and screen grabs tell what came of it. Input passes
 * down from window coordinates to root coordinates to single fake events, with pauses that keep it
 * at a human pace. Lookups start afresh from the server at every call, so a window that has closed
 * just stops being found. Only the time and place of the last press are remembered, to keep
 * separate clicks from merging into a double click.
 */
#include "tests/session_x11/XDriver.hpp"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace session {

namespace {

// Windows come and go while they are looked at: a request about one that has just gone fails,
// and the answer is simply "not there" instead of the end of the test.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// A property of 32-bit items (windows, cardinals), empty when it is not set.
std::vector<unsigned long> Longs(Display* d, Window w, const char* name, Atom type) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> out;
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 4096, False, type, &actual,
                           &format, &count, &after, &data) == Success &&
        data != nullptr) {
        // Xlib hands out 32-bit items as C longs, which take 8 bytes each on 64-bit Linux, so they
        // are read as unsigned long and not as uint32_t.
        if (format == 32) {
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            out.assign(items, items + count);
        }
        XFree(data);
    }
    return out;
}

}  // namespace

int Shot::Differing(const Shot& other) const {
    // Shots of different sizes cannot be matched pixel by pixel, so all of this one's pixels count
    // as changed: 300 against 200 gives 300.
    if (other.pixels.size() != pixels.size()) return static_cast<int>(pixels.size());
    int n = 0;
    for (size_t i = 0; i < pixels.size(); ++i) n += pixels[i] != other.pixels[i];
    return n;
}

int Shot::Lit() const {
    int n = 0;
    for (const uint32_t p : pixels) n += p != 0;
    return n;
}

void Shot::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << area.w << ' ' << area.h << "\n255\n";
    for (const uint32_t p : pixels) {
        // Each cast keeps the low byte, so 0xFF8040 is written as FF, 80, 40, the red, green, blue
        // order of a binary PPM.
        const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8),
                             static_cast<char>(p)};
        out.write(rgb, 3);
    }
}

XDriver::XDriver(const std::string& display) {
    // The handler holds for the whole process. Xlib's default one would end the test program at
    // the first request about a vanished window.
    XSetErrorHandler(IgnoreErrors);
    display_ = XOpenDisplay(display.c_str());
    if (display_ == nullptr) return;
    root_ = DefaultRootWindow(display_);
    int event = 0, error = 0, major = 0, minor = 0;
    xtest_ = XTestQueryExtension(display_, &event, &error, &major, &minor) != 0;
}

XDriver::~XDriver() {
    if (display_ != nullptr) XCloseDisplay(display_);
}

// XSync returns once the server has handled all requests sent so far, so an event is delivered
// before the pause after it begins. False keeps queued events.
void XDriver::Flush() const { XSync(display_, False); }

// A destroyed or unmapped window gives false, which is how a caller sees it close. Windows with
// override_redirect, such as menus and tooltips, do not count.
bool XDriver::Managed(Window window) const {
    XWindowAttributes a{};
    return XGetWindowAttributes(display_, window, &a) != 0 && a.map_state == IsViewable &&
           !a.override_redirect;
}

void XDriver::Walk(Window window, const std::function<void(Window)>& visit) const {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, window, &root, &parent, &children, &count) == 0) return;
    // Copied so that Xlib's array is freed before the recursion. The walk goes deep because a
    // window manager puts a program's window inside a frame of its own. Siblings come from bottom
    // to top.
    const std::vector<Window> list(children, children + count);
    if (children != nullptr) XFree(children);
    for (const Window child : list) {
        visit(child);
        Walk(child, visit);
    }
}

std::string XDriver::Title(Window window) const {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The UTF-8 title is asked for first, as Japanese titles need it; the length of 1024 counts
    // 4-byte units, so 4096 bytes are read at most. The older WM_NAME serves only when this
    // property is not set.
    if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_NAME", False), 0, 1024,
                           False, XInternAtom(display_, "UTF8_STRING", False), &actual, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display_, window, &name) != 0 && name != nullptr) {
        title = name;
        XFree(name);
    }
    return title;
}

std::vector<Window> XDriver::Find(const std::string& title) const {
    std::vector<Window> found;
    Walk(root_, [&](Window w) {
        if (Title(w) == title && Managed(w)) found.push_back(w);
    });
    return found;
}

Window XDriver::WaitFor(const std::string& title, milliseconds limit) const {
    Window window = 0;
    Until(
        [&] {
            const std::vector<Window> found = Find(title);
            // Of several windows with the title, the last one met in the walk is taken.
            window = found.empty() ? 0 : found.back();
            return window != 0;
        },
        limit);
    return window;
}

bool XDriver::WaitGone(const std::string& title, milliseconds limit) const {
    return Until([&] { return Find(title).empty(); }, limit);
}

Rect XDriver::Area(Window window) const {
    XWindowAttributes a{};
    if (XGetWindowAttributes(display_, window, &a) == 0) return {};
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, often a frame. Translating the
    // window's own corner (0, 0) gives its place on the screen.
    XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
}

std::vector<Window> XDriver::WindowList(const char* property) const {
    std::vector<Window> out;
    for (const unsigned long w : Longs(display_, root_, property, XA_WINDOW)) out.push_back(w);
    return out;
}

Window XDriver::Active() const {
    const std::vector<Window> active = WindowList("_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : active.front();
}

// The root property names a helper window, and that window bears the manager's name. The name
// stays empty until both are set.
std::string XDriver::WindowManagerName() const {
    const std::vector<Window> check = WindowList("_NET_SUPPORTING_WM_CHECK");
    return check.empty() ? std::string() : Title(check.front());
}

std::vector<Window> XDriver::Stacking() const { return WindowList("_NET_CLIENT_LIST_STACKING"); }

std::vector<Rect> XDriver::UnmanagedAt(int x, int y) const {
    std::vector<Rect> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, root_, &root, &parent, &children, &count) == 0) return found;
    // Only direct children of the root are looked at: the window manager does not put these
    // windows in frames, so their x and y are already screen coordinates.
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a{};
        if (XGetWindowAttributes(display_, children[i], &a) == 0) continue;
        if (!a.override_redirect || a.map_state != IsViewable) continue;
        const Rect r{a.x, a.y, a.width, a.height};
        if (r.Holds(x, y)) found.push_back(r);
    }
    if (children != nullptr) XFree(children);
    return found;
}

void XDriver::MoveTo(int x, int y) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    Flush();
}

void XDriver::Glide(int x, int y) {
    Window root = 0, child = 0;
    int fromX = x, fromY = y, wx = 0, wy = 0;
    unsigned int mask = 0;
    XQueryPointer(display_, root_, &root, &child, &fromX, &fromY, &wx, &wy, &mask);
    constexpr int kSteps = 6;
    for (int i = 1; i <= kSteps; ++i) {
        // Multiplying before dividing makes the last step land exactly on the target: from 100 to
        // 110 the stops are 101, 103, 105, 106, 108 and 110.
        MoveTo(fromX + (x - fromX) * i / kSteps, fromY + (y - fromY) * i / kSteps);
        Pause(milliseconds(15));
    }
    // The hand comes to rest before it presses.
    Pause(milliseconds(150));
}

void XDriver::Press(unsigned button) {
    // A hand does not press twice on one spot within the desktop's double-click time unless it
    // means a double click: a click there waits that long after the last.
    Window root = 0, child = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    XQueryPointer(display_, root_, &root, &child, &x, &y, &wx, &wy, &mask);
    const auto since = std::chrono::steady_clock::now() - lastPress_;
    // Near means less than 10 pixels on both axes. If 200 ms of a 500 ms double-click time have
    // passed, the press waits the other 300.
    if (std::abs(x - lastX_) < 10 && std::abs(y - lastY_) < 10 && since < kDoubleClickTime)
        Pause(std::chrono::duration_cast<milliseconds>(kDoubleClickTime - since));
    PressNow(button);
    lastX_ = x;
    lastY_ = y;
}

void XDriver::PressNow(unsigned button) {
    // Set here and not in Press, so that the second half of a double click counts too and a later
    // click on the spot waits from that one.
    lastPress_ = std::chrono::steady_clock::now();
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    Flush();
    Pause(milliseconds(60));
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    Flush();
}

void XDriver::Click(int x, int y, unsigned button) {
    Glide(x, y);
    Press(button);
}

void XDriver::DoubleClick(int x, int y, milliseconds gap) {
    Glide(x, y);
    // The first press may wait, so that it does not join an earlier click; the second skips the
    // wait, which would break up the pair. The two presses are the gap plus the 60 ms hold apart.
    Press(1);
    Pause(gap);
    PressNow(1);
}

void XDriver::ClickIn(Window window, int x, int y, unsigned button) {
    // The window's place is read anew for each click, so one that has been moved since is still
    // hit.
    const Rect r = Area(window);
    Click(r.x + x, r.y + y, button);
}

void XDriver::DoubleClickIn(Window window, int x, int y) {
    const Rect r = Area(window);
    DoubleClick(r.x + x, r.y + y);
}

// Takes an X keysym name such as "Return" or "a". Shift is never pressed, so a name has to be a
// key's unshifted symbol.
void XDriver::Key(const std::string& keysym, bool control) {
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym.c_str()));
    const KeyCode ctrl = XKeysymToKeycode(display_, XStringToKeysym("Control_L"));
    if (control) XTestFakeKeyEvent(display_, ctrl, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    Flush();
    Pause(milliseconds(30));
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    // Control goes up last, so it is held for the whole of the key's press.
    if (control) XTestFakeKeyEvent(display_, ctrl, False, CurrentTime);
    Flush();
    Pause(milliseconds(30));
}

// Each character serves as its own keysym name, which holds for letters and digits but not for
// punctuation, where "." is named "period". Text is therefore limited to lower-case letters and
// digits.
void XDriver::Type(const std::string& text) {
    for (const char c : text) Key(std::string(1, c));
}

Shot XDriver::Grab(const Rect& area) const {
    Shot shot;
    shot.area = area;
    // Reading from the root gives what is really on the screen, including other windows that cover
    // the area. An area reaching outside the screen makes the request fail, and the shot then has
    // no pixels.
    XImage* image = XGetImage(display_, root_, area.x, area.y, static_cast<unsigned>(area.w),
                              static_cast<unsigned>(area.h), AllPlanes, ZPixmap);
    if (image == nullptr) return shot;
    shot.pixels.reserve(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
    for (int y = 0; y < area.h; ++y)
        for (int x = 0; x < area.w; ++x)
            shot.pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return shot;
}

bool XDriver::Until(const std::function<bool()>& done, milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // The condition is tested before the clock, so it is tried at least once and again after
        // the last pause. With a limit of 120 ms the tries fall at about 0, 50, 100 and 150 ms,
        // and the last one gives up.
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        Pause(milliseconds(50));
    }
}

void XDriver::Pause(milliseconds time) { std::this_thread::sleep_for(time); }

}  // namespace session
