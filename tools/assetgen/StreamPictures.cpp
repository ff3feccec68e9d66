// Generates the control panel's transition films: for night scenes 10-13 (the mountain, the
// volcano, the arch bridge, the island) nine frames of the camera moving from the far view
// through the near view up to the sky, the six lists "stream" + (scene − 5) + code + ".txt" that
// play them between the sky levels, and the films' palette "stream.bin".
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/Fs.hpp"
#include "tools/assetgen/AssetRegistry.hpp"
#include "tools/assetgen/ShowScreensArt.hpp"

namespace {

using namespace assetgen::show_screens;
using platform::display::Palette;

// The scenery is laid out for these dimensions: the camera's centre at x 160 and the 320 and 160
// pixel wraps of the stars, ripples and lights are plain numbers that do not follow these
// constants.
constexpr int kFrameW = 320, kFrameH = 240;  // drawn at zoom 2
// Frame divides the position by 4 and the films below name positions 0, 4 and 8, so the count
// cannot change on its own: a position 9 would give a tilt of 1.25.
constexpr int kFrames = 9;                   // camera positions 0 (far) .. 4 (near) .. 8 (sky)
constexpr int kFramesPerGroup = 2;
// Written with backslashes because the lists hold these names as they are; OnDisk converts them
// for saving.
constexpr const char* kFolder = "data\\sorbelt\\color12\\stream\\";

// The camera: z from the far view (0) to the near one (1), then tilt up to the sky (0-1).
struct Camera {
    float z = 0, tilt = 0;
    [[nodiscard]] float Scale() const { return 1 + 0.9f * z; }
    // Zooms about the point (160, 176), near the waterline, which therefore stays put while z
    // grows; tilting then pushes the scenery down by up to 230 pixels. The mountain's summit at y
    // 86 lands at 5 in the near view (176 - 90 * 1.9) and at 235 when fully tilted, just inside
    // the lower edge.
    [[nodiscard]] Point At(float x, float y) const {
        const float s = Scale();
        return {160 + (x - 160) * s, 176 + (y - 176) * s + tilt * 230};
    }
    [[nodiscard]] std::vector<Point> Path(std::initializer_list<Point> points) const {
        std::vector<Point> out;
        for (const Point& p : points) out.push_back(At(p.x, p.y));
        return out;
    }
};

// The sky ignores the zoom, and its stars sink by only 60 pixels at full tilt against 230 for the
// scenery, which makes them look far away. The multipliers with fmod scatter them the same way in
// every frame, so they do not flicker during a film.
void Sky(SpriteCanvas& c, const Camera& cam) {
    c.Gradient(0, 0, kFrameW, kFrameH, Mix(Colour{14, 20, 60}, Colour{4, 6, 24}, cam.tilt),
               Mix(Colour{64, 52, 110}, Colour{20, 24, 70}, cam.tilt));
    for (int i = 0; i < 60; ++i) {
        const float x = std::fmod(i * 137.5f + 19 + (i % 7) * 11.0f, static_cast<float>(kFrameW));
        const float y = std::fmod(i * 29.0f + 7, 160.0f) + cam.tilt * 60;
        c.Disc(x, y, i % 6 == 0 ? 0.9f : 0.5f, Colour{230, 232, 255}, 0.9f);
    }
}

void Water(SpriteCanvas& c, const Camera& cam, float level) {
    const Point left = cam.At(-400, level);
    // The lower end lies far below the picture because the shoreline itself leaves it: with level
    // 172 it is at 398 when fully tilted, and the gradient must still end beneath it.
    c.Gradient(0, left.y, kFrameW, kFrameH + 400, Colour{30, 30, 70}, Colour{8, 10, 30});
    for (int i = 0; i < 40; ++i) {
        const float x = std::fmod(i * 71.0f + 13, 320.0f);
        const float y = level + 4 + std::fmod(i * 17.0f, 60.0f);
        const Point p = cam.At(x, y);
        c.Line(p.x, p.y, p.x + 5 * cam.Scale(), p.y, 0.8f, Colour{255, 210, 140}, 0.5f);
    }
}

void Town(SpriteCanvas& c, const Camera& cam, float level) {
    for (int i = 0; i < 30; ++i) {
        const float x = std::fmod(i * 47.0f + 5, 320.0f);
        // The lights sit 1 to 3 pixels above the level in scene units, so they spread apart and
        // grow with the zoom like the ground under them.
        const Point p = cam.At(x, level - 1 - (i % 3));
        c.Disc(p.x, p.y, 0.7f * cam.Scale(), Colour{255, 220, 150}, 0.9f);
    }
}

void Mountain(SpriteCanvas& c, const Camera& cam) {
    const Colour rock{54, 52, 88}, snow{214, 220, 240};
    c.Polygon(cam.Path({{-60, 170}, {60, 150}, {130, 86}, {190, 86}, {260, 150}, {380, 170}}),
              rock);
    c.Polygon(cam.Path({{130, 86},
                        {190, 86},
                        {205, 100},
                        {188, 96},
                        {174, 104},
                        {160, 95},
                        {146, 104},
                        {132, 96},
                        {116, 100}}),
              snow);
    // The dark shore strip covers the foot of the rock and the waterline, and it has to come
    // before the town, whose lights at 173 to 175 lie on it.
    c.Polygon(cam.Path({{-60, 170}, {380, 170}, {380, 182}, {-60, 182}}), Colour{18, 20, 40});
    Town(c, cam, 176);
}

void Volcano(SpriteCanvas& c, const Camera& cam) {
    const Colour rock{60, 40, 56}, smoke{110, 100, 120};
    // Smoke and glow are drawn before the cone, which then hides their lower parts, so they seem
    // to rise from behind the crater's edge. The last puff is centred at y -4, above the far view,
    // and comes into the picture as the camera tilts.
    for (int i = 0; i < 7; ++i) {
        const Point p = cam.At(176 + i * 12.0f, 80 - i * 14.0f);
        c.Ellipse(p.x, p.y, (10 + i * 4) * cam.Scale(), (7 + i * 2) * cam.Scale(), smoke, 0.55f);
    }
    const Point vent = cam.At(170, 92);
    c.Glow(vent.x, vent.y, 20 * cam.Scale(), Colour{255, 120, 60}, 0.6f);
    c.Polygon(
        cam.Path({{-40, 172}, {70, 130}, {140, 96}, {150, 92}, {194, 94}, {230, 120}, {360, 172}}),
        rock);
    c.Polygon(cam.Path({{-40, 172}, {360, 172}, {360, 184}, {-40, 184}}), Colour{18, 16, 30});
    Town(c, cam, 178);
}

void ArchBridge(SpriteCanvas& c, const Camera& cam) {
    const Colour wood{90, 60, 44}, dark{30, 22, 26};
    c.Polygon(
        cam.Path(
            {{-60, 150}, {40, 128}, {120, 140}, {220, 122}, {380, 146}, {380, 160}, {-60, 160}}),
        Colour{30, 36, 54});
    for (int arch = 0; arch < 5; ++arch) {
        const float x0 = 20 + arch * 58.0f;
        std::vector<Point> top, bottom;
        for (int i = 0; i <= 12; ++i) {
            const float t = i / 12.0f;
            const float x = x0 + t * 58;
            const float lift = 18 * std::sin(t * 3.14159f);
            top.push_back(cam.At(x, 166 - lift));
            bottom.push_back(cam.At(x, 172 - lift));
        }
        // The upper edge runs left to right and the lower one is appended in reverse, so the
        // outline goes once around the 6 pixel thick arch; in the same direction it would cross
        // itself.
        std::vector<Point> band = top;
        band.insert(band.end(), bottom.rbegin(), bottom.rend());
        c.Polygon(band, wood);
        const Point pier = cam.At(x0, 172);
        c.Rect(pier.x - 3 * cam.Scale(), pier.y, pier.x + 3 * cam.Scale(),
               pier.y + 16 * cam.Scale(), dark);
    }
    Town(c, cam, 150);
}

void Island(SpriteCanvas& c, const Camera& cam) {
    const Colour hill{30, 46, 40}, tower{210, 210, 220};
    c.Polygon(cam.Path({{120, 170}, {150, 140}, {200, 128}, {250, 146}, {280, 170}}), hill);
    const Point base = cam.At(206, 130);
    const Point top = cam.At(206, 96);
    c.Rect(base.x - 3 * cam.Scale(), top.y, base.x + 3 * cam.Scale(), base.y, tower);
    c.Disc(top.x, top.y, 5 * cam.Scale(), Colour{255, 240, 180});
    c.Glow(top.x, top.y, 24 * cam.Scale(), Colour{255, 230, 160}, 0.7f);
    const Point b0 = cam.At(-20, 176), b1 = cam.At(140, 164);
    c.Line(b0.x, b0.y, b1.x, b1.y, 2 * cam.Scale(), Colour{60, 60, 80});
    for (int i = 0; i < 8; ++i) {
        const float t = i / 8.0f;
        // The lights follow the bridge's line from (-20, 176) to (140, 164), raised by 3; the end
        // points here must match those of the line above.
        const Point p = cam.At(-20 + 160 * t, 176 - 12 * t - 3);
        c.Disc(p.x, p.y, 0.8f * cam.Scale(), Colour{255, 220, 150});
    }
}

CoveredPicture Frame(int background, int k) {
    const float u = k / 4.0f;
    // Positions 0 to 4 only zoom and 4 to 8 only tilt: k = 2 gives z 0.5 and tilt 0, k = 6 gives z
    // 1 and tilt 0.5.
    Camera cam{std::min(u, 1.0f), std::max(u - 1, 0.0f)};
    SpriteCanvas c(kFrameW, kFrameH);
    // Painted from back to front: the water hides the stars below the horizon, and the landscape
    // then stands over both.
    Sky(c, cam);
    Water(c, cam, 172);
    switch (background) {
        case 10:
            Mountain(c, cam);
            break;
        case 11:
            Volcano(c, cam);
            break;
        case 12:
            ArchBridge(c, cam);
            break;
        default:
            Island(c, cam);
            break;
    }
    return c.Resolve();
}

std::string FrameName(int background, int k) {
    return std::string(kFolder) + "f" + std::to_string(background) + "_" + std::to_string(k) +
           ".bmp";
}

// Takes the name by value to turn its backslashes into slashes, since a backslash separates
// folders only on Windows.
std::filesystem::path OnDisk(const std::filesystem::path& folder, std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return folder / name;
}

// The frames of a film from one camera position to another.
std::string List(int background, int from, int to) {
    std::string text = "Lumivar 1\r\n";
    const int step = to > from ? 1 : -1;
    const int groups = std::abs(to - from) + 1;
    text += std::to_string(groups) + "\r\n";
    // The end test sits inside the loop so that the last position is written in either direction:
    // from 8 to 4 the step is -1 and the five lines are 8, 7, 6, 5, 4. Equal ends give a single
    // line.
    for (int k = from;; k += step) {
        text += FrameName(background, k) + " " + std::to_string(kFramesPerGroup) + " 0 0 2\r\n";
        if (k == to) break;
    }
    return text;
}

}  // namespace

