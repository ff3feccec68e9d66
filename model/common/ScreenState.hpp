// What the free-mode hub shows. The screens set it as workshops open and close; the programme
// model reads it too (a programme entry copied while a workshop is open carries no pictures).
#pragma once

#include <cstdint>

namespace model {

// 0 the hub with live hotspots, 2 a shell workshop, 3 the star workshop (or its kind chooser),
// 4 the programme workshop or programme warehouse, 9 the set-piece workshop.
enum : uint8_t {
    kScreenHub = 0,
    kScreenShellWorkshop = 2,
    kScreenStarWorkshop = 3,
    kScreenProgramme = 4,
    kScreenSetPiece = 9,
};
extern uint8_t ScreenState;

}  // namespace model
