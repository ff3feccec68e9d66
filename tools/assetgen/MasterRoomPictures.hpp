// The master's room pictures in "data\Bmp\Demo\": the room, the speech balloon, the three
// lanterns and their light, the quit sign, and the master himself in his talking, scolding,
// cheering and crying frames. Where things stand in the room (pixels) is shared with the form
// that shows them.
#pragma once

#include <filesystem>

#include "tools/assetgen/HubCanvas.hpp"

namespace assetgen::masterroom {

struct Area {
    int x, y, w, h;
};

inline constexpr int kRoomWidth = 640, kRoomHeight = 423;
inline constexpr Area kBalloon{394, 42, 236, 156};
inline constexpr Area kLanterns[3] = {{40, 6, 56, 88}, {112, 6, 56, 88}, {184, 6, 56, 88}};
// The light a lit lantern casts, centred on the lantern; light on black, added to the room.
inline constexpr int kLightSize = 150;
inline constexpr Area kQuit{505, 356, 120, 40};
inline constexpr Area kMaster{220, 146, 144, 240};

// The room without lanterns, balloon or sign.
void PaintRoom(hub::Canvas& c, hub::Lettering& letters);
// The balloon over the room at kBalloon; `inside` tells, in room pixels, what belongs to it.
void PaintBalloon(hub::Canvas& c);
[[nodiscard]] bool InsideBalloon(float x, float y);
// Lantern n (1-3), lit, in its area; and what belongs to it.
void PaintLantern(hub::Canvas& c, hub::Lettering& letters, int n);
[[nodiscard]] bool InsideLantern(int n, float x, float y);
// The quit sign in kQuit, plain or highlighted under the mouse.
void PaintQuitSign(hub::Canvas& c, hub::Lettering& letters, bool highlighted);

// The master's frames ("wl_*.bmp") into the folder.
bool SaveMasterFrames(const std::filesystem::path& folder);

}  // namespace assetgen::masterroom
