// What the palettes and the star warehouse ask of the screens around them: the star workshop's
// star in progress, which workshops are open, the tail-star editor's star count, the set-piece
// workshop's held-star notice and the tool windows' z-order. Each screen installs its link while
// it exists; an unset link answers from the hub's ScreenState, or as when that screen is closed.
// The star warehouse installs its selection the same way.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace model {
class TStar;
}

namespace screens {

struct PaletteLinks {
    // The star workshop's star in progress (kind and layers; its name is not used), or null
    // while the star workshop is not open.
    static std::function<std::unique_ptr<model::TStar>()> StarInProgress;
    // A shell workshop, the tail-star editor, the game-mode star window or the set-piece
    // workshop is open. Unset: ScreenState is 2 or 9.
    static std::function<bool()> WorkshopOpen;
    // The set-piece workshop is open. Unset: ScreenState is 9.
    static std::function<bool()> SetPieceOpen;
    // Stars in the tail-star editor, or -1 while it is not open. Unset: -1.
    static std::function<int()> TailStarCount;
    // The set-piece workshop's notice that the held star changed (null: nothing is held).
    static std::function<void(const model::TStar* held)> HeldStarChanged;
    // Keeps the tail-star editor and the visible info palettes topmost without activating them.
    // Unset: the visible star-info and shell-info palettes are made topmost.
    static std::function<void()> KeepToolWindowsOnTop;
    // The shell workshops that are open (their windows), for the z-order around file dialogs.
    static std::function<std::vector<QWidget*>()> ShellWorkshops;
    // The star selected in the star warehouse (null: none), while the warehouse exists.
    static std::function<std::shared_ptr<const model::TStar>()> WarehouseStar;

    // The links as the program asks them (the defaults above when unset).
    [[nodiscard]] static std::unique_ptr<model::TStar> AskStarInProgress();
    [[nodiscard]] static bool IsWorkshopOpen();
    [[nodiscard]] static bool IsSetPieceOpen();
    [[nodiscard]] static int AskTailStarCount();
    static void NotifyHeldStarChanged();
    static void KeepOnTop();
    [[nodiscard]] static std::vector<QWidget*> OpenShellWorkshops();
    [[nodiscard]] static bool IsStarWarehouseOpen();

    // Every link unset (tests start from here).
    static void Reset();
};

// Shows or hides a hidden palette's close box (a palette shown beside a warehouse has none). A
// visible palette keeps its border: changing it would hide the window.
void SetPaletteBorderIcons(QWidget* palette, bool systemMenu);

}  // namespace screens
