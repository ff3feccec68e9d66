// What the tail-star editor tells the windows around it: the star-info palette, the shell
// workshop that opened it, the shell-info palette, the star-warehouse palette and the hub.
// Every call does nothing when its window does not exist.
#pragma once

#include <functional>

namespace model {
class TSorbelTama;
}

namespace screens::tailstars {

// The star-info palette shows the carried star again.
void RefreshStarInfo();
// After OK: the shell workshop shows whether the shell has tail stars in its tail picture, and a
// disabled finish button becomes enabled when the shell holds stars.
void UpdateWorkshopAfterOk(model::TSorbelTama* shell);
// How OK reaches the shell workshop: installed by the shell workshops while one is open (it tells
// the round one, else the pokamono, else the shaped one); unset, no workshop is told.
extern std::function<void()> WorkshopTailStarsChanged;
// A visible shell-info palette shows the shell again.
void RefreshShellInfo(model::TSorbelTama* shell);
// The star-warehouse palette's activation hook (which pushes the tool windows to the top) is off
// while the editor is open.
void AttachPaletteActivation(bool attached);
// While the editor exists the star-warehouse palette asks it how many tail stars it holds.
void LinkStarCount(bool linked);
// The hub's workshop menus.
void EnableWorkshopMenu(bool on);

}  // namespace screens::tailstars
