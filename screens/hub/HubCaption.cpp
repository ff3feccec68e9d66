// The hub's caption: what a press on it does while a workshop is open.
#include "model/pictures/DragSprite.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "platform/forms/CaptionPress.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/hub/HubForm.hpp"
#include "screens/palettes/PaletteLinks.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "screens/shellworkshops/CarriedStar.hpp"
#include "screens/starworkshop/GunpowderBox.hpp"
#include "screens/starworkshop/PowderSprite.hpp"

namespace screens {

void TFormFree::WMNCLButtonDown(bool moveStarted) {
    if (moveStarted) {
        if (TPowderBox* box = CurrentPowderBox(); box != nullptr && box->IsCarrying()) {
            box->Drop();
            SyncPowderSprite(box);
        }
        if (model::HeldStar) {
            GiveBackHeldStar();
            PaletteLinks::NotifyHeldStarChanged();
        }
    }
    for (QWidget* workshop : PaletteLinks::OpenShellWorkshops()) workshop->raise();
    if (Form6 && Form6->isVisible()) {
        platform::forms::SetTopmost(Form6, true);
        platform::forms::ShowNoActivate(Form6);
    }
}

bool TFormFree::event(QEvent* event) {
    const bool carrying = model::IsDragActive();
    const auto press = platform::forms::CaptionPressOf(*this, *event, carrying);
    if (press != platform::forms::CaptionPress::None) {
        WMNCLButtonDown(press == platform::forms::CaptionPress::Started);
        // The press itself is refused while something is carried: the hub neither moves nor
        // opens its menu then.
        if (press == platform::forms::CaptionPress::Pressed && carrying) return true;
    }
    return QMainWindow::event(event);
}

}  // namespace screens
