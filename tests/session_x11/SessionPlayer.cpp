/*
 * Plays a person's moves through the X driver and turns the outcome of each into a gtest
 * assertion, so that a test stops at the first move the program does not answer. A move sends its
 * input, then polls the screen until the expected window state shows or a time limit passes.
 * Window ids go out through reference parameters because an ASSERT can only return from a void
 * function; callers wrap the calls in ASSERT_NO_FATAL_FAILURE to stop as well. The hub's window is
 * kept in hub_, which Hub() finds anew and which OpenBox needs to tell a message box from the hub.
 */
#include "tests/session_x11/SessionPlayer.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace session {

namespace fs = std::filesystem;

namespace {

// The hub's title, and that of a message box without a caption.
const std::string kProgramTitle = "Lumivar";
// The hub's yard picture is this high; the menu bar is above it.
constexpr int kYardHeight = 410;
// What draws a carried thing is at most this wide and high (a star, the dropper, a shell mark).
constexpr int kCarriedEdge = 64;

// A file that cannot be opened yields no lines, so the result is then an empty string.
std::string Tail(const fs::path& file, size_t lines) {
    std::ifstream in(file);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    std::ostringstream out;
    // With 50 lines read and 20 wanted the copy starts at index 30; with 12 it starts at 0. The
    // comparison comes first because the unsigned subtraction would wrap round for a short file.
    for (size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i)
        out << all[i] << '\n';
    return out.str();
}

}  // namespace

void SessionPlayer::SetUp() {
    const char* home = std::getenv("LUMIVAR_HOME");
    const char* program = std::getenv("LUMIVAR_PROGRAM_DIR");
    ASSERT_NE(program, nullptr) << "LUMIVAR_PROGRAM_DIR names the built program folder";
    const fs::path base = home != nullptr ? fs::path(home) : fs::temp_directory_path();
    session_ = std::make_unique<SorbelSession>(base / "session");
    const std::string error = session_->Start(program);
    ASSERT_EQ(error, "");
}

void SessionPlayer::TearDown() {
    // SetUp can return before session_ is made, when the program folder is not named, so the
    // pointer is tested first.
    if (!session_ || !HasFailure()) return;
    if (session_->HasDisplay()) {
        const fs::path shot = session_->Folder() / "failure.ppm";
        session_->X()
            .Grab({0, 0, SorbelSession::kScreenWidth, SorbelSession::kScreenHeight})
            .Save(shot);
        std::cout << "The screen at the failure: " << shot.string() << '\n';
    }
    if (!session_->SorbelRunning()) std::cout << "Sorbel " << session_->SorbelExit() << '\n';
    std::cout << "Sorbel's last output:\n" << Tail(session_->SorbelLog(), 20);
}

std::string SessionPlayer::Describe(Window window) const {
    if (window == 0) return "none";
    const std::string title = session_->X().Title(window);
    return title.empty() ? "an untitled window" : "\"" + title + "\"";
}

void SessionPlayer::Open(const std::string& title, Window& window, std::chrono::seconds limit) {
    // The caller's window becomes 0 when the time runs out, and that is what the assertion looks
    // at.
    window = x().WaitFor(title, limit);
    ASSERT_NE(window, 0u) << "no window \"" << title << "\" within " << limit.count()
                          << " s; the active window is " << Describe(x().Active())
                          << (session_->SorbelRunning() ? ""
                                                        : "; Sorbel " + session_->SorbelExit());
    // A window that has just appeared is drawn and placed a moment later.
    XDriver::Pause(std::chrono::milliseconds(400));
}

void SessionPlayer::Closed(const std::string& title) {
    ASSERT_TRUE(x().WaitGone(title, kWindow))
        << "the window \"" << title << "\" is still open after " << kWindow.count() << " s";
    XDriver::Pause(std::chrono::milliseconds(300));
}

// The title alone does not settle it, since the hub has the same one: the box must also be active
// and differ from hub_. So hub_ has to hold the current hub before this is called.
void SessionPlayer::OpenBox(Window& box) {
    const bool shown = XDriver::Until(
        [&] {
            box = x().Active();
            return box != 0 && box != hub_ && x().Title(box) == kProgramTitle;
        },
        kWindow);
    ASSERT_TRUE(shown) << "no message box within " << kWindow.count() << " s; the active window is "
                       << Describe(x().Active());
    XDriver::Pause(std::chrono::milliseconds(400));
}

