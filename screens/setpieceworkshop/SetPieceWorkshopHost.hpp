// What the set-piece workshop's editing logic asks of the screen around it: the grid image's
// place on the screen and the cursor, the XOR rubber band, repainting, the palettes, the star
// warehouse, the hub around a test launch, the engine and the save dialog. The form implements it;
// tests give a fake.
#pragma once

#include <QPoint>
#include <filesystem>
#include <optional>
#include <string>

#include "model/bridge/EngineBridge.hpp"
#include "platform/forms/FileDialogs.hpp"

namespace model {
class TShikakeSorbel;
}

namespace screens::setpiece {

class TShikakeHost {
  public:
    virtual ~TShikakeHost() = default;

    // A point of the grid image in screen coordinates.
    [[nodiscard]] virtual QPoint GridToScreen(QPoint grid) const = 0;
    [[nodiscard]] virtual QPoint CursorPos() const = 0;
    // Draws the line on the whole screen, or removes it when it is drawn (XOR).
    virtual void XorLine(QPoint a, QPoint b) = 0;

    // The grid image and the overview show the work object (PaintImage).
    virtual void PaintImage() = 0;
    // Buttons, zoom buttons, scroll bars and the fire-time line follow the workshop's state.
    virtual void SyncControls() = 0;
    // The shell-info palette shows the work object and the star-info palette the held star.
    virtual void RefreshPalettes() = 0;
    // The star warehouse takes the held star back and tells the workshop (HeldStarChanged(nil)).
    virtual void ReturnHeldStar() = 0;
    virtual void RepaintWarehouse() = 0;

    virtual void SetWorkshopEnabled(bool on) = 0;
    // The wait window over the workshop; an empty text closes it.
    virtual void ShowWaitMessage(const std::string& text) = 0;

    // The hub's windows around a test launch, and the launch itself (show kind 9).
    virtual void HideForShikakeTest() = 0;
    virtual void ShowAfterShikakeTest() = 0;
    virtual model::bridge::ShowOutcome LaunchShell(model::TShikakeSorbel& piece) = 0;
    // The hub closes the workshop through CheckSaveSorbel.
    virtual void CloseShikake() = 0;

    // The save dialog; nullopt when cancelled.
    [[nodiscard]] virtual std::optional<std::filesystem::path> AskSavePath(
        const platform::forms::FileDialogRequest& request) = 0;
};

}  // namespace screens::setpiece
