// The fixture a session test plays through: starts the session, and gives the player's moves
// with their checks: wait for a window, click the hub's yard, take and put down what is carried,
// save through a file dialog, find the show in front.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "screens/hub/Hotspots.hpp"
#include "tests/session_x11/SorbelSession.hpp"

namespace session {

class SessionPlayer : public ::testing::Test {
  protected:
    // A window of the game appears (an engine start or a workshop with its palettes is slow
    // under the sanitizers); what is carried follows a click; a show starts.
    static constexpr std::chrono::seconds kWindow{30};
    static constexpr std::chrono::seconds kHand{10};
    static constexpr std::chrono::seconds kShowStart{60};

    void SetUp() override;
    // After a failure the screen is kept as failure.ppm beside the session, and the program's
    // output is printed.
    void TearDown() override;

    [[nodiscard]] SorbelSession& session() { return *session_; }
    [[nodiscard]] const SorbelSession& session() const { return *session_; }
    [[nodiscard]] XDriver& x() { return session_->X(); }

    // Waits for the window titled `title` and gives it.
    void Open(const std::string& title, Window& window, std::chrono::seconds limit = kWindow);
    // Waits until no window has the title.
    void Closed(const std::string& title);
    // Waits for a message box without a caption (titled as the program, like the hub) to be the
    // active window; Answered waits until it is gone.
    void OpenBox(Window& box);
    void Answered(Window box);
    // Waits for the hub with its yard shown (not only its menu bar) into hub_.
    void Hub();
    // Clicks the middle of a building of the yard.
    void ClickHub(screens::HotspotCode code);
    // Clicks where `what` is taken up, and checks that it is carried then.
    void Take(Window window, int x, int y, const std::string& what);
    // Clicks where `what` is put down, and checks that nothing is carried after.
    void Put(Window window, int x, int y, const std::string& what, unsigned button = 1);
    // In the file dialog titled `dialog`: types the name over the proposed one and saves.
    void SaveAs(const std::string& dialog, const std::string& name);
    // The show window is the topmost window, has the focus and shows a picture.
    void ShowInFront(Window show, const std::string& when);

    Window hub_ = 0;

  private:
    // A small window that bypasses the window manager covers the root point: what draws the
    // carried star, powder or shell.
    [[nodiscard]] bool CarriedAt(int x, int y) const;
    [[nodiscard]] std::string Describe(Window window) const;

    std::unique_ptr<SorbelSession> session_;
};

}  // namespace session
