// The master's demonstration shell "Default\t0.srb", which the master's room launches before the
// apprentice makes a shell of their own: a 10 号 round shell of two rings of stars round its
// equator, red turning gold outside and blue turning silver inside, with two tail stars that rise
// with it. Written field by field as the shell file lays it out (little-endian): owner header,
// shell header, the star list with counts, the layers with their rings of placed stars, then the
// tail stars.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "model/stars/StarType.hpp"
#include "platform/core/BinIo.hpp"
#include "tools/assetgen/AssetRegistry.hpp"

namespace {

namespace fs = std::filesystem;
using platform::binio::Writer;

constexpr double kTau = 6.283185307179586;
constexpr int32_t kStarKind = model::StarKindNumber(model::TStarType::STAR_KAKEBOSHI);
constexpr int32_t kStarLayers = 5;
constexpr int32_t kStarSize = 10;
constexpr int32_t kStarHalfWidth = 10;  // half a star's width in a 10 号 shell, pixels
constexpr int32_t kFuse = 2;

struct DemoStar {
    int32_t id;
    const char* name;
    int32_t colours[kStarLayers];  // gunpowder colours, outermost first
};
// Colours: 1 red, 8 gold, 4 blue, 6 silver.
constexpr DemoStar kOuterStar{9001, "お手本の紅", {1, 1, 1, 8, 8}};
constexpr DemoStar kInnerStar{9002, "お手本の藍", {4, 4, 6, 6, 6}};

struct Ring {
    int32_t entry;   // index in the star list
    int32_t radius;  // pixels from the centre
    int32_t stars;
};
// Layers smallest radius first.
constexpr Ring kRings[] = {{1, 92, 12}, {0, 150, 20}};

void StarRecord(Writer& out, const DemoStar& star) {
    out.I32(star.id);
    out.U8(kStarKind);
    out.Zeros(3);
    out.I32(kStarSize);
    out.PStr(star.name, 104);
    out.Zeros(3);
    out.I32(kFuse);
    for (const int32_t colour : star.colours) {
        // Colour, layer kind, brightness, blink, burning speed.
        out.U8(static_cast<uint8_t>(colour));
        out.U8(0);
        out.U8(7);
        out.U8(0);
        out.U8(5);
    }
}

std::vector<uint8_t> DemoShell() {
    Writer out;
    out.Zeros(16);  // the owner header: no owner
    out.U8(0);      // 割物
    out.PStr("お手本", 104);
    out.Zeros(2);
    out.I32(10);  // 号
    out.F64(0);   // never finished in a workshop
    // 割薬, 打上薬, 玉皮, 導火線, the throw-out angle and the hemisphere direction.
    for (const int32_t charge : {5, 5, 10, 5, 2, 0}) out.I32(charge);
    out.I32(2);  // star list entries
    out.I32(2);  // layers
    out.I32(2);  // tail stars
    out.Zeros(8);

    const DemoStar* entries[2] = {&kOuterStar, &kInnerStar};
    for (int i = 0; i < 2; ++i) {
        StarRecord(out, *entries[i]);
        int32_t count = 0;
        for (const Ring& ring : kRings) count += ring.entry == i ? ring.stars : 0;
        out.I32(count);
    }
    for (const Ring& ring : kRings) {
        out.I32(ring.radius);
        out.I32(1);  // one ring: the equator
        out.I32(ring.radius);
        out.I32(ring.radius - kStarHalfWidth);
        out.I32(ring.radius + kStarHalfWidth);
        out.I32(0);
        out.I32(ring.stars);
        for (int k = 0; k < ring.stars; ++k) {
            const double a = kTau * k / ring.stars;
            out.I32(ring.entry);
            out.I32(static_cast<int32_t>(std::lround(ring.radius * std::cos(a))));
            out.I32(static_cast<int32_t>(std::lround(ring.radius * std::sin(a))));
            out.I32(kFuse);
        }
    }
    StarRecord(out, kOuterStar);
    StarRecord(out, kOuterStar);
    return out.take();
}

}  // namespace

ASSETGEN_GENERATOR(master_room_demo_shell) {
    const fs::path path = programFolder / "Default" / "t0.srb";
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const std::vector<uint8_t> bytes = DemoShell();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}