ASSETGEN_GENERATOR(stream_films) {
    // Every frame is drawn before any is saved, because the films share one palette that has to be
    // built from the colours of all 36 pictures.
    std::vector<CoveredPicture> frames;
    for (int b = 10; b <= 13; ++b) {
        for (int k = 0; k < kFrames; ++k) frames.push_back(Frame(b, k));
    }
    std::vector<const CoveredPicture*> all;
    // Pointers are taken only once the vector is complete; adding frames could move the pictures
    // and leave earlier pointers dangling.
    for (const CoveredPicture& p : frames) all.push_back(&p);
    Palette palette = InterfacePalette();
    // The film colours take entries 10 to 255 and the first ten keep the interface's colours.
    // ToEntries below must be given the same start and count.
    PlaceColours(palette, 10, BuildColours(all, 246));

    bool ok = true;
    for (int b = 10; b <= 13; ++b) {
        for (int k = 0; k < kFrames; ++k) {
            const CoveredPicture& p = frames[static_cast<size_t>((b - 10) * kFrames + k)];
            // The call stands before "&& ok" so that a failure does not stop the remaining files
            // from being written, yet the result stays false.
            ok = SavePicture(OnDisk(programFolder, FrameName(b, k)), p.width, p.height,
                             ToEntries(p, palette, 10, 246, true), palette) &&
                 ok;
        }
        // Camera positions of the sky levels: 0 far, 4 near, 8 the sky; by film code.
        static constexpr std::array<std::array<int, 2>, 6> kFilms{
            {{0, 4}, {4, 8}, {4, 0}, {8, 0}, {0, 8}, {8, 4}}};
        // The position in the table is the film code: scene 10 with code 2 gives "stream52.txt",
        // which runs from the near view back to the far one.
        for (size_t code = 0; code < kFilms.size(); ++code) {
            const std::string name = std::string(kFolder) + "stream" + std::to_string(b - 5) +
                                     std::to_string(code) + ".txt";
            const std::string text = List(b, kFilms[code][0], kFilms[code][1]);
            ok = platform::fs::WriteFileAtomic(OnDisk(programFolder, name),
                                               std::vector<uint8_t>(text.begin(), text.end())) &&
                 ok;
        }
    }
    std::vector<uint8_t> bin;
    for (const platform::display::Rgb& c : palette) {
        // Four bytes per colour, the last always 0, from the same palette the frames were saved
        // with, so their indices fit it.
        bin.insert(bin.end(), {c.r, c.g, c.b, 0});
    }
    ok = platform::fs::WriteFileAtomic(
             programFolder / "data" / "sorbelt" / "color12" / "stream.bin", bin) &&
         ok;
    if (!ok) std::fprintf(stderr, "assetgen: the transition films could not be written\n");
    return ok;
}
