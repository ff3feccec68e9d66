// The master's room pictures in "data\Bmp\Demo\": "room.bmp" (640 x 423); "bunfuki.bmp", the
// speech balloon laid on the room at 394,42; "rt1.bmp"-"rt3.bmp", the lit lanterns, and
// "rt1l.bmp"-"rt3l.bmp", the light each casts (light on black, added to the wall); "quit1.bmp"
// and "quit2.bmp", the quit sign and its highlight; and the master's frames "wl_*.bmp". The
// balloon and the lanterns are painted over the room itself, so their soft edges match it; what
// lies outside them is white (index 15), which the program leaves transparent. All 8-bit in the
// colours of "sys\Real.pal".
#include "tools/assetgen/MasterRoomPictures.hpp"

#include <cstdio>
#include <functional>
#include <string>

#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/ModelArt.hpp"

namespace {

using namespace assetgen::hub;
using namespace assetgen::masterroom;
namespace fs = std::filesystem;
namespace modelart = assetgen::modelart;

Picture Crop(const Picture& p, const Area& a) {
    Picture out{a.w, a.h, std::vector<Colour>(static_cast<size_t>(a.w) * a.h)};
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) out.at(x, y) = p.at(a.x + x, a.y + y);
    return out;
}

// The area of the picture in palette colours; with `inside` (room pixels) what lies outside
// becomes the transparent white.
modelart::Canvas ToCanvas(const Picture& p, const Area& a,
                          const std::function<bool(float, float)>& inside = {}) {
    modelart::Canvas canvas(a.w, a.h);
    canvas.px = ToRealPalette(Crop(p, a));
    if (inside) {
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x)
                if (!inside(static_cast<float>(a.x + x) + 0.5f, static_cast<float>(a.y + y) + 0.5f))
                    canvas.Set(x, y, modelart::kWhite);
    }
    return canvas;
}

// The light of a lit lantern: a warm glow on black, strongest at the middle.
modelart::Canvas LanternLight() {
    Canvas c(kLightSize, kLightSize);
    c.Rect(0, 0, kLightSize, kLightSize, Rgb(0, 0, 0));
    const float centre = kLightSize / 2.0f;
    c.Glow(centre, centre, centre, Rgb(255, 150, 64), 0.5f);
    const Picture p = c.Resolve();
    return ToCanvas(p, Area{0, 0, kLightSize, kLightSize});
}

}  // namespace

ASSETGEN_GENERATOR(master_room) {
    const fs::path folder = programFolder / "data" / "BMP" / "Demo";
    const Area whole{0, 0, kRoomWidth, kRoomHeight};
    Lettering letters;
    bool ok = true;

    Canvas room(kRoomWidth, kRoomHeight);
    PaintRoom(room, letters);
    ok = modelart::Save(folder / "room.bmp", ToCanvas(room.Resolve(), whole)) && ok;

    // The balloon, the lanterns and the plain sign lie apart: one painting serves them all.
    Canvas over = room;
    PaintBalloon(over);
    for (int n = 1; n <= 3; ++n) PaintLantern(over, letters, n);
    PaintQuitSign(over, letters, false);
    const Picture overPicture = over.Resolve();
    ok = modelart::Save(folder / "bunfuki.bmp", ToCanvas(overPicture, kBalloon, InsideBalloon)) &&
         ok;
    const modelart::Canvas light = LanternLight();
    for (int n = 1; n <= 3; ++n) {
        const std::string name = "rt" + std::to_string(n);
        const auto inside = [n](float x, float y) { return InsideLantern(n, x, y); };
        ok = modelart::Save(folder / (name + ".bmp"),
                            ToCanvas(overPicture, kLanterns[n - 1], inside)) &&
             ok;
        ok = modelart::Save(folder / (name + "l.bmp"), light) && ok;
    }
    ok = modelart::Save(folder / "quit1.bmp", ToCanvas(overPicture, kQuit)) && ok;

    Canvas lit = room;
    PaintQuitSign(lit, letters, true);
    ok = modelart::Save(folder / "quit2.bmp", ToCanvas(lit.Resolve(), kQuit)) && ok;

    ok = SaveMasterFrames(folder) && ok;
    if (!letters.ok()) std::fprintf(stderr, "assetgen: master's room drawn without lettering\n");
    return ok;
}
