/*
 * Passes the palettes' questions on to the screens that have installed a link, and supplies a
 * fallback where none is set. The links are static, so the whole program shares one set. The
 * wrapper methods test a link before calling it, because calling an empty std::function throws.
 */
#include "screens/palettes/PaletteLinks.hpp"

#include "model/shells/ShellWorkshopState.hpp"
#include "model/stars/Star.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "screens/shared/WorkshopState.hpp"

namespace screens {

std::function<std::unique_ptr<model::TStar>()> PaletteLinks::StarInProgress;
std::function<bool()> PaletteLinks::WorkshopOpen;
std::function<bool()> PaletteLinks::SetPieceOpen;
std::function<int()> PaletteLinks::TailStarCount;
std::function<void(const model::TStar*)> PaletteLinks::HeldStarChanged;
std::function<void()> PaletteLinks::KeepToolWindowsOnTop;
std::function<std::vector<QWidget*>()> PaletteLinks::ShellWorkshops;
std::function<std::shared_ptr<const model::TStar>()> PaletteLinks::WarehouseStar;

std::unique_ptr<model::TStar> PaletteLinks::AskStarInProgress() {
    return StarInProgress ? StarInProgress() : nullptr;
}

bool PaletteLinks::IsWorkshopOpen() {
    if (WorkshopOpen) return WorkshopOpen();
    return model::ScreenState == model::kScreenShellWorkshop ||
           model::ScreenState == model::kScreenSetPiece;
}

bool PaletteLinks::IsSetPieceOpen() {
    return SetPieceOpen ? SetPieceOpen() : model::ScreenState == model::kScreenSetPiece;
}

int PaletteLinks::AskTailStarCount() { return TailStarCount ? TailStarCount() : -1; }

void PaletteLinks::NotifyHeldStarChanged() {
    // The receiver gets a borrowed pointer; HeldStar keeps the star.
    if (HeldStarChanged) HeldStarChanged(model::HeldStar.get());
}

void PaletteLinks::KeepOnTop() {
    // An installed link replaces the loop below entirely, so it has to raise the palettes itself.
    if (KeepToolWindowsOnTop) {
        KeepToolWindowsOnTop();
        return;
    }
    for (QWidget* palette :
         {static_cast<QWidget*>(Form6.data()), static_cast<QWidget*>(FormB3.data())}) {
        // The pointer is null when that palette does not exist. A hidden one is skipped because
        // ShowNoActivate would bring it up.
        if (palette == nullptr || !palette->isVisible()) continue;
        platform::forms::SetTopmost(palette, true);
        platform::forms::ShowNoActivate(palette);
    }
}

std::vector<QWidget*> PaletteLinks::OpenShellWorkshops() {
    return ShellWorkshops ? ShellWorkshops() : std::vector<QWidget*>{};
}

// Tests that the link is installed without calling it, so a warehouse with no star selected still
// counts as open.
bool PaletteLinks::IsStarWarehouseOpen() { return static_cast<bool>(WarehouseStar); }

void SetPaletteBorderIcons(QWidget* palette, bool systemMenu) {
    if (palette == nullptr || palette->isVisible()) return;
    palette->setWindowFlag(Qt::WindowSystemMenuHint, systemMenu);
    palette->setWindowFlag(Qt::WindowCloseButtonHint, systemMenu);
}

void PaletteLinks::Reset() {
    StarInProgress = {};
    WorkshopOpen = {};
    SetPieceOpen = {};
    TailStarCount = {};
    HeldStarChanged = {};
    KeepToolWindowsOnTop = {};
    ShellWorkshops = {};
    WarehouseStar = {};
}

}  // namespace screens