void SessionPlayer::Answered(Window box) {
    // Follows the window id, not the title: the hub shares the title and stays open, so waiting
    // for the title to go would run into the limit.
    ASSERT_TRUE(XDriver::Until([&] { return !x().Managed(box); }, kWindow))
        << "the message box is still open after " << kWindow.count() << " s";
    XDriver::Pause(std::chrono::milliseconds(300));
}

void SessionPlayer::Hub() {
    const bool shown = XDriver::Until(
        [&] {
            const std::vector<Window> found = x().Find(kProgramTitle);
            hub_ = found.empty() ? 0 : found.back();
            // A window no higher than the yard picture cannot be showing both the yard and the
            // menu bar, so polling goes on.
            return hub_ != 0 && x().Area(hub_).h > kYardHeight;
        },
        kWindow);
    ASSERT_TRUE(shown) << "the hub does not show its yard within " << kWindow.count() << " s";
    XDriver::Pause(std::chrono::milliseconds(300));
}

void SessionPlayer::ClickHub(screens::HotspotCode code) {
    ASSERT_NO_FATAL_FAILURE(Hub());
    for (const screens::Hotspot& h : screens::kHotspots) {
        if (h.code != code) continue;
        // Hotspots count from the top of the yard, clicks from the top of the window. In a window
        // 440 high the yard starts at 30, so a building from 100 to 200 is clicked at 30 + 150 =
        // 180.
        const int top = x().Area(hub_).h - kYardHeight;
        x().ClickIn(hub_, (h.left + h.right) / 2, top + (h.top + h.bottom) / 2);
        return;
    }
    FAIL() << "no such building";
}

bool SessionPlayer::CarriedAt(int px, int py) const {
    for (const Rect& r : session_->X().UnmanagedAt(px, py)) {
        // Both sides must be small, so a wide menu or tooltip under the pointer is not taken for a
        // carried thing.
        if (r.w <= kCarriedEdge && r.h <= kCarriedEdge) return true;
    }
    return false;
}

void SessionPlayer::Take(Window window, int px, int py, const std::string& what) {
    x().ClickIn(window, px, py);
    const Rect r = x().Area(window);
    // Polled because the small window appears only after the program has handled the click. The
    // point is turned into root coordinates, which CarriedAt expects.
    ASSERT_TRUE(XDriver::Until([&] { return CarriedAt(r.x + px, r.y + py); }, kHand))
        << what << " is not carried after a click at (" << px << ", " << py << ") in "
        << Describe(window);
}

void SessionPlayer::Put(Window window, int px, int py, const std::string& what, unsigned button) {
    x().ClickIn(window, px, py, button);
    const Rect r = x().Area(window);
    // The pointer still rests where it clicked, so a thing still in hand would be drawn at this
    // very point.
    ASSERT_TRUE(XDriver::Until([&] { return !CarriedAt(r.x + px, r.y + py); }, kHand))
        << what << " stays in hand after a click at (" << px << ", " << py << ") in "
        << Describe(window) << ": the small window that draws what is carried is still under "
        << "the pointer " << kHand.count() << " s later, and the click did not put it down";
}

void SessionPlayer::SaveAs(const std::string& dialog, const std::string& name) {
    Window window = 0;
    ASSERT_NO_FATAL_FAILURE(Open(dialog, window));
    // The file name box has the focus with the proposed name selected.
    x().Type(name);
    x().Key("Return");
    ASSERT_NO_FATAL_FAILURE(Closed(dialog));
}

void SessionPlayer::ShowInFront(Window show, const std::string& when) {
    const auto front = [&] {
        // The window manager lists its windows from bottom to top, so the last is the topmost.
        const std::vector<Window> stacking = x().Stacking();
        return !stacking.empty() && stacking.back() == show;
    };
    const auto lit = [&] {
        const Shot shot = x().Grab(x().Area(show));
        // A window that has gone gives a shot without pixels; it counts as dark instead of
        // dividing by zero.
        return shot.pixels.empty() ? 0.0 : double(shot.Lit()) / double(shot.pixels.size());
    };
    // The grab reads the screen, not the window itself, so light counts for the show only once it
    // is in front. More than 1% must be lit: over 3072 pixels of a 640 by 480 window.
    if (XDriver::Until([&] { return front() && x().Active() == show && lit() > 0.01; },
                       std::chrono::seconds(15)))
        return;
    const std::vector<Window> stacking = x().Stacking();
    FAIL() << "after " << when << " the show window is not in front: the topmost window is "
           << Describe(stacking.empty() ? 0 : stacking.back()) << ", the focus is on "
           << Describe(x().Active()) << ", and " << int(lit() * 100)
           << "% of the show's pixels are not black";
}

}  // namespace session
