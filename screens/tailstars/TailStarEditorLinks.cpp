#include "screens/tailstars/TailStarEditorLinks.hpp"

#include <functional>
#include <utility>

#include "screens/hub/HubForm.hpp"
#include "screens/palettes/PaletteLinks.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "screens/shellworkshops/PokamonoWorkshop.hpp"
#include "screens/shellworkshops/RoundShellWorkshop.hpp"
#include "screens/shellworkshops/ShapedShellWorkshop.hpp"
#include "screens/tailstars/TailStarEditor.hpp"

namespace screens::tailstars {
namespace {

// What the star-warehouse palette's activation pushed to the top before the editor opened.
std::function<void()> g_savedActivation;
bool g_detached = false;

}  // namespace

void RefreshStarInfo() {
    if (Form6) Form6->UpdatePallete();
}

void UpdateWorkshopAfterOk(model::TSorbelTama* /*shell*/) {
    // The workshop that opened the editor: the round one, else the pokamono, else the shaped one.
    TShellWorkshop* workshop = nullptr;
    if (Form1) {
        workshop = Form1.data();
    } else if (Form2) {
        workshop = Form2.data();
    } else if (Form3) {
        workshop = Form3.data();
    }
    if (workshop != nullptr) workshop->TailStarsChanged();
}

void RefreshShellInfo(model::TSorbelTama* shell) {
    if (FormB3 && FormB3->isVisible()) FormB3->SetInfo(shell);
}

void AttachPaletteActivation(bool attached) {
    // The palette's activation goes through the tool-window link; while the editor is open the
    // link does nothing, and afterwards the one before it is back.
    if (!attached && !g_detached) {
        g_savedActivation = std::exchange(PaletteLinks::KeepToolWindowsOnTop, [] {});
        g_detached = true;
    } else if (attached && g_detached) {
        PaletteLinks::KeepToolWindowsOnTop = std::exchange(g_savedActivation, {});
        g_detached = false;
    }
}

void LinkStarCount(bool linked) {
    if (linked) {
        PaletteLinks::TailStarCount = [] { return Form1K ? Form1K->StarCount() : -1; };
    } else {
        PaletteLinks::TailStarCount = {};
    }
}

void EnableWorkshopMenu(bool on) {
    if (FormFree) FormFree->EnableWorkshopMenu(on);
}

}  // namespace screens::tailstars
