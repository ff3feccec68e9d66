#include "screens/tailstars/TailStarEditorLinks.hpp"

#include <functional>
#include <utility>

#include "screens/palettes/PaletteLinks.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "screens/shared/HubLink.hpp"
#include "screens/tailstars/TailStarEditor.hpp"

namespace screens::tailstars {

std::function<void()> WorkshopTailStarsChanged;

namespace {

// What the star-warehouse palette's activation pushed to the top before the editor opened.
std::function<void()> g_savedActivation;
bool g_detached = false;

}  // namespace

void RefreshStarInfo() {
    if (Form6) Form6->UpdatePallete();
}

void UpdateWorkshopAfterOk(model::TSorbelTama* /*shell*/) {
    if (WorkshopTailStarsChanged) WorkshopTailStarsChanged();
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
    if (THubLink* hub = Hub()) hub->EnableWorkshopMenu(on);
}

}  // namespace screens::tailstars
