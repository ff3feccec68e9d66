// What the workshops, warehouses and palettes ask of the hub "Lumivar" while it exists: its window
// and client area, its menu bar while a workshop is open, the save of the open work and the
// palette flags in its menus. The hub (screens/hub/) is the only implementation; the screens it
// opens reach it through Hub() and never include it, so every screen also runs without a hub (in
// tests, Hub() is null and each call is skipped).
#pragma once

#include <QMainWindow>
#include <QMenuBar>
#include <cstdint>

namespace screens {

class THubLink {
  public:
    THubLink(const THubLink&) = delete;
    THubLink& operator=(const THubLink&) = delete;

    // The hub's own window (owner of the palettes, the frame the warehouses' dialogs centre on).
    [[nodiscard]] virtual QMainWindow* HubWindow() = 0;
    [[nodiscard]] virtual QWidget* ClientArea() const = 0;
    // The shell workshops' menu bar, shown on the hub while one is open.
    [[nodiscard]] virtual QMenuBar* WorkshopMenuBar() const = 0;

    // The hub back at its full size, with its own menu bar.
    virtual void RestoreHub() = 0;
    virtual void ShowHubMenu() = 0;
    // The save dialog of the open shell or programme, or the finish step of the star workshop;
    // true when the work was stored.
    virtual bool SaveWork() = 0;
    // SaveWork, then closes the open workshop when it stored the work (the finish buttons).
    virtual void itemSaveAsClick() = 0;
    // The five top menus of the shell workshops' menu bar, off while the tail-star editor is open.
    virtual void EnableWorkshopMenu(bool on) = 0;
    // Every open tool window at the top of the z-order (true) or not topmost (false).
    virtual void SetToolWindowsZOrder(bool top) = 0;

    // The set-piece workshop: closing it through its save question (false when the player
    // cancels), and the hub hidden while its test show runs.
    virtual bool CloseShikake() = 0;
    virtual void HideForShikakeTest() = 0;
    virtual void ShowAfterShikakeTest() = 0;

    // The palettes' menu checks, cleared as a palette closes.
    virtual void SetStarInfoFlag(uint8_t value) = 0;
    virtual void SetShellInfoFlag(uint8_t value) = 0;
    virtual void SetProInfoFlag(uint8_t value) = 0;

  protected:
    THubLink() = default;
    ~THubLink() = default;
};

// The hub while it exists, else null.
[[nodiscard]] THubLink* Hub();
// The hub's window, or null without a hub.
[[nodiscard]] QMainWindow* HubWindow();
// The hub registers itself as it is built and clears itself as it is destroyed.
void SetHub(THubLink* hub);

}  // namespace screens
