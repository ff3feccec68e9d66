// The hub's three modal warehouses: the shell warehouse, from which a shell opens in its workshop,
// the star warehouse, and the programme warehouse, from which a programme opens in the programme
// workshop.
#include "model/shells/ShellWorkshopState.hpp"
#include "platform/forms/Application.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/hub/HubForm.hpp"
#include "screens/palettes/ProgramInfoPalette.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "screens/programmewarehouse/ProgrammeWarehouse.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "screens/shellwarehouse/ShellWarehouse.hpp"
#include "screens/warehouses/StarWarehouseForm.hpp"

namespace screens {

namespace {

// How far below the hub's top edge a warehouse opens, pixels.
constexpr int kWarehouseDrop = 40;
// The programme warehouse stands this far left of the hub's centre line, pixels.
constexpr int kProgramWarehouseShift = -10;

// Centres a warehouse across the hub, `shiftX` pixels to the right, kWarehouseDrop below its top.
void PlaceOverHub(QWidget* warehouse, const QRect& hub, int shiftX = 0) {
    warehouse->move(hub.left() + (hub.width() - warehouse->frameGeometry().width()) / 2 + shiftX,
                    hub.top() + kWarehouseDrop);
}

// Creates the palette when missing and shows it without its border icons, out of the warehouse's
// way.
template <class Palette>
void ShowPaletteFor(QPointer<Palette>& palette, QWidget* hub, QWidget* warehouse,
                    const std::function<void(QWidget*, const QWidget*)>& placeBeside) {
    if (!palette) palette = new Palette(hub);
    if (!palette->isVisible()) palette->SetBorderIcons(false);
    placeBeside(palette, warehouse);
    platform::forms::ShowNoActivate(palette);
}

}  // namespace

void TFormFree::ShowShellWarehouse() {
    int result = platform::forms::mrCancel;
    {
        TFormA10 warehouse(this);
        warehouse.SetMode(TFormA10::kModeWarehouse);
        PlaceOverHub(&warehouse, frameGeometry());
        platform::forms::SetTopmost(&warehouse, true);
        ShowPaletteFor(FormB3, this, &warehouse,
                       [this](QWidget* p, const QWidget* w) { PlacePaletteBeside(p, w); });
        result = warehouse.ShowModal();
    }
    if (result != platform::forms::mrOk) return;
    // The warehouse set WorkTama, NewTamaKind and NewTamaSize for the chosen shell.
    model::ScreenState = model::kScreenShellWorkshop;
    menus_.Show(MainMenuWariMono);
    platform::forms::ProcessMessages();
    OpenShellWorkshopOfKind(NewTamaKind);
}

void TFormFree::ShowStarWarehouse() {
    {
        TFreeA5 warehouse(this);
        FreeA5 = &warehouse;
        warehouse.SetMode(TFreeA5::kModeModal);
        PlaceOverHub(&warehouse, frameGeometry());
        platform::forms::SetTopmost(&warehouse, true);
        ShowPaletteFor(Form6, this, &warehouse,
                       [this](QWidget* p, const QWidget* w) { PlacePaletteBeside(p, w); });
        warehouse.ShowModal();
    }
    model::ScreenState = model::kScreenHub;
}

void TFormFree::ShowProgramWarehouse() {
    model::ScreenState = model::kScreenProgramme;
    int result = platform::forms::mrCancel;
    {
        TFormB6 warehouse(this);
        PlaceOverHub(&warehouse, frameGeometry(), kProgramWarehouseShift);
        platform::forms::SetTopmost(&warehouse, true);
        ShowPaletteFor(FormB5, this, &warehouse,
                       [this](QWidget* p, const QWidget* w) { PlacePaletteBeside(p, w); });
        result = warehouse.ShowModal();
    }
    if (result == platform::forms::mrOk) {
        OpenProgramWorkshop();
    } else {
        model::ScreenState = model::kScreenHub;
    }
}

void TFormFree::itemReadSorbelSokoClick() {
    if (FormA10) FormA10->btnReadSokoClick();
}

}  // namespace screens
